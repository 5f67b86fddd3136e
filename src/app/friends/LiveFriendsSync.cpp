/*
 * Runs one sync of the friends with the service, and keeps the state that follows from it: the
 * friend lists, the status and each household's badge colour. Control goes from runSync through
 * syncIfRegistered, fetch, apply and prepareDeliveryKeys, each step starting the next from its
 * callback. A run that can't go on leaves through endRun, which also answers those waiting for it.
 * Joined and online are tested again after answers arrive, because either can change while a call
 * is under way.
 */
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "friends/badges/HouseholdBadge.hpp"
#include "friends/badges/HouseholdBadges.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <set>

namespace kobble::app {

namespace {

std::vector<std::string> idsOf(std::set<std::string> ids) { return {ids.begin(), ids.end()}; }

} // namespace

// The runner starts each run here; whoever asked before it began waits for this one.
void LiveFriends::runSync(std::function<void()> finished) {
    // Moves the waiting callbacks over to this run and leaves an empty list, so whoever asks from
    // now on is answered by the next run instead.
    forRun_ = std::exchange(forNextRun_, {});
    // A display name without a known identity means the identity has to be looked for first;
    // syncIfRegistered then tests joined() with the result in place.
    if (household_.settings().friendsDisplayName && !identityPresent_) {
        return checkFriendsIdentity(
            [this, finished = std::move(finished)]() mutable { syncIfRegistered(std::move(finished)); });
    }
    syncIfRegistered(std::move(finished));
}

void LiveFriends::syncIfRegistered(std::function<void()> finished) {
    if (!online_.online() || !joined()) return endRun(finished);
    calls_->isRegistered(guarded([this, finished = std::move(finished)](bool registered) mutable {
        if (!registered || !online_.online()) return endRun(finished);
        // Read only now, after the answer, so a name changed during the call is the one sent.
        // Without a name the profile is skipped, but the lists are still fetched.
        const auto& name = household_.settings().friendsDisplayName;
        if (!name) return fetch(std::move(finished));
        // A profile the service did not take is sent again with the next sync.
        calls_->updateMe(*name, friendsSummary(),
                         guarded([this, finished = std::move(finished)](const FriendsCalls::Result<void>&) mutable {
                             if (!online_.online()) return endRun(finished);
                             fetch(std::move(finished));
                         }));
    }));
}

void LiveFriends::fetch(std::function<void()> finished) {
    calls_->sync(guarded(
        [this, finished = std::move(finished)](FriendsCalls::Result<friends::FriendsSnapshot> snapshot) mutable {
            // Left or went offline meanwhile: what the service said no longer belongs here.
            if (!online_.online() || !joined()) return endRun(finished);
            // A failed sync changes only the status line; the friends and visits of the last good
            // one stay shown.
            if (!snapshot) {
                status_ = friendsOutcome::describe(snapshot.error());
                notify();
                return endRun(finished);
            }
            apply(*snapshot, std::move(finished));
        }));
}

// Takes over a snapshot in a fixed order: compare, replace the lists, tell the views, then let the
// followers act on visits and deliveries.
void LiveFriends::apply(const friends::FriendsSnapshot& snapshot, std::function<void()> finished) {
    onDesktop_.serviceAnswered(clock_.now());
    // The views redraw only for a change: the same names in another normal form are none.
    const bool changed = status_ || friends_ != snapshot.friends || incoming_ != snapshot.incoming ||
                         outgoing_ != snapshot.outgoing;
    // The comparison above has to come before these assignments, which overwrite what it compares
    // with. An earlier failure status counts as a change too, since it is cleared below.
    lastPulse_ = snapshot.pulse;
    friends_ = snapshot.friends;
    remembered_.keep(friends_, clock_.now());
    news_.listed(friends_);
    followers_->friendsChanged(friends_);
    incoming_ = snapshot.incoming;
    outgoing_ = snapshot.outgoing;
    // Needs friends_ and incoming_ already replaced, as it collects household ids from both.
    refreshBadgeSlots();
    status_.reset();
    if (changed) notify();
    // The steps are nested so that each begins once the one before has called back: visits, then
    // the cast and unfinished sends, then deliveries, then keys. The deliveries are copied into
    // the callback because snapshot is only a reference.
    followers_->followVisits(
        outgoing_, incoming_,
        guarded([this, deliveries = snapshot.deliveries, finished = std::move(finished)]() mutable {
            changes_.refreshCast();
            followers_->finishSends();
            followers_->receiveDeliveries(deliveries, guarded([this, finished = std::move(finished)]() mutable {
                                               prepareDeliveryKeys(std::move(finished));
                                           }));
        }));
}

bool LiveFriends::anyAccepted() const {
    return std::ranges::any_of(friends_, [](const friends::Friend& f) {
        return f.status == friends::Friend::Status::accepted;
    });
}

void LiveFriends::prepareDeliveryKeys(std::function<void()> finished) {
    // Tested here and handed on as a condition, so the preparation can ask again later. There the
    // weak pointer is tested first, because allowed reads through this. Without an accepted friend
    // no keys are prepared.
    const auto allowed = [this] { return online_.online() && online_.oldEnough() && anyAccepted(); };
    if (!allowed()) return endRun(finished);
    calls_->prepareDeliveryEncryption(
        clock_.now(),
        [alive = std::weak_ptr(alive_), allowed] { return !alive.expired() && allowed(); },
        guarded([this, finished = std::move(finished)] { endRun(finished); }));
}

void LiveFriends::endRun(const std::function<void()>& finished) {
    // Emptied before finished() is called: a run started from there assigns forRun_ anew, and the
    // callbacks of this run would be lost.
    auto waiting = std::exchange(forRun_, {});
    finished(); // may start the queued run at once
    for (auto& done : waiting) done();
}

// Returns whether a pet was given the line; false means nobody said it.
bool LiveFriends::announce(std::string_view line, audio::VoiceCall call) {
    if (desktop_.headless()) return false;
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    // An idle time of exactly idleAbove already counts as away.
    if (snapshot.idleSeconds >= friendsRules::idleAbove || desktop_.keepQuiet(snapshot)) return false;
    const std::vector<brain::Pet> out = household_.brain().household.outZida();
    if (out.empty()) return false;
    onDesktop_.tellNews(out[draw_.pick(out.size())].id, line, call);
    return true;
}

// The households' colours: those of the friends and visitors a sync brought in.

// Runs with every rebuild of the stage's pets, so the settings are written only on a difference.
void LiveFriends::refreshBadgeSlots() {
    // A set, so a household that is both friend and visitor counts once, and the ids come out
    // sorted whatever order the service listed them in.
    std::set<std::string> ids;
    for (const friends::Friend& f : friends_) ids.insert(f.id);
    for (const friends::Visit& visit : incoming_) ids.insert(visit.from);
    // With nobody listed the stored colours stay as they are, instead of being replaced by an
    // empty result.
    if (ids.empty()) return;
    const friends::BadgeSlots& stored = household_.settings().friendBadgeSlots;
    friends::BadgeSlots resolved = friends::HouseholdBadges::resolve(idsOf(std::move(ids)), stored);
    // Without a friends list (none synced yet, or only a visitor), households not seen now keep
    // their colours until one arrives.
    if (friends_.empty()) resolved.insert(stored.begin(), stored.end());
    // The insert above adds only ids that are absent from resolved. With a and b stored and only b
    // visiting, b has its newly resolved slot and a its stored one.
    if (resolved == stored) return;
    AppSettings settings = household_.settings();
    settings.friendBadgeSlots = std::move(resolved);
    changes_.setSettings(std::move(settings));
}

// Gives a household without a stored colour a slot for drawing, resolved together with all stored
// ids. The result is not written to the settings.
friends::BadgeSlots LiveFriends::badgeSlotsIncluding(const std::string& household) const {
    const friends::BadgeSlots& stored = household_.settings().friendBadgeSlots;
    if (stored.contains(household)) return stored;
    std::set<std::string> ids{household};
    for (const auto& [id, slot] : stored) ids.insert(id);
    return friends::HouseholdBadges::resolve(idsOf(std::move(ids)), stored);
}

HouseholdMark LiveFriends::badge(const std::string& household, const std::string& name) const {
    // A listed friend's own display name wins over the name passed in, which serves for households
    // not on the list.
    const auto known = std::ranges::find(friends_, household, &friends::Friend::id);
    const std::string& shownName = known != friends_.end() ? known->displayName : name;
    const friends::BadgeSlots slots = badgeSlotsIncluding(household);
    const auto slot = slots.find(household);
    const friends::HouseholdBadge drawn{
        .slot = slot != slots.end() ? slot->second : friends::HouseholdBadges::preferredSlot(household),
        .initial = friends::HouseholdBadges::initial(shownName)};
    return {.initial = drawn.initial, .hex = std::string(drawn.colorHex()), .inkHex = std::string(drawn.inkHex())};
}

} // namespace kobble::app
