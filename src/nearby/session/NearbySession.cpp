#include "nearby/session/NearbySession.hpp"

namespace kobble::nearby {

namespace {

// The limits of one connection: a room's or friends' chat, or the slower look-around, whose every
// frame is one padded message and its tag.
struct Limits {
    int burst;
    double interval;
    int perHour;
    std::size_t frameLimit;
};

constexpr Limits chatLimits{.burst = 3, .interval = 10, .perHour = 30, .frameLimit = NearbyWire::maxFrame};
constexpr Limits lookLimits{
    .burst = 2, .interval = 20, .perHour = 12, .frameLimit = NearbySession::paddedSize + 16};

// A session with a look-around profile serves look-around only.
const Limits& limitsFor(const std::optional<NearbyLookProfile>& profile) {
    return profile ? lookLimits : chatLimits;
}

} // namespace

NearbySession::NearbySession(std::unique_ptr<NearbyChannel> channel, const core::ed25519::KeyPair& identity,
                             Role role, std::weak_ptr<NearbySessionOwner> owner, NearbyMessage me,
                             std::optional<NearbyLookProfile> profile, std::shared_ptr<NearbyClock> clock)
    : channel_(std::move(channel)), clock_(std::move(clock)), identity_(identity), role_(std::move(role)),
      owner_(std::move(owner)), me_(std::move(me)), profile_(std::move(profile)),
      reader_(limitsFor(profile_).frameLimit), incoming_(limitsFor(profile_).burst, limitsFor(profile_).interval,
                                                         limitsFor(profile_).perHour, clock_->now()),
      outgoing_(limitsFor(profile_).burst, limitsFor(profile_).interval, limitsFor(profile_).perHour,
                clock_->now()),
      lastActivity_(clock_->now()) {}

std::shared_ptr<NearbySession> NearbySession::make(std::unique_ptr<NearbyChannel> channel,
                                                   const core::ed25519::KeyPair& identity, Role role,
                                                   std::weak_ptr<NearbySessionOwner> owner, NearbyMessage me,
                                                   std::shared_ptr<NearbyClock> clock) {
    return listening(std::shared_ptr<NearbySession>(
        new NearbySession(std::move(channel), identity, std::move(role), std::move(owner), std::move(me),
                          std::nullopt, std::move(clock))));
}

std::shared_ptr<NearbySession> NearbySession::make(std::unique_ptr<NearbyChannel> channel,
                                                   const core::ed25519::KeyPair& identity, Role role,
                                                   std::weak_ptr<NearbySessionOwner> owner, NearbyLookProfile profile,
                                                   std::shared_ptr<NearbyClock> clock) {
    // Look-around never sends a hello.
    return listening(std::shared_ptr<NearbySession>(
        new NearbySession(std::move(channel), identity, std::move(role), std::move(owner),
                          NearbyMessage{NearbyMessage::Bye{}}, std::move(profile), std::move(clock))));
}

std::shared_ptr<NearbySession> NearbySession::listening(std::shared_ptr<NearbySession> session) {
    const std::weak_ptr<NearbySession> weak = session;
    session->channel_->onReceive = [weak](std::span<const std::uint8_t> bytes) {
        if (const auto held = weak.lock()) held->receive(bytes);
    };
    session->channel_->onClose = [weak] {
        if (const auto held = weak.lock()) held->close(std::nullopt, true);
    };
    return session;
}

void NearbySession::start() {
    const auto held = shared_from_this();
    if (!role_.dialled()) {
        responder_ = NearbyHandshake::Responder::make(identity_);
        // Only the system's random source fails here.
        if (!responder_) return close(NearbyError::malformed, true);
    } else {
        const NearbyContext& context = *role_.context();
        if (context.isFriends() && !role_.link()) return close(NearbyError::notAllowed, false);
        initiator_ = NearbyHandshake::Initiator::make(identity_, context, role_.link(), clock_->now());
        if (!initiator_) return close(NearbyError::malformed, true);
        context_ = context;
        if (!transmit(initiator_->hello())) return;
    }
    clock_->after(handshakeTimeout, [weak = weak_from_this()] {
        if (const auto session = weak.lock()) session->handshakeExpired();
    });
}

void NearbySession::handshakeExpired() {
    if (state_ == State::handshaking || (state_ == State::open && !isOpen()))
        close(NearbyError::closed, true);
}

void NearbySession::receive(std::span<const std::uint8_t> bytes) {
    if (state_ == State::closed) return;
    lastActivity_ = clock_->now();
    const auto frames = reader_.append(bytes);
    if (!frames) return close(frames.error(), true);
    for (const Bytes& frame : *frames) {
        if (state_ == State::closed) return;
        if (const Result handled = handle(frame); !handled) return close(handled.error(), true);
    }
}

NearbySession::Result NearbySession::handle(std::span<const std::uint8_t> frame) {
    switch (state_) {
    case State::handshaking:
        return handshake(frame);
    case State::open:
        return openSealed(frame);
    case State::closed:
        break;
    }
    return {};
}

NearbyHandshake::Allowed NearbySession::allowedHere() const {
    return [this](const core::ed25519::PublicKey& key) {
        const auto owner = owner_.lock();
        return owner && owner->allowed(key, *context_);
    };
}

// Handshake frames travel in the clear; the handshake seals what it must itself.
NearbySession::Result NearbySession::handshake(std::span<const std::uint8_t> frame) {
    if (initiator_) {
        if (!context_) return std::unexpected(NearbyError::malformed);
        const auto finished = initiator_->finish(frame, allowedHere());
        if (!finished) return std::unexpected(finished.error());
        if (transmit(finished->proof)) established(finished->result);
        return {};
    }
    if (!responder_) return {};
    if (!awaitingProof_) {
        const auto owner = owner_.lock();
        const auto replied = responder_->reply(frame, owner ? owner->roomKey() : std::nullopt,
                                               owner ? owner->friends() : std::vector<NearbyPairing::Link>{},
                                               profile_.has_value(), clock_->now());
        if (!replied) return std::unexpected(replied.error());
        context_ = replied->context;
        awaitingProof_ = true;
        transmit(replied->reply);
        return {};
    }
    if (!context_) return std::unexpected(NearbyError::malformed);
    const auto result = responder_->finish(frame, allowedHere());
    if (!result) return std::unexpected(result.error());
    established(*result);
    return {};
}

void NearbySession::established(const NearbyHandshake::Result& result) {
    peerKey_ = result.peerKey;
    cipher_ = result.cipher;
    initiator_.reset();
    responder_.reset();
    state_ = State::open;
    // A first message that does not go out leaves the peer unintroduced, which the timer ends.
    if (!inLook()) {
        (void)sendRaw(me_);
    } else if (role_.dialled() && profile_) {
        (void)sendRaw(NearbyMessage{NearbyMessage::Vouch{profile_->credential}});
    }
}

NearbySession::Result NearbySession::openSealed(std::span<const std::uint8_t> sealed) {
    if (!cipher_) return std::unexpected(NearbyError::malformed);
    auto plain = cipher_->open(sealed);
    if (!plain) return std::unexpected(plain.error());
    if (inLook()) {
        plain = unpad(*plain);
        if (!plain) return std::unexpected(plain.error());
    }
    const auto message = NearbyMessage::decode(*plain);
    if (!message) return std::unexpected(message.error());
    return deliver(*message);
}

bool NearbySession::transmit(std::span<const std::uint8_t> payload) {
    auto framed = NearbyWire::frame(payload);
    if (!framed) {
        close(NearbyError::tooLarge, true);
        return false;
    }
    channel_->send(std::move(*framed));
    return true;
}

void NearbySession::close(std::optional<NearbyError> reason, bool sayBye) {
    if (state_ == State::closed) return;
    const auto held = shared_from_this();
    if (!reason && sayBye && isOpen()) {
        (void)sendRaw(NearbyMessage{NearbyMessage::Bye{}});
        // A bye that could not go out closed the session already.
        if (state_ == State::closed) return;
    }
    state_ = State::closed;
    closeReason_ = reason;
    channel_->onReceive = nullptr;
    channel_->onClose = nullptr;
    channel_->close();
    if (const auto owner = owner_.lock()) owner->closed(*this);
}

} // namespace kobble::nearby
