/*
 * Gives households their colour slots and draws a household's mark from them. The slots stored in
 * the settings go into every resolution, and only refreshBadgeSlots() writes a result back; the
 * other two methods work out an answer and leave the settings alone.
 */
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "friends/badges/HouseholdBadge.hpp"
#include "friends/badges/HouseholdBadges.hpp"

#include <algorithm>
#include <set>

namespace kobble::app {

namespace {

// A set holds each id once and in sorted order, so a friend who is also visiting counts once and
// the order of the service's lists has no effect.
std::vector<std::string> idsOf(std::set<std::string> ids) { return {ids.begin(), ids.end()}; }

} // namespace

// Runs with every rebuild of the stage's pets, so the settings are written only on a difference.
void LiveFriends::refreshBadgeSlots() {
    std::set<std::string> ids;
    for (const friends::Friend& f : friends_) ids.insert(f.id);
    for (const friends::Visit& visit : incoming_) ids.insert(visit.from);
    // With nobody known there is nothing to resolve, and the stored slots stay as they are.
    if (ids.empty()) return;
    const friends::BadgeSlots& stored = household_.settings().friendBadgeSlots;
    friends::BadgeSlots resolved = friends::HouseholdBadges::resolve(idsOf(std::move(ids)), stored);
    // Without a friends list (none synced yet, or only a visitor), households not seen now keep
    // their colours until one arrives.
    if (friends_.empty()) resolved.insert(stored.begin(), stored.end());
    // Where the merge above meets a household in both maps, the newly resolved slot stays, since
    // insert() does not overwrite.
    if (resolved == stored) return;
    AppSettings settings = household_.settings();
    settings.friendBadgeSlots = std::move(resolved);
    changes_.setSettings(std::move(settings));
}

friends::BadgeSlots LiveFriends::badgeSlotsIncluding(const std::string& household) const {
    const friends::BadgeSlots& stored = household_.settings().friendBadgeSlots;
    if (stored.contains(household)) return stored;
    // The newcomer is resolved together with every stored household, so their slots are taken into
    // account. The result is not saved.
    std::set<std::string> ids{household};
    for (const auto& [id, slot] : stored) ids.insert(id);
    return friends::HouseholdBadges::resolve(idsOf(std::move(ids)), stored);
}

HouseholdMark LiveFriends::badge(const std::string& household, const std::string& name) const {
    const auto known = std::ranges::find(friends_, household, &friends::Friend::id);
    // A friend's name from the last sync goes before the one passed in, which serves for
    // households not on the list.
    const std::string& shownName = known != friends_.end() ? known->displayName : name;
    const friends::BadgeSlots slots = badgeSlotsIncluding(household);
    const auto slot = slots.find(household);
    // The preferred slot steps in if the household has none among the resolved ones, so a mark can
    // still be drawn.
    const friends::HouseholdBadge drawn{
        .slot = slot != slots.end() ? slot->second : friends::HouseholdBadges::preferredSlot(household),
        .initial = friends::HouseholdBadges::initial(shownName)};
    return {.initial = drawn.initial, .hex = std::string(drawn.colorHex()), .inkHex = std::string(drawn.inkHex())};
}

} // namespace kobble::app
