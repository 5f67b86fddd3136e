#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/friends/FriendsSurroundings.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "friends/live/FriendRequests.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>

namespace kobble::app {

// The runner starts each run here; whoever asked before it began waits for this one.
void LiveFriends::runSync(std::function<void()> finished) {
    forRun_ = std::exchange(forNextRun_, {});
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
            if (!snapshot) {
                status_ = friendsOutcome::describe(snapshot.error());
                notify();
                return endRun(finished);
            }
            apply(*snapshot, std::move(finished));
        }));
}

void LiveFriends::apply(const friends::FriendsSnapshot& snapshot, std::function<void()> finished) {
    surroundings_->serviceAnswered(clock_.now());
    // The views redraw only for a change: the same names in another normal form are none.
    const bool changed = status_ || friends_ != snapshot.friends || incoming_ != snapshot.incoming ||
                         outgoing_ != snapshot.outgoing;
    lastPulse_ = snapshot.pulse;
    friends_ = snapshot.friends;
    rememberFriends();
    announceFriendRequests();
    announceFriendConfirmations();
    followers_->friendsChanged(friends_);
    incoming_ = snapshot.incoming;
    outgoing_ = snapshot.outgoing;
    refreshBadgeSlots();
    status_.reset();
    if (changed) notify();
    followers_->followVisits(
        outgoing_, incoming_,
        guarded([this, deliveries = snapshot.deliveries, finished = std::move(finished)]() mutable {
            surroundings_->refreshStageZida();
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
    const auto allowed = [this] { return online_.online() && online_.oldEnough() && anyAccepted(); };
    if (!allowed()) return endRun(finished);
    calls_->prepareDeliveryEncryption(
        clock_.now(),
        [alive = std::weak_ptr(alive_), allowed] { return !alive.expired() && allowed(); },
        guarded([this, finished = std::move(finished)] { endRun(finished); }));
}

void LiveFriends::endRun(const std::function<void()>& finished) {
    auto waiting = std::exchange(forRun_, {});
    finished(); // may start the queued run at once
    for (auto& done : waiting) done();
}

bool LiveFriends::announce(std::string_view line, audio::VoiceCall call) {
    if (desktop_.headless()) return false;
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    if (snapshot.idleSeconds >= friendsRules::idleAbove || desktop_.keepQuiet(snapshot)) return false;
    const std::vector<brain::Pet> out = household_.brain().household.outZida();
    if (out.empty()) return false;
    surroundings_->tellNews(out[surroundings_->pick(out.size())].id, line, call);
    return true;
}

// News nobody heard stays news, and is told at a later sync.
void LiveFriends::announceFriendRequests() {
    auto news = friends::FriendRequests::news(friends_, knownRequests_);
    knownRequests_ = std::move(news.known);
    if (news.fresh.empty() || !announce("friend.request", audio::VoiceCall::curious)) return;
    knownRequests_->insert(news.fresh.begin(), news.fresh.end());
}

void LiveFriends::announceFriendConfirmations() {
    auto confirmations = friends::FriendRequests::confirmations(friends_, waitingOnThem_);
    waitingOnThem_ = std::move(confirmations.waiting);
    if (confirmations.fresh.empty() || !announce("friend.confirmed", audio::VoiceCall::happy)) return;
    for (const std::string& id : confirmations.fresh) waitingOnThem_->erase(id);
}

} // namespace kobble::app
