#include "nearby/session/NearbySession.hpp"

namespace kobble::nearby {

namespace {

using Message = NearbyMessage;

template <typename... Kinds>
bool isAny(const Message& message) {
    return (std::holds_alternative<Kinds>(message.value) || ...);
}

} // namespace

NearbySession::Result NearbySession::deliver(const Message& message) {
    if (inLook()) return deliverLook(message);
    if (isAny<Message::Vouch, Message::Look, Message::Nick, Message::Kin>(message))
        return std::unexpected(NearbyError::notAllowed);
    if (const auto* hello = std::get_if<Message::Hello>(&message.value)) {
        if (peerName_) return std::unexpected(NearbyError::malformed);
        peerName_ = hello->name;
        peerPet_ = hello->pet;
        tellOpened();
        return {};
    }
    if (!peerName_) return std::unexpected(NearbyError::malformed);
    if (isAny<Message::Bye>(message)) {
        close(std::nullopt, false);
        return {};
    }
    if (message.friendsOnly() && !context_->isFriends()) return std::unexpected(NearbyError::notAllowed);
    if (!allowIncoming()) {
        if (++dropped_ > droppedLimit) return std::unexpected(NearbyError::rateLimited);
        return {};
    }
    tellReceived(message);
    return {};
}

bool NearbySession::allowIncoming() {
    if (peerKey_) {
        const auto owner = owner_.lock();
        // An owner gone lets nothing more in.
        if (!owner) return false;
        if (const auto allowed = owner->allowReceive(*peerKey_)) return *allowed;
    }
    return incoming_.allow(clock_->now());
}

void NearbySession::tellOpened() {
    if (const auto owner = owner_.lock()) owner->opened(*this);
}

void NearbySession::tellReceived(const Message& message) {
    if (const auto owner = owner_.lock()) owner->received(*this, message);
}

NearbySession::Result NearbySession::deliverLook(const Message& message) {
    if (!profile_ ||
        isAny<Message::Hello, Message::Preset, Message::Note, Message::Delivery, Message::Treat>(message))
        return std::unexpected(NearbyError::notAllowed);
    if (isAny<Message::Bye>(message)) {
        close(std::nullopt, false);
        return {};
    }
    if (const auto* vouch = std::get_if<Message::Vouch>(&message.value))
        return deliverVouch(vouch->credential);
    if (const auto* look = std::get_if<Message::Look>(&message.value)) return deliverLookOf(look->look);
    // Waves, nicks and invites.
    if (!peerLook_) return std::unexpected(NearbyError::malformed);
    if (const auto* nick = std::get_if<Message::Nick>(&message.value)) {
        if (!isMutual() || peerNick_) return std::unexpected(NearbyError::notAllowed);
        peerNick_ = nick->nick;
        tellReceived(message);
        return {};
    }
    if (isAny<Message::Kin>(message)) return deliverKin(message);
    if (isAny<Message::Invite>(message)) {
        if (!isMutual()) return std::unexpected(NearbyError::notAllowed);
        if (++invitesIn_ >= 2) return std::unexpected(NearbyError::rateLimited);
    }
    // Only the session's own limit: strangers share no budget.
    if (!incoming_.allow(clock_->now())) {
        if (++dropped_ > droppedLimit) return std::unexpected(NearbyError::rateLimited);
        return {};
    }
    if (isAny<Message::Wave>(message)) {
        wavedIn_ = true;
        if (const Result revealed = revealNick(); !revealed) return revealed;
    }
    tellReceived(message);
    return {};
}

// The dialler vouches first; the answer vouches back, and the dialler then shows its look.
NearbySession::Result NearbySession::deliverVouch(const NearbyLookCredential& credential) {
    if (peerCredential_ || !peerKey_) return std::unexpected(NearbyError::malformed);
    const auto owner = owner_.lock();
    auto weekly = owner ? owner->vetLook(*peerKey_, credential) : std::nullopt;
    if (!weekly) return std::unexpected(NearbyError::notAllowed);
    peerCredential_ = credential;
    peerWeekly_ = std::move(*weekly);
    if (!role_.dialled()) return sendRaw(Message{Message::Vouch{profile_->credential}});
    lookSent_ = true;
    return sendRaw(Message{Message::Look{profile_->look}});
}

// The answer shows its look on seeing the dialler's; each side is introduced by the other's look.
NearbySession::Result NearbySession::deliverLookOf(const NearbyLook& look) {
    if (!peerCredential_ || peerLook_) return std::unexpected(NearbyError::malformed);
    if (!role_.dialled()) {
        lookSent_ = true;
        if (const Result sent = sendRaw(Message{Message::Look{profile_->look}}); !sent) return sent;
    } else if (!lookSent_) {
        return std::unexpected(NearbyError::malformed);
    }
    peerLook_ = look;
    tellOpened();
    return {};
}

// Pages of proofs come with the nick and, like it, pass no rate limit; a peer sends no more pages
// than every side does, and only a page naming a friend goes on to the owner.
NearbySession::Result NearbySession::deliverKin(const Message& message) {
    if (!isMutual() || !profile_->kin || kinIn_ >= NearbyLookKin::pages)
        return std::unexpected(NearbyError::notAllowed);
    ++kinIn_;
    if (peerFriend_) return {};
    const auto& page = std::get<Message::Kin>(message.value).proofs;
    const NearbyLookKin::Friend* proved =
        NearbyLookKin::whoseProof(page, *profile_->kin, *peerKey_, identity_.publicKey);
    if (!proved) return {};
    peerFriend_ = proved->name;
    tellReceived(message);
    return {};
}

std::expected<void, NearbyError> NearbySession::send(const Message& message) {
    const auto held = shared_from_this();
    if (!isOpen()) return std::unexpected(NearbyError::closed);
    if (isAny<Message::Bye>(message)) return sendRaw(message);
    if (inLook()) return sendLook(message);
    if (isAny<Message::Hello, Message::Vouch, Message::Look, Message::Nick, Message::Kin>(message))
        return std::unexpected(NearbyError::notAllowed);
    if (message.friendsOnly() && !context_->isFriends()) return std::unexpected(NearbyError::notAllowed);
    return sendLimited(message);
}

NearbySession::Result NearbySession::sendLook(const Message& message) {
    if (isAny<Message::Invite>(message)) {
        if (!isMutual()) return std::unexpected(NearbyError::notAllowed);
        if (invitesOut_ >= 1) return std::unexpected(NearbyError::rateLimited);
        // One invite a stranger, even when the limit turns it away.
        ++invitesOut_;
        return sendLimited(message);
    }
    if (!isAny<Message::Wave>(message)) return std::unexpected(NearbyError::notAllowed);
    if (const Result sent = sendLimited(message); !sent) return sent;
    wavedOut_ = true;
    return revealNick();
}

void NearbySession::continueFrom(const NearbySession& older) {
    wavedIn_ = older.wavedIn_;
    wavedOut_ = older.wavedOut_;
    nickSent_ = older.nickSent_;
    invitesIn_ = older.invitesIn_;
    invitesOut_ = older.invitesOut_;
    kinIn_ = older.kinIn_;
    peerNick_ = older.peerNick_;
    peerFriend_ = older.peerFriend_;
}

NearbySession::Result NearbySession::revealNick() {
    if (!isMutual() || nickSent_ || !profile_) return {};
    nickSent_ = true;
    // The proofs go first, so that a friend's side knows this one for its friend by the time the
    // nickname comes, and never shows it, even for a moment, as a stranger passing for a friend.
    // Without the random fillers no proof goes: the peer then takes this side for a stranger.
    const auto pages =
        profile_->kin ? NearbyLookKin::pagesFor(*profile_->kin, identity_.publicKey, *peerKey_) : std::nullopt;
    if (pages) {
        for (const NearbyLookKin::Page& page : *pages)
            if (const Result sent = sendRaw(Message{Message::Kin{page}}); !sent) return sent;
    }
    return sendRaw(Message{Message::Nick{profile_->nick}});
}

NearbySession::Result NearbySession::sendLimited(const Message& message) {
    if (!outgoing_.allow(clock_->now())) return std::unexpected(NearbyError::rateLimited);
    return sendRaw(message);
}

NearbySession::Result NearbySession::sendRaw(const Message& message) {
    if (!cipher_) return std::unexpected(NearbyError::closed);
    auto plain = message.encoded();
    if (!plain) return std::unexpected(plain.error());
    if (inLook()) {
        plain = pad(*plain);
        if (!plain) return std::unexpected(plain.error());
    }
    const auto sealed = cipher_->seal(*plain);
    if (!sealed) {
        // Nothing more can go out without reusing a nonce.
        if (sealed.error() == NearbyError::closed) close(NearbyError::closed, false);
        return std::unexpected(sealed.error());
    }
    transmit(*sealed);
    return {};
}

} // namespace kobble::nearby
