/*
 * Keeps the note threads with friends: lists friends by latest note, marks threads read, and sends
 * or resends a note over the LAN. A send looks up the friend's peer, goes through deliverTaken,
 * and its outcome becomes the state of the stored note. The caller's done runs after the record is
 * stored, so it already finds the thread up to date.
 */
#include "app/nearby/LiveNearby.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/nearby/NearbyOutcomes.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "nearby/text/NearbyText.hpp"

#include <algorithm>
#include <limits>

namespace kobble::app {

using content::L;
using persistence::NoteRecord;
using persistence::NoteState;

namespace {

// An own note's state by how its send went: one held by a link that is down may still arrive.
NoteState stateOf(const FriendsOutcome& outcome) {
    switch (outcome.kind) {
    case FriendsOutcome::Kind::success: return NoteState::sent;
    case FriendsOutcome::Kind::unsure: return NoteState::unsure;
    case FriendsOutcome::Kind::failure: return NoteState::notSent;
    }
    return NoteState::notSent;
}

} // namespace

std::vector<friends::Friend> LiveNearby::noteFriends() const {
    std::vector<std::pair<core::Date, friends::Friend>> listed;
    for (const auto& friendHome : online_.friends()) {
        if (friendHome.status != friends::Friend::Status::accepted) continue;
        // A friend without notes gets the lowest possible date and so lands at the end. With
        // latest notes at 100 and 300 and one friend without any, the order is 300, 100, none.
        listed.emplace_back(threads_.latest(friendHome.id)
                                .value_or(core::Date::fromSeconds(std::numeric_limits<double>::lowest())),
                            friendHome);
    }
    // Stable, so friends with equal dates, such as all those without notes, keep the order of the
    // friends list.
    std::ranges::stable_sort(listed, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<friends::Friend> result;
    for (auto& [_, friendHome] : listed)
        result.push_back(std::move(friendHome));
    return result;
}

// Needs a key on the friend and a met peer flagged as friend with that same key; otherwise there
// is no peer to send to.
std::optional<NearbyPeer> LiveNearby::notePeer(const std::string& friendID) const {
    for (const auto& friendHome : online_.friends()) {
        if (friendHome.id != friendID) continue;
        if (!friendHome.publicKey) return std::nullopt;
        for (const auto& peer : peers_)
            if (peer.isFriend && nearbyKeys::text(peer.key) == *friendHome.publicKey) return peer;
        return std::nullopt;
    }
    return std::nullopt;
}

// A friend's note came both into their thread and among LAN Mode's notes: read in one, it is read
// in the other.
void LiveNearby::markThreadRead(const std::string& friendID) {
    bool marked = false;
    for (NearbyNote& note : notes_) {
        // Waves, treats, presets and invites have no place in a thread, so they stay unread here.
        if (note.read || !note.from.isFriend || note.said.kind != NearbySaid::Kind::note) continue;
        const auto sender = friendOf(note.from.key);
        if (!sender || sender->id != friendID) continue;
        note.read = true;
        marked = true;
    }
    // Runs whatever the loop found, since the thread can hold unread notes that LAN Mode's capped
    // list has already dropped.
    if (threads_.markRead(friendID)) marked = true;
    if (marked) changed();
}

void LiveNearby::sendNote(const std::string& text, const std::string& friendID, Outcome done) {
    threads_.ensureLoaded();
    // A named copy, because friendHome points into it until the end of the method.
    const auto friends = online_.friends();
    const auto friendHome = std::ranges::find_if(friends, [&](const friends::Friend& listed) {
        return listed.id == friendID && listed.status == friends::Friend::Status::accepted;
    });
    if (friendHome == friends.end())
        return done(nearbyOutcome::notSent(L("Pick a friend to send it to."), false));
    installNearbyTextRules();
    // From here on the cleaned text is what gets sent and stored, never the typed one. Text that
    // is refused leaves no record.
    const auto cleaned = nearby::NearbyText::note(text);
    if (!cleaned) return done(nearbyOutcome::refusedNote());
    // Id and time are fixed before the send, so a note answered three seconds later still carries
    // the moment it was written. Failures are recorded too, which keeps the note in the thread as
    // not sent, ready for resendNote.
    auto record = [this, id = core::Uuid::random(), friendID, text = *cleaned, at = clock_.now(),
                   done = std::move(done)](FriendsOutcome outcome) {
        recordNote(NoteRecord::make(id, friendID, true, text, at, stateOf(outcome)));
        done(std::move(outcome));
    };
    if (const auto peer = notePeer(friendID))
        return deliverTaken(nearby::NearbyMessage{nearby::NearbyMessage::Note{*cleaned}}, *peer, std::move(record));
    record(lan_ ? nearbyOutcome::notHere(friendHome->displayName) : nearbyOutcome::lanModeOff(false));
}

void LiveNearby::resendNote(const core::Uuid& id, const std::string& friendID, Outcome done) {
    const auto thread = threads_.thread(friendID);
    // Only an own note can be sent again; a received one with this id counts as gone.
    const auto note =
        std::ranges::find_if(thread, [&](const NoteRecord& kept) { return kept.id == id && kept.mine; });
    const auto friends = online_.friends();
    const auto friendHome =
        std::ranges::find_if(friends, [&](const friends::Friend& listed) { return listed.id == friendID; });
    if (note == thread.end() || friendHome == friends.end())
        return done(nearbyOutcome::notSent(L("That note is gone."), false));
    const auto peer = notePeer(friendID);
    // Without a peer nothing is recorded, so the note keeps its old state and time.
    if (!peer) {
        return done(lan_ ? nearbyOutcome::notHere(friendHome->displayName) : nearbyOutcome::lanModeOff(true));
    }
    const core::Date sentAt = clock_.now();
    // The callback takes its own copy of the note, as the local thread is gone once a later answer
    // comes. The id stays the same. A note from 100 resent at 500 gets the time 500 when sent or
    // unsure, and keeps 100 when not sent.
    deliverTaken(nearby::NearbyMessage{nearby::NearbyMessage::Note{note->text}}, *peer,
                 [this, changed = *note, sentAt, done = std::move(done)](FriendsOutcome outcome) mutable {
                     changed.state = stateOf(outcome);
                     // A note that went moves to the end of its thread.
                     if (changed.state != NoteState::notSent) changed.at = sentAt;
                     recordNote(std::move(changed));
                     done(std::move(outcome));
                 });
}

} // namespace kobble::app
