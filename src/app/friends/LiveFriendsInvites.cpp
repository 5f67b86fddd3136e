/*
 * Creates, accepts and confirms invitations, holds the one that is pending, and works out who sent
 * it from the fingerprint of the sender's key. The name is sought among friends_ first, then in
 * remembered_, or in the database while remembered_ has not been loaded. rememberFriends fills
 * both from the current list. The service calls refuse at once when offline; accepting and
 * confirming read the friend list again before they report success.
 */
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/FriendsSurroundings.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Base64.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>

namespace kobble::app {

using content::L;

namespace {

// The fingerprint of the friend's identity key, as its invitation links carry it; empty without one.
std::string fingerprintOf(const friends::Friend& known) {
    // A missing key and one that is not valid Base64 end alike, in an empty string, which
    // rememberFriends takes as nothing to store.
    const auto key = known.publicKey ? core::base64Decode(*known.publicKey) : std::nullopt;
    return key ? friends::InviteFingerprint::of(*key) : std::string();
}

std::optional<std::string> rememberedName(const std::vector<persistence::FriendRecord>& remembered,
                                          const std::string& fingerprint) {
    const auto found = std::ranges::find(remembered, fingerprint, &persistence::FriendRecord::fingerprint);
    if (found == remembered.end()) return std::nullopt;
    return found->displayName;
}

} // namespace

std::optional<PendingInvite> LiveFriends::pendingInvite() const {
    // Handed back as it is when nothing is pending, when the inviter already has a name, or when
    // there is no fingerprint to look up.
    if (!pending_ || pending_->from || !pending_->fingerprint) return pending_;
    // The name goes into a copy and pending_ stays as received, so each call looks again and can
    // find a friend who has become known since.
    PendingInvite named = *pending_;
    named.from = knownInviter(*pending_->fingerprint);
    return named;
}

std::optional<std::string> LiveFriends::knownInviter(const std::string& fingerprint) const {
    for (const friends::Friend& known : friends_)
        if (fingerprintOf(known) == fingerprint) return known.displayName;
    // Once loaded, remembered_ has the last word: a miss here ends the search without asking the
    // database.
    if (remembered_) return rememberedName(*remembered_, fingerprint);
    // Before this run's first sync, as the last run left them.
    const auto db = household_.database();
    if (!db) return std::nullopt;
    // A failed read counts as an empty list, so the inviter simply stays unnamed.
    return rememberedName(db->friends().value_or(std::vector<persistence::FriendRecord>{}), fingerprint);
}

// Adds or updates a record for each current friend, matched by id. Records of people no longer in
// friends_ are left alone, so their names can still be found by fingerprint.
void LiveFriends::rememberFriends() {
    const auto db = household_.database();
    if (!db) return;
    // Loaded from the database once; later calls compare against this copy in memory.
    if (!remembered_) remembered_ = db->friends().value_or(std::vector<persistence::FriendRecord>{});
    for (const friends::Friend& known : friends_) {
        const std::string fingerprint = fingerprintOf(known);
        // Without a fingerprint the record could not serve to name an inviter.
        if (fingerprint.empty()) continue;
        const auto kept = std::ranges::find(*remembered_, known.id, &persistence::FriendRecord::id);
        // A known friend keeps the first addedAt, and only a new id gets the clock's time: someone
        // first stored on Monday and renamed on Friday is written again with Monday's time.
        persistence::FriendRecord record{.id = known.id,
                                         .displayName = known.displayName,
                                         .summaryJSON = "{}",
                                         .addedAt = kept != remembered_->end() ? kept->addedAt : clock_.now(),
                                         .blocked = known.status == friends::Friend::Status::blocked,
                                         .fingerprint = fingerprint};
        if (kept != remembered_->end() && *kept == record) continue;
        // One not written is only not named on a later invitation.
        if (!db->saveFriend(record)) continue;
        // Memory follows only after a successful save, so a record that was not written still
        // differs and is tried again on the next call.
        if (kept != remembered_->end())
            *kept = std::move(record);
        else
            remembered_->push_back(std::move(record));
    }
}

void LiveFriends::createInvite(Outcome done) {
    const std::string title = L("No link made");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    calls_->createInvite(
        guarded([this, title, done = std::move(done)](const FriendsCalls::Result<friends::Invite>& invite) {
            if (!invite) return done(friendsOutcome::failure(title, invite.error()));
            // Stamped before the copy: the poll stays brisk for the week the link may be used in.
            AppSettings settings = household_.settings();
            // liveLinkTick reads this time as well, when it works out whether the live link is
            // wanted.
            settings.lastInviteAt = clock_.now();
            changes_.setSettings(std::move(settings));
            surroundings_->copyText(invite->url);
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
            // Cleared before notify(), so watchers no longer find the invitation, though done
            // still waits for the refreshed list.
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
        // Settled into a value now, because confirmed is only a reference lent to this callback
        // while done runs after the refresh.
        FriendsOutcome outcome =
            confirmed ? friendsOutcome::success(L("You're friends")) : friendsOutcome::failure(title, confirmed.error());
        // Either way the list is read again: a failed confirmation may still have gone through.
        refreshFriends([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    }));
}

// A new invitation replaces one still waiting; only the latest is held.
void LiveFriends::receiveInvite(PendingInvite invite) {
    pending_ = std::move(invite);
    notify();
}

void LiveFriends::dismissInvite() {
    // With nothing pending there is no change to tell, so watchers are not woken.
    if (!pending_) return;
    pending_.reset();
    notify();
}

} // namespace kobble::app
