/*
 * Decides from state handed in: nothing is stored here, and the current time comes as an argument.
 * The poll's pace takes two steps, first quiet() and then pollInterval() with its answer, while
 * liveLinkConditions() and summary() turn the app's state into plain records for the friends
 * client. A recent invitation counts on both paths: it keeps the poll from slowing down and gives
 * the live link someone to wait for.
 */
#include "app/friends/FriendsRules.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "core/codec/EnumIds.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>

namespace kobble::app::friendsRules {

namespace {

// The bound is strict, so an invitation exactly 604800 seconds old no longer counts. Without a
// date the answer is false.
bool invitedWithinAWeek(const std::optional<core::Date>& lastInviteAt, core::Date now) {
    return lastInviteAt && now.since(*lastInviteAt) < inviteBusyFor;
}

} // namespace

bool quiet(const std::vector<friends::Friend>& friends, const std::vector<friends::Visit>& incoming,
           const std::vector<friends::Visit>& outgoing, const std::optional<core::Date>& lastInviteAt,
           core::Date now) {
    const auto pending = [](const friends::Friend& f) { return f.status == friends::Friend::Status::pending; };
    const auto on = [now](const friends::Visit& visit) { return visit.isOn(now); };
    return std::ranges::none_of(friends, pending) && std::ranges::none_of(incoming, on) &&
           std::ranges::none_of(outgoing, on) && !invitedWithinAWeek(lastInviteAt, now);
}

double pollInterval(bool liveLinkHealthy, bool quiet) {
    // Quiet is asked first and outweighs the link: a quiet household waits 900 seconds even while
    // the link is healthy. Otherwise a healthy link stretches the wait from 300 to 600.
    if (quiet) return pollQuiet;
    return liveLinkHealthy ? pollLive : pollPlain;
}

friends::LiveLinkConditions liveLinkConditions(const Membership& membership,
                                               const std::vector<friends::Friend>& friends,
                                               const std::optional<core::Date>& lastInviteAt,
                                               const signals::SignalSnapshot& snapshot, bool screenLocked,
                                               core::Date now) {
    // A blocked friend is nobody to hear from.
    const bool someone = std::ranges::any_of(friends, [](const friends::Friend& f) {
                             return f.status != friends::Friend::Status::blocked;
                         }) || invitedWithinAWeek(lastInviteAt, now);
    const auto& power = snapshot.power;
    // The limits are strict: after exactly 300 idle seconds the computer is no longer in use, and
    // a battery at level 20 is not yet low. Low power mode counts only while running on battery.
    return {.online = membership.online,
            .joined = membership.joined,
            .ageAllowed = membership.ageAllowed,
            .hasSomeone = someone,
            .inUse = snapshot.idleSeconds < idleAbove && !screenLocked,
            .lowPowerAndLowBattery = power.lowPowerMode && power.onBattery && power.level < lowBatteryBelow};
}

friends::HouseholdSummary summary(const brain::Brain& brain) {
    friends::HouseholdSummary summary{.mood = std::string(core::enumId(brain::readings::mood(brain.household)))};
    for (const brain::Pet& pet : brain.household.presentZida()) {
        summary.zida.push_back({.name = pet.name,
                                .kind = std::string(core::enumId(pet.kind)),
                                .coat = pet.coat,
                                .mood = std::string(core::enumId(pet.mood)),
                                .outfit = pet.outfit});
    }
    summary.beefs = std::ranges::count_if(brain::readings::pairLabels(brain.household), [](const brain::PairLabel& pair) {
        return pair.label == brain::RelationshipLabel::beef;
    });
    return summary;
}

} // namespace kobble::app::friendsRules
