#pragma once

#include "core/Ed25519.hpp"
#include "nearby/handshake/NearbyHandshake.hpp"
#include "nearby/limits/NearbyRateLimiter.hpp"
#include "nearby/messages/NearbyMessage.hpp"
#include "nearby/session/NearbyChannel.hpp"
#include "nearby/session/NearbyClock.hpp"
#include "nearby/session/NearbyLookProfile.hpp"
#include "nearby/session/NearbySessionOwner.hpp"
#include "nearby/wire/NearbyFrameReader.hpp"

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace kobble::nearby {

// One connection to another computer on the local network, seen from this side. It runs the
// handshake over its channel, then carries sealed messages: it decides which kinds pass in which
// context, keeps the connection's limits, runs the look-around introduction (vouch, look, wave,
// nick, invite), and asks and tells its owner (`NearbySessionOwner`). Main thread only.
//
// The channel's handlers and the handshake timer hold the session weakly, so a released session
// is never touched; an owner may release it from inside what it is told. Any error while receiving
// ends the session with that error; an error of `send` goes back to the caller only.
class NearbySession final : public std::enable_shared_from_this<NearbySession> {
public:
    // Which end of the connection this side is.
    class Role {
    public:
        // This side dialled and will prove `context`; for friends, `link` is the friend dialled.
        static Role initiator(NearbyContext context, std::optional<NearbyPairing::Link> link = std::nullopt) {
            return Role{std::move(context), std::move(link)};
        }
        // This side accepted; the peer's hello names the context.
        static Role responder() { return Role{std::nullopt, std::nullopt}; }

        bool dialled() const { return context_.has_value(); }
        const std::optional<NearbyContext>& context() const { return context_; }
        const std::optional<NearbyPairing::Link>& link() const { return link_; }

    private:
        Role(std::optional<NearbyContext> context, std::optional<NearbyPairing::Link> link)
            : context_(std::move(context)), link_(std::move(link)) {}

        std::optional<NearbyContext> context_;
        std::optional<NearbyPairing::Link> link_;
    };

    enum class State { handshaking, open, closed };

    // From `start()` until the handshake and the peer's introduction must be done, in seconds.
    static constexpr double handshakeTimeout = 8;
    // The LAN service closes sessions silent for longer, in seconds.
    static constexpr double idleTimeout = 900;
    // Messages refused by a receive limit that are dropped silently; the next one ends the session.
    static constexpr int droppedLimit = 5;
    // Every look-around message is padded to this size before sealing: its length, then the
    // message, then zeros, so that strangers' frames all look alike.
    static constexpr std::size_t paddedSize = 1024;
    static constexpr std::size_t paddedBodyLimit = paddedSize - 2;

    // LAN Mode: `me` is the hello sent once a room or friends handshake is done.
    [[nodiscard]] static std::shared_ptr<NearbySession> make(std::unique_ptr<NearbyChannel> channel,
                                                             const core::ed25519::KeyPair& identity, Role role,
                                                             std::weak_ptr<NearbySessionOwner> owner,
                                                             NearbyMessage me, std::shared_ptr<NearbyClock> clock);
    // Look-around: this end serves look-around only.
    [[nodiscard]] static std::shared_ptr<NearbySession>
    make(std::unique_ptr<NearbyChannel> channel, const core::ed25519::KeyPair& identity, Role role,
         std::weak_ptr<NearbySessionOwner> owner, NearbyLookProfile profile, std::shared_ptr<NearbyClock> clock);
    NearbySession(const NearbySession&) = delete;
    NearbySession& operator=(const NearbySession&) = delete;

    // Begins the handshake and arms its timer. Called once.
    void start();
    // Checks and sends one message; the session is left as it was when it refuses, but for a cipher
    // out of counters, which closes it with `closed`.
    [[nodiscard]] std::expected<void, NearbyError> send(const NearbyMessage& message);
    // Closes with `reason` (none for an orderly close), first saying bye when asked, there is no
    // reason and the peer has introduced itself. A second call does nothing.
    void close(std::optional<NearbyError> reason, bool sayBye);
    // The owner lets the session go: from now on it is asked and told nothing.
    void disown() { owner_.reset(); }
    // Look-around: this session replaces `older`, an earlier one with the same proven peer, and goes
    // on where it was: the waves, the nicknames and proofs said and the invites spent.
    void continueFrom(const NearbySession& older);

    // Open, and the peer has introduced itself.
    // What was sent has not all reached the peer yet (the channel's answer).
    bool holdsUnsent() const { return channel_->holdsUnsent(); }
    bool isOpen() const { return state_ == State::open && (peerName_ || peerLook_); }
    // Both sides have waved.
    bool isMutual() const { return wavedIn_ && wavedOut_; }

    State state() const { return state_; }
    core::Date lastActivity() const { return lastActivity_; }
    const std::optional<core::ed25519::PublicKey>& peerKey() const { return peerKey_; }
    const std::optional<NearbyContext>& context() const { return context_; }
    const std::optional<std::string>& peerName() const { return peerName_; }
    const std::optional<NearbyPet>& peerPet() const { return peerPet_; }
    const std::optional<NearbyLook>& peerLook() const { return peerLook_; }
    const std::optional<NearbyLookCredential>& peerCredential() const { return peerCredential_; }
    const std::optional<Bytes>& peerWeekly() const { return peerWeekly_; }
    const std::optional<std::string>& peerNick() const { return peerNick_; }
    // The friend the peer proved to be, as the profile names them.
    const std::optional<std::string>& peerFriend() const { return peerFriend_; }
    const std::optional<NearbyError>& closeReason() const { return closeReason_; }

    // Look-around messages padded and unpadded: `tooLarge` for a body past `paddedBodyLimit`;
    // `malformed` for padded bytes of another size or with anything but zeros after the body.
    [[nodiscard]] static std::expected<Bytes, NearbyError> pad(std::span<const std::uint8_t> body);
    [[nodiscard]] static std::expected<Bytes, NearbyError> unpad(std::span<const std::uint8_t> padded);

private:
    using Result = std::expected<void, NearbyError>;

    NearbySession(std::unique_ptr<NearbyChannel> channel, const core::ed25519::KeyPair& identity, Role role,
                  std::weak_ptr<NearbySessionOwner> owner, NearbyMessage me, std::optional<NearbyLookProfile> profile,
                  std::shared_ptr<NearbyClock> clock);
    static std::shared_ptr<NearbySession> listening(std::shared_ptr<NearbySession> session);

    void receive(std::span<const std::uint8_t> bytes);
    Result handle(std::span<const std::uint8_t> frame);
    Result handshake(std::span<const std::uint8_t> frame);
    Result openSealed(std::span<const std::uint8_t> sealed);
    void established(const NearbyHandshake::Result& result);
    void handshakeExpired();
    // What the owner is told, while it is there.
    void tellOpened();
    void tellReceived(const NearbyMessage& message);

    Result deliver(const NearbyMessage& message);
    Result deliverLook(const NearbyMessage& message);
    Result deliverVouch(const NearbyLookCredential& credential);
    Result deliverLookOf(const NearbyLook& look);
    Result deliverKin(const NearbyMessage& message);
    bool allowIncoming();
    Result sendLook(const NearbyMessage& message);
    Result sendLimited(const NearbyMessage& message);
    Result sendRaw(const NearbyMessage& message);
    // Own proofs of friendship and then own nick, once both sides have waved.
    Result revealNick();
    // Frames and sends; closes with `tooLarge` and answers false when the payload cannot be framed.
    bool transmit(std::span<const std::uint8_t> payload);

    bool inLook() const { return context_ && context_->isLook(); }
    NearbyHandshake::Allowed allowedHere() const;

    std::unique_ptr<NearbyChannel> channel_;
    std::shared_ptr<NearbyClock> clock_;
    core::ed25519::KeyPair identity_;
    Role role_;
    std::weak_ptr<NearbySessionOwner> owner_;
    NearbyMessage me_;
    std::optional<NearbyLookProfile> profile_;
    State state_ = State::handshaking;
    NearbyFrameReader reader_;
    std::optional<NearbyHandshake::Initiator> initiator_;
    std::optional<NearbyHandshake::Responder> responder_;
    bool awaitingProof_ = false;
    std::optional<NearbyCipher> cipher_;
    NearbyRateLimiter incoming_;
    NearbyRateLimiter outgoing_;
    int dropped_ = 0;
    int invitesIn_ = 0;
    int invitesOut_ = 0;
    std::size_t kinIn_ = 0;
    core::Date lastActivity_;
    bool lookSent_ = false;
    bool wavedIn_ = false;
    bool wavedOut_ = false;
    bool nickSent_ = false;
    std::optional<core::ed25519::PublicKey> peerKey_;
    std::optional<NearbyContext> context_;
    std::optional<std::string> peerName_;
    std::optional<NearbyPet> peerPet_;
    std::optional<NearbyLook> peerLook_;
    std::optional<NearbyLookCredential> peerCredential_;
    std::optional<Bytes> peerWeekly_;
    std::optional<std::string> peerNick_;
    std::optional<std::string> peerFriend_;
    std::optional<NearbyError> closeReason_;
};

} // namespace kobble::nearby
