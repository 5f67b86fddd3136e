#pragma once

#include "core/FriendsBounds.hpp"
#include "protocol/Limits.hpp"
#include "service/routes/Rates.hpp"
#include "service/routes/Router.hpp"
#include "service/store/StoreError.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

// Checks that several routes make of the household that signed a call.
namespace kobble::service::routes {

// Whether the sender pass is this service's, for the signing household and its key, and still good.
bool passVouches(const Call& call, std::string_view token);
// The 429 when the household that signed (if any) or its address did this too often lately.
std::optional<http::HttpResponse> refuseTooOften(const Call& call, const RateRule& rule);
// The same 429, taking no turn.
std::optional<http::HttpResponse> refuseWhenOutOfTurns(const Call& call, const RateRule& rule);
// Whether the signing household and the other both accepted their friendship.
[[nodiscard]] store::Result<bool> acceptedFriends(const Call& call, std::string_view other);

inline constexpr store::DeliveryLimits kDeliveryLimits{.perMinute = protocol::kDeliveriesPerMinute,
                                                       .perFriendADay = protocol::kDeliveriesPerFriendADay,
                                                       .aDay = protocol::kDeliveriesADay,
                                                       // The client reads a mailbox of at most 100 deliveries.
                                                       .mailbox = static_cast<int>(core::bounds::maxDeliveries)};
// The refusal of a delivery sealed to a prekey its sender was not handed.
[[nodiscard]] http::HttpResponse sealedToUnknownKey();
// The refusal of a delivery that met a limit; none for one kept.
[[nodiscard]] std::optional<http::HttpResponse> deliveryRefusal(store::DeliveryAnswer answer);
// The refusal when a delivery from the signing household to the other would meet a limit now.
[[nodiscard]] std::optional<http::HttpResponse> refuseOverAllowance(const Call& call, std::string_view to);

} // namespace kobble::service::routes
