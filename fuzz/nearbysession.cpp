// A session as another computer on the local network meets it past the handshake: the harness plays
// the far end with the handshake's own parts (it dials, or answers the session's dial, in a room,
// among friends or in look-around), then follows a script of steps read from the input: messages
// sealed under the session's keys (padded in look-around), raw bytes, lying frames (sealed ahead of
// the counter, tampered, or with a length that is not their payload's), replays of frames it sent
// before, the clock moving, the session sending, and the far end hanging up.
//
// Only a frame newly sealed in order may reach the session's owner as a message; every frame the
// session sends opens in order under the far end's keys and reads as a message; the session opens
// and closes at most once and sends nothing once closed.

#include "nearby/session/NearbySession.hpp"
#include "nearby/session/NearbySessionOwner.hpp"

#include "FuzzCheck.hpp"
#include "nearby/handshake/NearbyHandshake.hpp"
#include "nearby/session/fixtures/MemoryWire.hpp"
#include "nearby/wire/NearbyFrameReader.hpp"

#include <algorithm>
#include <deque>
#include <memory>

namespace {

using kobble::fuzz::require;
namespace core = kobble::core;
namespace nearby = kobble::nearby;
using nearby::Bytes;
using nearby::NearbySession;

core::ed25519::KeyPair sessionPair(std::uint8_t fill) {
    core::ed25519::PrivateKey key{};
    key.fill(fill);
    return {key, *core::ed25519::publicKeyOf(key)};
}

// The middle of a 900-second slot, so that friend tags match without a slot's grace.
const core::Date start = core::Date::fromSeconds(900.0 * 2'000'000 + 450);

nearby::SymmetricKey sessionRoom() {
    nearby::SymmetricKey key{};
    key.fill(7);
    return key;
}

// The session's side of the connection: what it sends waits here for the far end.
class ScriptChannel final : public nearby::NearbyChannel {
public:
    ScriptChannel(std::deque<Bytes>& sent, bool& closed) : sent_(sent), closed_(closed) {}
    void send(Bytes bytes) override {
        require(!closed_, "a session sending on a channel it closed");
        sent_.push_back(std::move(bytes));
    }
    void close() override { closed_ = true; }

private:
    std::deque<Bytes>& sent_;
    bool& closed_;
};

// The input, read from the front; past its end every read gives zeros or nothing.
class Script {
public:
    explicit Script(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return bytes_.empty(); }
    std::uint8_t byte() {
        if (bytes_.empty()) return 0;
        const std::uint8_t first = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return first;
    }
    // A length of two bytes, big-endian, then that many bytes or what is left.
    Bytes block() {
        const std::size_t high = byte();
        const std::size_t wanted = high << 8 | byte();
        const std::size_t size = std::min(wanted, bytes_.size());
        Bytes taken(bytes_.begin(), bytes_.begin() + std::ptrdiff_t(size));
        bytes_ = bytes_.subspan(size);
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

enum class Step : std::uint8_t { sealed, raw, ahead, tampered, misframed, replay, clock, send, hangUp, count };

// Whom the session answers to: the room of the script, its one friend, everyone let in and every
// stranger's look vouched for with its key; it counts what it is told.
struct Owner final : nearby::NearbySessionOwner {
    Owner(const core::ed25519::KeyPair& mine, const core::ed25519::PublicKey& theirs)
        : link(*nearby::NearbyPairing::link(mine.privateKey, theirs)) {}

    std::optional<nearby::SymmetricKey> roomKey() const override { return sessionRoom(); }
    std::vector<nearby::NearbyPairing::Link> friends() const override { return {link}; }
    bool allowed(const core::ed25519::PublicKey&, const nearby::NearbyContext&) const override { return true; }
    std::optional<Bytes> vetLook(const core::ed25519::PublicKey& key, const nearby::NearbyLookCredential&) override {
        return Bytes(key.begin(), key.end());
    }
    std::optional<bool> allowReceive(std::span<const std::uint8_t>) override { return std::nullopt; }
    void opened(NearbySession&) override { ++opens; }
    void received(NearbySession&, const nearby::NearbyMessage&) override { ++heard; }
    void closed(NearbySession&) override { ++closes; }

    nearby::NearbyPairing::Link link;
    int opens = 0;
    int closes = 0;
    int heard = 0;
};

class Meeting {
public:
    Meeting(nearby::NearbyContext context, bool sessionDials)
        : context_(context), sessionDials_(sessionDials), look_(context.isLook()) {}

    void run(Script& script) {
        open();
        while (!script.done() && !hungUp_) {
            const auto step = Step(script.byte() % std::uint8_t(Step::count));
            const int heardBefore = owner_->heard;
            play(step, script);
            require(step == Step::sealed || owner_->heard == heardBefore, "a message from a frame not newly sealed");
            require(owner_->heard <= heardBefore + 1, "two messages from one frame");
            readSent();
        }
        session_->close(std::nullopt, true);
        readSent();
        require(owner_->closes == 1, "a session closed other than once");
        // Released while its owner lives: nothing may tell the owner now.
        session_.reset();
    }

private:
    void open() {
        auto channel = std::make_unique<ScriptChannel>(sent_, channelClosed_);
        channel_ = channel.get();
        const auto role = sessionDials_ ? NearbySession::Role::initiator(context_, dialled(mine_, theirs_.publicKey))
                                        : NearbySession::Role::responder();
        if (look_) {
            nearby::NearbyLookProfile profile{
                .credential = {.pass = "eyJrZXkiOiJhIn0." + std::string(86, 'A'), .until = 1'900'000'000,
                               .signature = std::string(86, 'B')},
                .look = nearby::NearbyLook::make("cat", "cat.black", {}).value(),
                .nick = "Pickle"};
            session_ = NearbySession::make(std::move(channel), mine_, role, owner_, profile, clock_);
        } else {
            nearby::NearbyMessage me{
                nearby::NearbyMessage::Hello{"Bob", nearby::NearbyPet::make("cat", "cat.orange", {}, "Tabs").value()}};
            session_ = NearbySession::make(std::move(channel), mine_, role, owner_, me, clock_);
        }
        require(session_ != nullptr, "no session");
        session_->start();
        shake();
    }

    static nearby::NearbyPairing::Link link(const core::ed25519::KeyPair& own, const core::ed25519::PublicKey& peer) {
        return *nearby::NearbyPairing::link(own.privateKey, peer);
    }

    // The friend a friends connection dials; other contexts dial no one in particular.
    std::optional<nearby::NearbyPairing::Link> dialled(const core::ed25519::KeyPair& own,
                                                       const core::ed25519::PublicKey& peer) const {
        if (!context_.isFriends()) return std::nullopt;
        return link(own, peer);
    }

    // The handshake, its frames in order; the session's first sealed message may follow its last.
    void shake() {
        if (sessionDials_) {
            auto responder = nearby::NearbyHandshake::Responder::make(theirs_);
            require(responder.has_value(), "no responder");
            const auto friends = std::vector{link(theirs_, mine_.publicKey)};
            const auto replied = responder->reply(nextSentFrame(), sessionRoom(), friends, look_, clock_->now());
            require(replied.has_value(), "the session's own hello refused");
            sendFrame(replied->reply);
            const auto result = responder->finish(nextSentFrame(), [](const auto&) { return true; });
            require(result.has_value(), "the session's own proof refused");
            cipher_ = result->cipher;
        } else {
            const auto initiator = nearby::NearbyHandshake::Initiator::make(
                theirs_, context_, dialled(theirs_, mine_.publicKey), clock_->now());
            require(initiator.has_value(), "no initiator");
            sendFrame(initiator->hello());
            const auto finished = initiator->finish(nextSentFrame(), [](const auto&) { return true; });
            require(finished.has_value(), "the session's own reply refused");
            sendFrame(finished->proof);
            cipher_ = finished->result.cipher;
        }
        require(session_->state() == NearbySession::State::open, "a handshake of its own parts left unfinished");
        readSent();
    }

    void play(Step step, Script& script) {
        switch (step) {
        case Step::sealed:
            sendFrame(seal(*cipher_, script.block()));
            break;
        case Step::raw:
            deliver(script.block());
            break;
        case Step::ahead: {
            // Sealed with a copy of the far end's cipher moved past counters it never sent.
            nearby::NearbyCipher skipping = *cipher_;
            for (int skipped = script.byte() % 4 + 1; skipped > 0; --skipped)
                (void)skipping.seal(Bytes{});
            deliverFrame(seal(skipping, script.block()));
            break;
        }
        case Step::tampered: {
            // Sealed in order but for one changed byte, on a copy: the far end's counter stays.
            nearby::NearbyCipher copy = *cipher_;
            const std::uint8_t at = script.byte();
            const std::uint8_t flip = script.byte() | 1;
            Bytes sealed = seal(copy, script.block());
            sealed[at % sealed.size()] ^= flip;
            deliverFrame(sealed);
            break;
        }
        case Step::misframed: {
            // A length that is not the payload's: the rest of the stream is read from the wrong place.
            std::size_t length = std::size_t(script.byte()) << 8;
            length |= script.byte();
            nearby::NearbyCipher copy = *cipher_;
            const Bytes sealed = seal(copy, script.block());
            if (length == sealed.size()) ++length;
            Bytes bytes{std::uint8_t(length >> 8 & 0xff), std::uint8_t(length & 0xff)};
            bytes.insert(bytes.end(), sealed.begin(), sealed.end());
            deliver(bytes);
            break;
        }
        case Step::replay:
            if (!farFrames_.empty()) deliver(farFrames_[script.byte() % farFrames_.size()]);
            break;
        case Step::clock:
            clock_->advance(double(script.byte()) * 8);
            break;
        case Step::send:
            (void)session_->send(context_.isFriends()
                                     ? nearby::NearbyMessage{nearby::NearbyMessage::Note{"see you at lunch"}}
                                     : nearby::NearbyMessage{nearby::NearbyMessage::Wave{}});
            break;
        case Step::hangUp:
            hungUp_ = true;
            if (auto handler = channel_->onClose) handler();
            break;
        case Step::count:
            break;
        }
    }

    Bytes seal(nearby::NearbyCipher& cipher, Bytes plain) const {
        // Cut to what a frame holds sealed.
        plain.resize(std::min(plain.size(), nearby::NearbyWire::maxFrame - 16));
        // In look-around a body too large to pad goes unpadded, which the session must refuse.
        if (look_) {
            if (auto padded = NearbySession::pad(plain)) plain = std::move(*padded);
        }
        return cipher.seal(plain).value();
    }

    // A frame of the handshake or sealed in order, kept for replaying.
    void sendFrame(std::span<const std::uint8_t> payload) { farFrames_.push_back(deliverFrame(payload)); }
    // Frames sealed out of order are not kept: a counter may reach them later.
    Bytes deliverFrame(std::span<const std::uint8_t> payload) {
        auto framed = nearby::NearbyWire::frame(payload);
        require(framed.has_value(), "a far-end frame past the limit");
        deliver(*framed);
        return std::move(*framed);
    }

    void deliver(std::span<const std::uint8_t> bytes) {
        if (bytes.empty() || channelClosed_) return;
        // A copy, as a channel calls its handler.
        if (auto handler = channel_->onReceive) handler(bytes);
    }

    Bytes nextSentFrame() {
        readWire();
        require(!frames_.empty(), "the session sent no handshake frame");
        Bytes frame = std::move(frames_.front());
        frames_.pop_front();
        return frame;
    }

    void readWire() {
        while (!sent_.empty()) {
            const auto frames = reader_.append(sent_.front());
            sent_.pop_front();
            require(frames.has_value(), "the session sent a frame past the limit");
            frames_.insert(frames_.end(), frames->begin(), frames->end());
        }
    }

    // Everything the session sent since the handshake opens in order and reads as a message.
    void readSent() {
        readWire();
        while (!frames_.empty() && cipher_) {
            auto plain = cipher_->open(frames_.front());
            frames_.pop_front();
            require(plain.has_value(), "a session frame that does not open in order");
            if (look_) {
                require(plain->size() == NearbySession::paddedSize, "a look-around frame of another size");
                plain = NearbySession::unpad(*plain);
                require(plain.has_value(), "a look-around frame badly padded");
            }
            require(nearby::NearbyMessage::decode(*plain).has_value(), "a session message that does not read");
        }
        require(owner_->opens <= 1, "a session opened twice");
        require(owner_->closes <= 1, "a session closed twice");
    }

    const core::ed25519::KeyPair mine_ = sessionPair(2);
    const core::ed25519::KeyPair theirs_ = sessionPair(3);
    nearby::NearbyContext context_;
    bool sessionDials_;
    bool look_;
    std::shared_ptr<nearby::test::ManualNearbyClock> clock_ = std::make_shared<nearby::test::ManualNearbyClock>(start);
    std::deque<Bytes> sent_;
    bool channelClosed_ = false;
    ScriptChannel* channel_ = nullptr;
    std::shared_ptr<NearbySession> session_;
    nearby::NearbyFrameReader reader_{nearby::NearbyWire::maxFrame};
    std::deque<Bytes> frames_;
    std::optional<nearby::NearbyCipher> cipher_;
    std::vector<Bytes> farFrames_;
    bool hungUp_ = false;
    std::shared_ptr<Owner> owner_ = std::make_shared<Owner>(mine_, theirs_.publicKey);
};

} // namespace

// The first byte chooses the meeting: its lowest two bits a room, friends or look-around (3 is a
// room too), the next whether the session dials. The steps follow, each a byte and its operands.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Script script({data, size});
    const std::uint8_t setup = script.byte();
    const auto context = setup % 4 == 1   ? nearby::NearbyContext::friends()
                         : setup % 4 == 2 ? nearby::NearbyContext::look()
                                          : nearby::NearbyContext::room(sessionRoom());
    Meeting(context, (setup & 4) != 0).run(script);
    return 0;
}
