/*
 * Turns what the user picked into a message, sends it to one peer over the open LAN session, and
 * answers with an outcome to show. The path runs from messageOf through deliverTaken to the
 * deliverNearby that takes a finished message, and then confirmTaken polls until the session holds
 * nothing unsent for that peer. Deliveries take a shorter way through nearbyFriendPeer and
 * sendNearbyDelivery. All of it depends on lan_, which is null while LAN Mode is off.
 */
#include "app/nearby/LiveNearby.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/nearby/NearbyOutcomes.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "nearby/text/NearbyText.hpp"

#include <algorithm>

namespace kobble::app {

using content::L;

namespace {

// The message of what the user chose to send; none for a text the note check refuses or a
// phrase this program does not know.
std::optional<nearby::NearbyMessage> messageOf(const NearbySaid& said) {
    using M = nearby::NearbyMessage;
    switch (said.kind) {
    case NearbySaid::Kind::preset:
        // The preset travels as an id, so an id without a matching enum value gives no message.
        if (const auto preset = core::enumFromId<nearby::NearbyPreset>(said.text))
            return M{M::Preset{*preset}};
        return std::nullopt;
    case NearbySaid::Kind::note:
        if (auto text = nearby::NearbyText::note(said.text)) return M{M::Note{std::move(*text)}};
        return std::nullopt;
    case NearbySaid::Kind::invite:
        return M{M::Invite{said.text}};
    case NearbySaid::Kind::wave:
        return M{M::Wave{}};
    case NearbySaid::Kind::treat:
        return M{M::Treat{}};
    case NearbySaid::Kind::other:
        return std::nullopt;
    }
    // Reached only by a kind value outside the enumerators; the cases above all return.
    return std::nullopt;
}

} // namespace

void LiveNearby::deliverNearby(const NearbySaid& said, const NearbyPeer& to, Outcome done) {
    // A reply's text is checked before anything goes, as the receiver would refuse it anyway.
    installNearbyTextRules();
    const auto message = messageOf(said);
    // A refused text ends here, before the session, the peer's allowance or the status is touched.
    if (!message) return done(nearbyOutcome::refusedNote());
    deliverTaken(*message, to, std::move(done));
}

// Only a success is watched further; any failure goes to done at once. Passing run_ ties the watch
// to the run that took the message.
void LiveNearby::deliverTaken(const nearby::NearbyMessage& message, const NearbyPeer& to, Outcome done) {
    FriendsOutcome outcome = deliverNearby(message, to);
    if (outcome.kind != FriendsOutcome::Kind::success) return done(std::move(outcome));
    confirmTaken(to, std::move(outcome), std::move(done), 0, run_);
}

// The peer, outcome and callback are taken by value because they must survive the timer waits
// between checks.
void LiveNearby::confirmTaken(NearbyPeer to, FriendsOutcome sent, Outcome done, double waited,
                              std::uint64_t run) {
    // A switch-off or a new run dropped the session with whatever it still held.
    if (!lan_ || run != run_) return done(nearbyOutcome::waiting(to.name));
    // Asked before the time limit, so a message taken by the last check still counts as sent. The
    // question is per peer, so an earlier unsent message to the same peer also keeps the wait
    // going.
    if (!lan_->holdsUnsent(to.key)) return done(std::move(sent));
    if (waited >= takenWithin) return done(nearbyOutcome::waiting(to.name));
    // Each round adds one takenStep. With a step of 0.5 and a limit of 2, checks would fall at 0,
    // 0.5, 1, 1.5 and 2, and the last one gives up.
    timer_.later(takenStep, guarded([this, to = std::move(to), sent = std::move(sent), done = std::move(done),
                                    waited, run]() mutable {
                    confirmTaken(std::move(to), std::move(sent), std::move(done), waited + takenStep, run);
                }));
}

FriendsOutcome LiveNearby::deliverNearby(const nearby::NearbyMessage& message, const NearbyPeer& to) {
    if (!online_.oldEnough()) return nearbyOutcome::notSent(friendsOutcome::tooYoung(), false);
    if (!lan_) return nearbyOutcome::lanModeOff(false);
    // The peer may have left since the user chose it, so it is looked up again, by key and not by
    // name.
    if (std::ranges::none_of(peers_, [&](const NearbyPeer& peer) { return peer.key == to.key; }))
        return nearbyOutcome::notHere(to.name);
    // Read once, so a refusal and a recorded send are both judged at the same moment.
    const core::Date now = clock_.now();
    if (const auto sent = lan_->send(message, to.key); !sent) {
        if (sent.error() == NearbyLan::SendError::rateLimited) return surroundings_->rateLimitedOutcome(to.key, now);
        return nearbyOutcome::notSent(L("{name} can't be reached right now.", {{"name", to.name}}), true);
    }
    if (status_) setNearbyStatus(std::nullopt);
    // Counted only after the session accepted the message, so refused sends use up nothing.
    surroundings_->recordSent(to.key, now);
    // Invites and waves match neither branch and start no errand.
    if (std::holds_alternative<nearby::NearbyMessage::Preset>(message.value) ||
        std::holds_alternative<nearby::NearbyMessage::Note>(message.value))
        surroundings_->errand(false);
    else if (std::holds_alternative<nearby::NearbyMessage::Treat>(message.value))
        surroundings_->errand(true);
    return friendsOutcome::success(L("Sent to {name}", {{"name", to.name}}), L("On this network only."));
}

std::optional<NearbyPeer> LiveNearby::nearbyFriendPeer(const std::string& friendID) const {
    if (!lan_) return std::nullopt;
    const auto friends = online_.friends();
    const auto chosen = std::ranges::find_if(friends, [&](const friends::Friend& f) {
        return f.id == friendID && f.status == friends::Friend::Status::accepted;
    });
    // Without a public key there is nothing to match a peer against, so such a friend is never
    // found here.
    if (chosen == friends.end() || !chosen->publicKey) return std::nullopt;
    // Peers hold raw keys and friends hold text, so the peer's key is encoded before comparing.
    const auto peer = std::ranges::find_if(
        peers_, [&](const NearbyPeer& p) { return p.isFriend && nearbyKeys::text(p.key) == *chosen->publicKey; });
    if (peer == peers_.end()) return std::nullopt;
    return *peer;
}

NearbySent LiveNearby::sendNearbyDelivery(std::string envelope, const std::string& key) {
    if (!lan_) return NearbySent::failed;
    const auto sent = lan_->send(nearby::NearbyMessage{nearby::NearbyMessage::Delivery{std::move(envelope)}}, key);
    if (sent) return NearbySent::sent;
    // The rate limit stays distinct; every other send error becomes a plain failure.
    return sent.error() == NearbyLan::SendError::rateLimited ? NearbySent::rateLimited : NearbySent::failed;
}

} // namespace kobble::app
