#pragma once

#include "core/codec/EnumIds.hpp"
#include "service/store/Store.hpp"

#include <string_view>

// What every store counts the same way, whatever database stands behind it.
namespace kobble::service::store::detail {

constexpr Millis kDay = 24 * 3600 * 1000LL;
constexpr Millis kMinute = 60 * 1000LL;
// Rows a sweep clears of each kind at once, so that it holds the requests for a moment only.
constexpr int kSweepBatch = 200;
// A visit nobody ended stays on for a day after its time, for its households to end it with the
// labels their pets left.
constexpr Millis kLateVisitsEndAfter = kDay;
// A web call's claim whose process died mid-call is taken over by the next asker once its lease
// ends; one nobody asked again is swept this long after, well clear of any call still under way.
constexpr Millis kLapsedWebCallsSweptAfter = 60 * kMinute;

inline std::string_view statusId(FriendStatus status) {
    return core::enumId(status);
}

inline FriendStatus statusOf(std::string_view id) {
    return core::enumFromId<FriendStatus>(id).value_or(FriendStatus::pending);
}

// The first limit a post meets, given what its transaction counted: the recipient's waiting
// deliveries, then the sender's sends.
inline DeliveryAnswer limitMet(std::int64_t waiting, const SendCounts& sends, const DeliveryLimits& limits) {
    if (waiting >= limits.mailbox) return DeliveryAnswer::mailboxFull;
    if (sends.lastMinute >= limits.perMinute) return DeliveryAnswer::minuteLimit;
    if (sends.toFriendToday >= limits.perFriendADay) return DeliveryAnswer::friendLimit;
    if (sends.allToday >= limits.aDay) return DeliveryAnswer::dayLimit;
    return DeliveryAnswer::kept;
}

} // namespace kobble::service::store::detail
