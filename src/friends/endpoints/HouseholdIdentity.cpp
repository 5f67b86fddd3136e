#include "friends/endpoints/HouseholdIdentity.hpp"

#include "content/text/Localization.hpp"
#include "friends/client/RequestSigner.hpp"

#include <mutex>

namespace kobble::friends::household {
namespace {

FriendsError unavailable() {
    return FriendsError::network(
        content::L("This computer's keyring isn't available right now. Try again in a moment."));
}

FriendsError notKept() {
    return FriendsError::network(
        content::L("This computer's keyring wouldn't keep the key. Try again in a moment."));
}

FriendsError notForgotten() {
    return FriendsError::network(
        content::L("This computer's keyring wouldn't let go of the key. Try again in a moment."));
}

} // namespace

std::expected<core::ed25519::PublicKey, FriendsError> keepKey(IdentityStore& store) {
    // A join and the helpers' first registration may each find no key at once, on threads of their
    // own: the first makes and stores it, the other reads it, so both register one key.
    static std::mutex making;
    const std::scoped_lock one(making);
    const auto stored = store.readKey();
    // An unreadable keyring may well hold the household's key: never make another over it.
    if (stored.isUnavailable()) return std::unexpected(unavailable());
    const auto bytes = stored.value();
    const auto key = bytes ? privateKeyOf(*bytes) : std::nullopt;
    const auto publicKey = key ? core::ed25519::publicKeyOf(*key) : std::nullopt;
    const auto pair = key && publicKey ? core::ed25519::KeyPair{*key, *publicKey} : core::ed25519::generate();
    if (!store.writeKey(core::Bytes(pair.privateKey.begin(), pair.privateKey.end())))
        return std::unexpected(notKept());
    return pair.publicKey;
}

std::expected<bool, FriendsError> readRegistration(const IdentityStore& store) {
    const auto key = store.readKey();
    if (key.isUnavailable()) return std::unexpected(unavailable());
    const auto id = store.readHouseholdID();
    if (id.isUnavailable()) return std::unexpected(unavailable());
    return !key.isAbsent() && !id.isAbsent();
}

std::expected<void, FriendsError> forget(IdentityStore& store) {
    if (!store.writeKey(std::nullopt) || !store.writeHouseholdID(std::nullopt))
        return std::unexpected(notForgotten());
    return {};
}

FriendsError idNotKept() {
    return notKept();
}

} // namespace kobble::friends::household
