/*
 * Works out which prekeys to drop, resend and make from the state, counts and time it is passed;
 * it stores and sends nothing itself. A made prekey starts unpublished, and markPublished() is
 * what takes it off later resend lists. Those lists carry public parts only.
 */
#include "friends/keys/PrekeySupply.hpp"

#include "core/crypto/X25519.hpp"
#include "friends/client/RequestSigner.hpp"

#include <algorithm>

namespace kobble::friends {

void PrekeySupply::prune(DeliverySecurityState& state, std::int64_t nowSeconds) {
    std::erase_if(state.keys, [nowSeconds](const auto& entry) {
        // With the grace of 300, a prekey whose `until` is 1000 is kept at 1299 and dropped at
        // 1300.
        return entry.second.publicPart.until + pruneGrace <= nowSeconds;
    });
}

std::vector<deliveries::DeliveryPrekey> PrekeySupply::resendList(const DeliverySecurityState& state,
                                                                 std::int64_t nowSeconds) {
    std::vector<deliveries::DeliveryPrekey> list;
    for (const auto& [id, prekey] : state.keys) {
        // The map is ordered by id, so the cap keeps the lowest ids, not those nearest their end.
        // Once these are marked published, a later call reaches the rest.
        if (list.size() == mostResent) break;
        if (!prekey.published && prekey.publicPart.until > nowSeconds + resendMargin)
            list.push_back(prekey.publicPart);
    }
    return list;
}

void PrekeySupply::markPublished(DeliverySecurityState& state,
                                 const std::vector<deliveries::DeliveryPrekey>& sent) {
    for (const auto& prekey : sent)
        if (const auto held = state.keys.find(prekey.id); held != state.keys.end())
            held->second.published = true;
}

std::size_t PrekeySupply::toMake(std::size_t held, std::int64_t available) {
    // The subtraction is unsigned, so a state that is full or over the limit must give 0 here
    // instead of wrapping round.
    const auto room = held < DeliverySecurityState::maxKeys ? DeliverySecurityState::maxKeys - held : 0;
    // The service's count is clamped first: -5 counts as 0 and 100 as 64. With 500 held and 10
    // available, room is 12 and missing is 54, so 12 are made.
    const auto missing = static_cast<std::size_t>(wanted - std::clamp<std::int64_t>(available, 0, wanted));
    return std::min(room, missing);
}

std::expected<std::vector<DeliverySecurityState::PrivatePrekey>, deliveries::EncryptedDeliveryError>
PrekeySupply::make(const std::string& household, const core::ed25519::PrivateKey& identity, std::size_t count,
                   std::int64_t nowSeconds) {
    const auto sign = identitySigner(identity);
    std::vector<DeliverySecurityState::PrivatePrekey> made;
    made.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Without the random source there is no key to make: no prekey can be had.
        const auto pair = core::crypto::x25519::generate();
        if (!pair) return std::unexpected(deliveries::EncryptedDeliveryError::invalidPrekey);
        auto prekey = deliveries::DeliveryPrekey::make(household, RequestSigner::makeNonce(), pair->publicKey,
                                                       nowSeconds + lifetime, sign);
        if (!prekey) return std::unexpected(prekey.error());
        made.push_back({.publicPart = std::move(*prekey),
                        .secret = {core::Bytes(pair->privateKey.begin(), pair->privateKey.end())},
                        .published = false});
    }
    return made;
}

deliveries::DeliverySign identitySigner(const core::ed25519::PrivateKey& identity) {
    // The signer keeps its own copy of `identity`, so it does not depend on the caller's reference
    // staying alive.
    return [identity](std::span<const std::uint8_t> message) {
        const auto signature = core::ed25519::sign(identity, message);
        return std::optional(core::Bytes(signature.begin(), signature.end()));
    };
}

} // namespace kobble::friends
