#pragma once

#include "brain/mind/Brain.hpp"
#include "episodes/calendar/EventCalendar.hpp"
#include "episodes/checkin/ClaimResult.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::episodes {

// The daily check-in: one claim per pet day, a streak that forgives one missed day a week, and
// one extra claim per day for an event's missed items or the lost and found. Keeps no state of
// its own: everything lives in the household's check-in record.
class CheckInService {
public:
    using ClaimResult = episodes::ClaimResult;
    using Claim = std::pair<ClaimResult, EngineEvents>;

    // A missed item of the running event, with its day index.
    struct MissedItem {
        int index = 0;
        std::string item;
        bool operator==(const MissedItem&) const = default;
    };

    static constexpr std::string_view treatPack = "Treat pack";
    static constexpr std::string_view stream = "checkin";

    bool claimedToday(const brain::Brain& brain) const;
    // Consecutive claimed days ending today, or yesterday while today is unclaimed.
    int streak(const brain::Brain& brain) const;

    // Today's reward; none when today is claimed already or the calendar has nothing to give.
    std::optional<Claim> claim(brain::Brain& brain, const EventCalendar& calendar) const;
    // The day's extra claim, on a missed item of the running event (with its index) or an item
    // of the lost and found (without). Only a claim that delivers spends the day's extra claim.
    std::optional<Claim> claimExtra(brain::Brain& brain, const std::string& item,
                                    std::optional<std::int64_t> eventIndex,
                                    const EventCalendar& calendar) const;
    std::vector<MissedItem> missedEventItems(const brain::Brain& brain, const EventCalendar& calendar) const;
    // Moves the unclaimed plain items of the latest ended event to the lost and found. Safe to run
    // at every step: an event is swept once, and one that ended before the household began never.
    void sweepLostAndFound(brain::Brain& brain, const EventCalendar& calendar) const;
    // Turns an item into the household's reward.
    Claim deliver(const std::string& item, const std::optional<std::string>& eventID,
                  brain::Brain& brain) const;

private:
    Claim deliverCosmetic(const std::string& item, brain::Brain& brain) const;
};

} // namespace kobble::episodes
