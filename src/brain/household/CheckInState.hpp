#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::brain {

// The household's daily check-in rewards. A default value is the empty state of a new household.
struct CheckInState {
    // Pet days whose check-in was claimed, a day filled in by the catch-up included.
    std::set<int> claimedDays;
    // The week (pet day / 7) in which a missed day was last filled in.
    std::optional<int> catchUpWeek;
    // Items of ended events still waiting to be claimed, oldest first.
    std::vector<std::string> lostAndFound;
    // The pet day of the last extra claim.
    std::optional<int> lostAndFoundClaimDay;
    // Every item received through a check-in, in order.
    std::vector<std::string> claimedItems;
    // Event id to the day indexes (0 for the first day) whose item was claimed.
    std::map<std::string, std::set<int>> eventClaims;

    bool operator==(const CheckInState&) const = default;

    template <class Self = CheckInState>
    static constexpr auto fields() {
        return core::fields(core::field("claimedDays", &Self::claimedDays),
                            core::field("catchUpWeek", &Self::catchUpWeek),
                            core::field("lostAndFound", &Self::lostAndFound),
                            core::field("lostAndFoundClaimDay", &Self::lostAndFoundClaimDay),
                            core::field("claimedItems", &Self::claimedItems),
                            core::field("eventClaims", &Self::eventClaims));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::CheckInState);
