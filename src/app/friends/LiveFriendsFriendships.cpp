/*
 * Makes, accepts and confirms invitations, and removes, blocks or reports friends. An action that
 * answers with an outcome stops at once when offline; otherwise it asks the service and changes
 * local state only after a success. Accepting, removing and blocking then wait for a sync before
 * they report, so the caller finds the lists already read again. The invitation on offer lives in
 * pending_, and watchers are told whenever it changes.
 */
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "persistence/database/AppDatabase.hpp"

namespace kobble::app {

using content::L;

std::optional<PendingInvite> LiveFriends::pendingInvite() const {
    // Nothing on offer, a sender already named or no fingerprint to look up: in these cases the
    // invitation goes out as it is.
    if (!pending_ || pending_->from || !pending_->fingerprint) return pending_;
    // The name goes on a copy and is looked up at each call, so it follows the friends known at
    // that moment instead of sticking to pending_.
    PendingInvite named = *pending_;
    named.from = remembered_.nameOf(*pending_->fingerprint, friends_);
    return named;
}

void LiveFriends::createInvite(Outcome done) {
    const std::string title = L("No link made");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    calls_->createInvite(
        guarded([this, title, done = std::move(done)](const FriendsCalls::Result<friends::Invite>& invite) {
            // A failure leaves lastInviteAt alone, so the poll's pace does not change for a link
            // that was never handed over.
            if (!invite) return done(friendsOutcome::failure(title, invite.error()));
            // Stamped before the copy: the poll stays brisk for the week the link may be used in.
            AppSettings settings = household_.settings();
            // For a week this keeps friendsRules::quiet() false and counts as someone for the live
            // link, even with an empty friends list.
            settings.lastInviteAt = clock_.now();
            changes_.setSettings(std::move(settings));
            onDesktop_.copyText(invite->url);
            done(friendsOutcome::success(L("Invite link copied"),
                                         L("Send it to your friend. Both of you have to accept.")));
        }));
}

void LiveFriends::acceptInvite(const std::string& code, Outcome done) {
    const std::string title = L("Not added");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    // Only the link's own code carries its fingerprint; a code typed in by hand goes without.
    std::optional<std::string> fingerprint;
    if (pending_ && pending_->code == code) fingerprint = pending_->fingerprint;
    calls_->acceptInvite(
        code, std::move(fingerprint),
        guarded([this, title, done = std::move(done)](const FriendsCalls::Result<friends::Friend>& accepted) mutable {
            // A failed acceptance keeps the invitation, so it can be offered again.
            if (!accepted) return done(friendsOutcome::inviteFailure(title, accepted.error()));
            // Cleared and announced before the sync, so the offer disappears without waiting for
            // the service's lists.
            pending_.reset();
            notify();
            refreshFriends([done = std::move(done)] {
                done(friendsOutcome::success(L("Request sent"), L("They'll see it and can confirm.")));
            });
        }));
}

void LiveFriends::confirmFriend(const std::string& friendID, Outcome done) {
    const std::string title = L("Not confirmed");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    calls_->confirm(friendID, guarded([this, title, done = std::move(done)](const FriendsCalls::Result<void>& confirmed) mutable {
        // Built before the sync is asked for: `confirmed` is only a reference to the answer and
        // may be gone when the sync ends.
        FriendsOutcome outcome =
            confirmed ? friendsOutcome::success(L("You're friends")) : friendsOutcome::failure(title, confirmed.error());
        // Either way the list is read again: a failed confirmation may still have gone through.
        refreshFriends([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    }));
}

void LiveFriends::receiveInvite(PendingInvite invite) {
    // A newer invitation replaces the one on offer; only one is kept.
    pending_ = std::move(invite);
    notify();
}

void LiveFriends::dismissInvite() {
    if (!pending_) return;
    pending_.reset();
    notify();
}

// Ending or flagging a friendship.

template <class Then>
FriendsCalls::Done<void> LiveFriends::answering(std::string failureTitle, Outcome done, Then then) {
    // `done` takes exactly one of two ways: it is called here with the failure, or it moves into
    // `then`, which must call it. The lambda is mutable because a captured `done` could not be
    // moved out otherwise.
    return guarded([failureTitle = std::move(failureTitle), done = std::move(done),
                    then = std::move(then)](const FriendsCalls::Result<void>& answer) mutable {
        if (!answer) return done(friendsOutcome::failure(failureTitle, answer.error()));
        then(std::move(done));
    });
}

void LiveFriends::removeFriend(const friends::Friend& friendHome, Outcome done) {
    const std::string title = L("Not removed");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    // friendHome is captured by value: the caller's reference may point into a list that has
    // changed by the time the answer comes, and the name is still needed after the sync.
    calls_->remove(friendHome.id, answering(title, std::move(done), [this, friendHome](Outcome done) {
                       // Runs only once the service has ended the friendship, so a failed removal
                       // keeps the notes.
                       forgetNotesWith(friendHome.id);
                       refreshFriends([done = std::move(done), name = friendHome.displayName] {
                           done(friendsOutcome::success(L("Removed {name}", {{"name", name}})));
                       });
                   }));
}

void LiveFriends::blockFriend(const friends::Friend& friendHome, Outcome done) {
    const std::string title = L("Not blocked");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    // After the service agrees, deliveries and notes go first, then the guests, and the sync comes
    // last.
    calls_->block(friendHome.id, answering(title, std::move(done), [this, friendHome](Outcome done) {
                      followers_->dropDeliveriesFrom(friendHome.id);
                      forgetNotesWith(friendHome.id);
                      // Asked before the sync, which brings in a new view of the visits; the
                      // answer is kept for the sentence shown afterwards.
                      const bool guestsLeft = sendGuestsHomeTo(friendHome.id);
                      refreshFriends([done = std::move(done), name = friendHome.displayName, guestsLeft] {
                          done(friendsOutcome::success(
                              L("Blocked {name}", {{"name", name}}),
                              guestsLeft ? std::optional(L("Their pets visiting you are going home.")) : std::nullopt));
                      });
                  }));
}

// Blocking is a call of its own: a report changes nothing here.
void LiveFriends::reportFriend(const friends::Friend& friendHome, const std::string& reason, Outcome done) {
    const std::string title = L("Not reported");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    // With nothing changed here there is no sync to wait for, and the outcome follows the
    // service's answer directly.
    calls_->report(friendHome.id, reason, answering(title, std::move(done), [](Outcome done) {
                       done(friendsOutcome::success(L("Report sent"), L("Thank you. We'll take a look.")));
                   }));
}

void LiveFriends::securityCode(const std::string& friendID, std::function<void(std::optional<std::string>)> done) {
    // No online check comes first, unlike in the actions above. The guard means the caller hears
    // nothing if this object is gone before the answer.
    calls_->securityCode(friendID, guarded(std::move(done)));
}

// The friendship has ended at the service; notes this computer fails to delete are only left unread.
void LiveFriends::forgetNotesWith(const std::string& friendID) {
    // Without a database the deletion is skipped, but the followers still forget the notes.
    if (const auto db = household_.database()) (void)db->notes().removeFor(friendID);
    // Naming the friend limits this to their notes; leaveFriends() passes no id when the whole
    // membership ends.
    followers_->forgetNotes(friendID);
}

} // namespace kobble::app
