#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"
#include "friends/live/LiveLinkConditions.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/HouseholdSummary.hpp"
#include "friends/records/Visit.hpp"

#include <optional>
#include <vector>

namespace kobble::signals {
struct SignalSnapshot;
}

// What the friends glue decides from plain state: how often to poll, whether the live link is
// wanted, and what the household publishes of itself.
namespace kobble::app::friendsRules {

// Seconds.
inline constexpr double pollLive = 600;
inline constexpr double pollPlain = 300;
inline constexpr double pollQuiet = 900;
// An invitation keeps the household busy for a week.
inline constexpr double inviteBusyFor = 604800;
inline constexpr double idleAbove = 300;
inline constexpr int lowBatteryBelow = 20;

// Nobody pending, no visit on, and no invitation made within the last week.
bool quiet(const std::vector<friends::Friend>& friends, const std::vector<friends::Visit>& incoming,
           const std::vector<friends::Visit>& outgoing, const std::optional<core::Date>& lastInviteAt,
           core::Date now);
double pollInterval(bool liveLinkHealthy, bool quiet);

struct Membership {
    bool online = false;
    bool joined = false;
    bool ageAllowed = false;
};
friends::LiveLinkConditions liveLinkConditions(const Membership& membership,
                                               const std::vector<friends::Friend>& friends,
                                               const std::optional<core::Date>& lastInviteAt,
                                               const signals::SignalSnapshot& snapshot, bool screenLocked,
                                               core::Date now);

// The present pets (neither boxed nor visiting), the household's mood and its beefs.
friends::HouseholdSummary summary(const brain::Brain& brain);

} // namespace kobble::app::friendsRules
