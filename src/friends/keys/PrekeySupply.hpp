#pragma once

#include "core/Ed25519.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "deliveries/envelope/DeliverySign.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"
#include "friends/keys/DeliverySecurityState.hpp"
#include "protocol/Limits.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <vector>

namespace kobble::friends {

// The rules of the household's supply of one-time prekeys at the service: which of its own it
// drops, which it sends again, how many it makes and how. Times are whole seconds since 1970.
struct PrekeySupply {
    // The prekeys wanted unclaimed at the service.
    static constexpr std::int64_t wanted = 64;
    static constexpr std::size_t mostResent = 64;
    static constexpr std::int64_t lifetime = protocol::kMaxPrekeyLifetime;
    // A prekey stays this long past its end, for a delivery sealed to it just before.
    static constexpr std::int64_t pruneGrace = 300;
    // An unpublished prekey is sent again only while more than this much of it is left.
    static constexpr std::int64_t resendMargin = 259'200;
    // The least time between two successful publishing runs.
    static constexpr double publishInterval = 3600;

    // Drops the prekeys whose `until` plus the grace is reached.
    static void prune(DeliverySecurityState& state, std::int64_t nowSeconds);
    // The unpublished prekeys still worth sending, at most `mostResent`, in the order of `keys`.
    static std::vector<deliveries::DeliveryPrekey> resendList(const DeliverySecurityState& state,
                                                              std::int64_t nowSeconds);
    // Marks those of `sent` still held as published; one consumed or pruned meanwhile stays gone.
    static void markPublished(DeliverySecurityState& state,
                              const std::vector<deliveries::DeliveryPrekey>& sent);
    // How many to make when the state holds `held` and the service `available`.
    static std::size_t toMake(std::size_t held, std::int64_t available);

    // `count` new prekeys of `household`, signed with its identity key, good for `lifetime` from
    // `nowSeconds`, unpublished. The first failure fails them all.
    [[nodiscard]] static std::expected<std::vector<DeliverySecurityState::PrivatePrekey>,
                                       deliveries::EncryptedDeliveryError>
    make(const std::string& household, const core::ed25519::PrivateKey& identity, std::size_t count,
         std::int64_t nowSeconds);
};

// Signs what a prekey or a sealed delivery is handed to sign with the household's identity key.
deliveries::DeliverySign identitySigner(const core::ed25519::PrivateKey& identity);

} // namespace kobble::friends
