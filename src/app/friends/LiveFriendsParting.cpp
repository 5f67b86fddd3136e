/*
 * Handles the parting side of a friendship: removing, blocking and reporting a friend, and also
 * fetching a security code. The first three refuse when offline, make one service call and leave
 * its answer to answering(). Local clean-up therefore happens only after the service has agreed.
 */
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/LiveFriends.hpp"
#include "content/text/Localization.hpp"
#include "persistence/database/AppDatabase.hpp"

namespace kobble::app {

using content::L;

// Wraps what follows a service call. On failure it reports under failureTitle and then is not run;
// on success then receives done and takes over the duty to call it.
template <class Then>
FriendsCalls::Done<void> LiveFriends::answering(std::string failureTitle, Outcome done, Then then) {
    return guarded([failureTitle = std::move(failureTitle), done = std::move(done),
                    then = std::move(then)](const FriendsCalls::Result<void>& answer) mutable {
        if (!answer) return done(friendsOutcome::failure(failureTitle, answer.error()));
        then(std::move(done));
    });
}

void LiveFriends::removeFriend(const friends::Friend& friendHome, Outcome done) {
    const std::string title = L("Not removed");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    // The done in here is the one answering() hands back; the outer one has been moved away by
    // then.
    calls_->remove(friendHome.id, answering(title, std::move(done), [this, friendHome](Outcome done) {
                       forgetNotesWith(friendHome.id);
                       // The name is carried along, as the refreshed list may no longer hold this
                       // friend when the message is made.
                       refreshFriends([done = std::move(done), name = friendHome.displayName] {
                           done(friendsOutcome::success(L("Removed {name}", {{"name", name}})));
                       });
                   }));
}

void LiveFriends::blockFriend(const friends::Friend& friendHome, Outcome done) {
    const std::string title = L("Not blocked");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    calls_->block(friendHome.id, answering(title, std::move(done), [this, friendHome](Outcome done) {
                      followers_->dropDeliveriesFrom(friendHome.id);
                      forgetNotesWith(friendHome.id);
                      // Has to come before the refresh: it finds the guests by walking incoming_,
                      // which may no longer list this friend's visits afterwards.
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
    calls_->report(friendHome.id, reason, answering(title, std::move(done), [](Outcome done) {
                       done(friendsOutcome::success(L("Report sent"), L("Thank you. We'll take a look.")));
                   }));
}

// Makes no online check and words no outcome: the answer goes to done as it comes, and may be
// empty.
void LiveFriends::securityCode(const std::string& friendID, std::function<void(std::optional<std::string>)> done) {
    calls_->securityCode(friendID, guarded(std::move(done)));
}

// The friendship has ended at the service; notes this computer fails to delete are only left unread.
void LiveFriends::forgetNotesWith(const std::string& friendID) {
    // Without a database this step is skipped, but the followers are still told to forget.
    if (const auto db = household_.database()) (void)db->deleteNotes(friendID);
    followers_->forgetNotes(friendID);
}

} // namespace kobble::app
