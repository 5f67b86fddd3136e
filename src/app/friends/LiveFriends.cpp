/*
 * Keeps this computer's membership of the friends service, from joining to leaving, and feeds the
 * live link its conditions. Requests go out through calls_ and their answers return through
 * guarded(), which drops them once this object is gone. Joining and leaving change local state
 * only after the service has agreed. Changes to the brain are functions handed to perform(), while
 * settings are copied, altered and set whole. Joining reports back after a sync, leaving after the
 * guests are out of the brain.
 */
#include "app/friends/LiveFriends.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/travel/Travel.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>

namespace kobble::app {

// The doors' objects are kept by reference, so they must outlive this one. The callbacks given to
// news_ and link_ capture `this` for the same reason in reverse: both are members and end with it.
LiveFriends::LiveFriends(const Doors& doors, FriendsOnDesktop onDesktop,
                         std::unique_ptr<FriendsFollowers> followers, std::shared_ptr<FriendsCalls> calls,
                         std::shared_ptr<friends::LiveSocketFactory> sockets, UniformDraw draw)
    : household_(doors.household),
      changes_(doors.changes),
      clock_(doors.clock),
      timer_(doors.timer),
      voice_(doors.voice),
      online_(doors.online),
      desktop_(doors.desktop),
      stage_(doors.stage),
      onDesktop_(std::move(onDesktop)),
      draw_(std::move(draw)),
      followers_(std::move(followers)),
      calls_(std::move(calls)),
      news_([this](std::string_view line, audio::VoiceCall call) { return announce(line, call); }),
      remembered_(doors.household),
      link_(
          std::move(sockets), [this](auto made) { calls_->liveRequest(std::move(made)); }, [this] { refresh(); },
          [this] { return clock_.now(); }, doors.draws) {}

// Defined here because the header only declares FriendsFollowers, and the unique_ptr needs the
// complete type to delete it.
LiveFriends::~LiveFriends() = default;

// identityPresent_ starts out true, so until this check answers, a household with a stored display
// name already counts as joined.
void LiveFriends::started(bool /*desktop*/) { checkFriendsIdentity(); }

void LiveFriends::visitsTick() { followers_->visitsTick(); }

// The engine's events are dropped and `done` is called without a test, so it must not be empty. It
// is not guarded here either: a `done` that touches this object has to be wrapped by the caller,
// as in forgetVisits().
void LiveFriends::perform(EngineChange change, std::function<void()> done) {
    changes_.perform(std::move(change), [done = std::move(done)](const episodes::EngineEvents&) { done(); });
}

// Both halves are needed: the name is what joining leaves in the settings, the identity is what
// the last check or joining found.
bool LiveFriends::joined() const { return household_.settings().friendsDisplayName.has_value() && identityPresent_; }

std::vector<friends::Friend> LiveFriends::atlasFriends() const {
    if (!identityPresent_) return {};
    std::vector<friends::Friend> accepted;
    std::ranges::copy_if(friends_, std::back_inserter(accepted), [](const friends::Friend& f) {
        return f.status == friends::Friend::Status::accepted;
    });
    return accepted;
}

double LiveFriends::pollInterval() const {
    const bool quiet = friendsRules::quiet(friends_, incoming_, outgoing_, household_.settings().lastInviteAt, clock_.now());
    return friendsRules::pollInterval(link_.healthy(), quiet);
}

void LiveFriends::refreshFriends(std::function<void()> done) {
    // Queued before the sync is requested, so a run that starts inside request() can already find
    // it.
    if (done) forNextRun_.push_back(std::move(done));
    syncer_.request();
}

void LiveFriends::watch(const core::Watch& watcher) {
    watchers_.watch(watcher);
}

void LiveFriends::notify() {
    watchers_.tell();
}

friends::HouseholdSummary LiveFriends::friendsSummary() const { return friendsRules::summary(household_.brain()); }

void LiveFriends::checkFriendsIdentity(std::function<void()> done) {
    calls_->isRegistered(guarded([this, done = std::move(done)](bool registered) {
        // Watchers hear only of a difference, but `done` runs either way.
        if (registered != identityPresent_) {
            identityPresent_ = registered;
            notify();
        }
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
            // Copied when the answer arrives, not when the request leaves: setSettings() takes the
            // whole record, and an older copy would undo settings changed in between.
            AppSettings settings = household_.settings();
            settings.friendsDisplayName = displayName;
            changes_.setSettings(std::move(settings));
            // Set by hand, so joined() holds before the sync below is asked for and no further
            // identity check is needed.
            identityPresent_ = true;
            notify();
            // The registration already stands, so the caller hears of success once the sync has
            // ended, whatever the sync brought.
            refreshFriends([done = std::move(done)] { done(std::nullopt); });
        }));
}

void LiveFriends::leaveFriends(Refusal done) {
    if (!online_.online()) return done(friendsOutcome::needsOnline());
    calls_->deleteEverything(guarded([this, done = std::move(done)](const FriendsCalls::Result<void>& deleted) mutable {
        // Until the service has let go, nothing here is erased.
        if (!deleted) return done(friendsOutcome::describe(deleted.error()));
        // May be null; then the two deletions are skipped and everything else is still forgotten.
        const auto db = household_.database();
        // The service has already forgotten the household: what this computer fails to erase stays unread.
        if (db) (void)db->friends().removeAll();
        remembered_.forget();
        // Handed to the brain before the change in forgetVisits(), whose completion is the one
        // that answers the caller.
        endStaysAtFriends();
        followers_->eraseDeliveries();
        followers_->stopLookAround();
        AppSettings settings = household_.settings();
        settings.lookPass.reset();
        // Without the name joined() is false, whatever identityPresent_ says.
        settings.friendsDisplayName.reset();
        changes_.setSettings(std::move(settings));
        // No notify() here: forgetVisits() tells the watchers after emptying the visits too, so
        // they find friends and visits gone together.
        friends_.clear();
        if (db) (void)db->notes().clear();
        followers_->forgetNotes(std::nullopt);
        forgetVisits(std::move(done));
    }));
}

// Pets staying at a friend's come home well; those on holiday at an atlas place stay away.
void LiveFriends::endStaysAtFriends() {
    perform(
        [](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            for (const brain::AwayTrip& trip : brain::travel::trips(engine.brain)) {
                if (brain::travel::spot(trip)) continue;
                episodes::appendBrainEvents(events, brain::travel::endTrip(engine.brain, trip.pet,
                                                                           brain::TripTreatment::fine, false, false));
            }
            return events;
        },
        [] {});
}

void LiveFriends::forgetVisits(Refusal done) {
    // The lists kept here empty at once and the watchers are told, while the guests in the brain
    // go with the change below. A watcher may therefore see no visits while the brain still holds
    // a guest.
    incoming_.clear();
    outgoing_.clear();
    lastPulse_.reset();
    notify();
    perform(
        [](episodes::HouseholdEngine& engine) {
            engine.brain.household.guests.reset();
            return episodes::EngineEvents{};
        },
        guarded([this, done = std::move(done)]() mutable {
            // Only now are the guests out of the brain; a cast refreshed earlier could still find
            // them there.
            changes_.refreshCast();
            done(std::nullopt);
        }));
}

// The conditions open and close the link, made the first time they want it.
void LiveFriends::liveLinkTick(const signals::SignalSnapshot& snapshot) {
    if (desktop_.headless()) return;
    // Worked out afresh at each tick, so joining, locking the screen or the end of an invitation's
    // week counts from the next tick without telling the link separately.
    link_.tick(friendsRules::liveLinkConditions(
        {.online = online_.online(), .joined = joined(), .ageAllowed = online_.oldEnough()}, friends_,
        household_.settings().lastInviteAt, snapshot, desktop_.screenLocked(), clock_.now()));
}

void LiveFriends::resetLiveLink() { link_.reset(); }

Friends::LinkState LiveFriends::liveLinkState() const { return link_.state(); }

} // namespace kobble::app
