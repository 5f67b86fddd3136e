/*
 * Takes the household into Friends and out again. Joining registers with the service, then stores
 * the display name and reads the friend list. Leaving has the service delete everything first, and
 * only after its answer clears the local records, trips, deliveries, settings, notes and visits.
 * Both answer through a refusal, where an empty one means success.
 */
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/friends/FriendsSurroundings.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/database/AppDatabase.hpp"

namespace kobble::app {

friends::HouseholdSummary LiveFriends::friendsSummary() const { return friendsRules::summary(household_.brain()); }

void LiveFriends::checkFriendsIdentity(std::function<void()> done) {
    calls_->isRegistered(guarded([this, done = std::move(done)](bool registered) {
        // Watchers are woken only when the answer differs from the last known one.
        if (registered != identityPresent_) {
            identityPresent_ = registered;
            notify();
        }
        // Called whether or not anything changed; an empty done is allowed here.
        if (done) done();
    }));
}

void LiveFriends::joinFriends(const std::string& displayName, Refusal done) {
    // The age comes first: a child offline hears why Friends is closed to them, not about the network.
    if (!online_.oldEnough()) return done(friendsOutcome::tooYoung());
    if (!online_.online()) return done(friendsOutcome::needsOnline());
    calls_->registerHousehold(
        displayName, friendsSummary(),
        guarded([this, displayName, done = std::move(done)](const FriendsCalls::Result<void>& registered) mutable {
            if (!registered) return done(friendsOutcome::describe(registered.error()));
            AppSettings settings = household_.settings();
            settings.friendsDisplayName = displayName;
            changes_.setSettings(std::move(settings));
            // Set straight from the successful registration, without asking through
            // checkFriendsIdentity again.
            identityPresent_ = true;
            notify();
            // The refresh passes no result on, so a registered household counts as joined however
            // the reading of the list went.
            refreshFriends([done = std::move(done)] { done(std::nullopt); });
        }));
}

void LiveFriends::leaveFriends(Refusal done) {
    if (!online_.online()) return done(friendsOutcome::needsOnline());
    calls_->deleteEverything(guarded([this, done = std::move(done)](const FriendsCalls::Result<void>& deleted) mutable {
        // Until the service has let go, nothing here is erased.
        if (!deleted) return done(friendsOutcome::describe(deleted.error()));
        const auto db = household_.database();
        // The service has already forgotten the household: what this computer fails to erase stays unread.
        if (db) (void)db->deleteAllFriends();
        // Back to not loaded rather than to an empty list, so the next lookup or rememberFriends
        // reads the database again.
        remembered_.reset();
        endStaysAtFriends();
        followers_->eraseDeliveries();
        followers_->stopLookAround();
        AppSettings settings = household_.settings();
        settings.lookPass.reset();
        settings.friendsDisplayName.reset();
        changes_.setSettings(std::move(settings));
        friends_.clear();
        if (db) (void)db->clearNotes();
        followers_->forgetNotes(std::nullopt);
        // done travels with the last step, so the caller hears of success only after the guests
        // are gone from the brain.
        forgetVisits(std::move(done));
    }));
}

// Pets staying at a friend's come home well; those on holiday at an atlas place stay away.
void LiveFriends::endStaysAtFriends() {
    perform(
        [](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            for (const brain::AwayTrip& trip : brain::travel::trips(engine.brain)) {
                // A trip with a spot is a holiday at an atlas place. With one pet at a friend's
                // and another at such a place, only the first trip is ended.
                if (brain::travel::spot(trip)) continue;
                episodes::appendBrainEvents(events, brain::travel::endTrip(engine.brain, trip.pet,
                                                                           brain::TripTreatment::fine, false, false));
            }
            return events;
        },
        [] {});
}

// The lists are emptied and watchers told at once, while the brain's guests go in a queued step;
// the stage refresh waits for that step, since before it the guests would still be there.
void LiveFriends::forgetVisits(Refusal done) {
    incoming_.clear();
    outgoing_.clear();
    lastPulse_.reset();
    notify();
    perform(
        [](episodes::HouseholdEngine& engine) {
            // All guests go in one stroke, without beginGuestExit, so no goodbye is spoken.
            engine.brain.household.guests.reset();
            return episodes::EngineEvents{};
        },
        guarded([this, done = std::move(done)]() mutable {
            surroundings_->refreshStageZida();
            done(std::nullopt);
        }));
}

} // namespace kobble::app
