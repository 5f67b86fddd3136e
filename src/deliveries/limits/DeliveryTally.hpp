#pragma once

#include "core/time/Date.hpp"
#include "deliveries/limits/SentDelivery.hpp"
#include "protocol/Limits.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::deliveries {

// What this household sent online lately, read for the service's limits on special deliveries:
// how much is left, how long to wait and when sending opens again. The service enforces the
// limits; the tally only explains them. A view over the sent list, oldest first.
struct DeliveryTally {
    static constexpr std::int64_t perFriend = protocol::kDeliveriesPerFriendADay;
    static constexpr std::int64_t overall = protocol::kDeliveriesADay;
    // A third send within the quick window waits.
    static constexpr std::size_t quickSends = protocol::kDeliveriesPerMinute;
    static constexpr double day = 86'400;
    static constexpr double quickWindow = 60;
    // Sends dated this far ahead still count (a clock set back a little).
    static constexpr double aheadAllowed = 60;
    // The desk line names the overall allowance once this little of it is left.
    static constexpr std::int64_t overallShownAt = 3;

    std::span<const SentDelivery> sent;

    // The sends of the last day, not those dated more than a minute ahead, in list order.
    std::vector<SentDelivery> inWindow(core::Date now) const;
    std::int64_t used(std::string_view friendID, core::Date now) const;
    // Sends still allowed to that friend today, within the overall allowance too; never below 0.
    std::int64_t left(std::string_view friendID, core::Date now) const;
    // Whole seconds until another send may go; 0 when one may go now.
    std::int64_t minuteWait(core::Date now) const;
    // When the oldest counting send to that friend (to anyone, for none) leaves the day.
    std::optional<core::Date> opensAgain(const std::optional<std::string>& friendID, core::Date now) const;
    // "Today with Mia: 4 of 5 left", with the overall allowance once little of it is left.
    std::string line(const std::string& friendName, std::string_view friendID, core::Date now) const;

    // The list with the send appended and the sends older than a day dropped.
    static std::vector<SentDelivery> recording(std::span<const SentDelivery> sent, std::string friendID,
                                               bool sure, core::Date now);
    // The list with the friend's newest uncertain send made sure (went) or taken out; none when
    // there is no uncertain send to that friend.
    static std::optional<std::vector<SentDelivery>> settling(std::span<const SentDelivery> sent,
                                                             std::string_view friendID, bool went);
};

} // namespace kobble::deliveries
