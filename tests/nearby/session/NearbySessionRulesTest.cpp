/*
 * Puts one answering session opposite a peer played by hand and checks which messages, frames and
 * delays it accepts and how it closes on the rest. A test builds the fixture, dials to get through
 * the handshake, then says messages one at a time; each is pumped through before the next. The
 * results are read from the session's state and close reason, from what its owner has seen and
 * from what the peer has heard. Most tests are tables of cases with a fresh fixture for each, so a
 * closed session never affects the next case.
 */
#include "nearby/session/NearbySession.hpp"
#include "nearby/session/fixtures/HandPeer.hpp"
#include "nearby/session/fixtures/SessionValues.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;
using Message = NearbyMessage;
using State = NearbySession::State;
namespace ed25519 = core::ed25519;

// A session answering a peer played by hand, which may break every rule.
struct Answering {
    std::shared_ptr<ManualNearbyClock> clock = std::make_shared<ManualNearbyClock>(sessionStart);
    std::shared_ptr<MemoryWire> wire = std::make_shared<MemoryWire>();
    ed25519::KeyPair own = ed25519::generate();
    // Optional because it can be built only once the constructor has connected the wire and has
    // the peer's end.
    std::optional<HandPeer> peer;
    Seen seen;
    // Kept here so that a test can still change its callbacks after the session is made, as the
    // budget test does.
    std::shared_ptr<Owner> owner;
    std::shared_ptr<NearbySession> session;

    // Picks the owner and introduction the session gets and, passed to dial, the context the peer
    // asks for. The two must match for the handshake to succeed.
    enum class Kind { room, friends, look };

    // `lookOwner` replaces the one that vouches for anyone.
    explicit Answering(Kind kind, std::shared_ptr<Owner> lookOwner = nullptr) {
        auto [peerEnd, ownEnd] = MemoryWire::connect(wire);
        // The peer comes before the owner, because a friend's owner needs the peer's public key to
        // derive the link.
        peer.emplace(wire, std::move(peerEnd), ed25519::generate());
        if (kind == Kind::look) {
            owner = lookOwner ? std::move(lookOwner) : vouchingForAnyone();
            watch(*owner, seen);
            session = NearbySession::make(std::move(ownEnd), own, NearbySession::Role::responder(), owner,
                                          lookProfile("cat", "Pickle"), clock);
        } else {
            owner = kind == Kind::room
                        ? inRoom(roomKey(7))
                        : withFriend(NearbyPairing::link(own.privateKey, peer->identity().publicKey).value());
            watch(*owner, seen);
            session = NearbySession::make(std::move(ownEnd), own, NearbySession::Role::responder(), owner,
                                          helloFrom("Bob"), clock);
        }
        session->start();
    }
    Answering(const Answering&) = delete;

    // The context the peer dials and the link it dials with.
    bool dial(Kind kind, const HandshakeTamper& tamper = {}) {
        switch (kind) {
        case Kind::room:
            return peer->dial(NearbyContext::room(roomKey(7)), std::nullopt, sessionStart, tamper);
        case Kind::friends:
            return peer->dial(NearbyContext::friends(),
                              NearbyPairing::link(peer->identity().privateKey, own.publicKey).value(),
                              sessionStart, tamper);
        case Kind::look:
            return peer->dial(NearbyContext::look(), std::nullopt, sessionStart, tamper);
        }
        // Reached only by a value outside the enum, since each named kind returns above.
        return false;
    }
    // Pumps at once, so when this returns the session has handled the message and its answer, if
    // any, can be heard.
    void say(const Message& message) {
        peer->say(message);
        wire->pump();
    }
};

const Message wave{Message::Wave{}};
const Message bye{Message::Bye{}};
const Message treat{Message::Treat{}};
const Message note{Message::Note{"See you at noon"}};
const Message delivery{Message::Delivery{R"({"v":1})"}};
const Message invite{Message::Invite{"ABC123"}};
const Message nick{Message::Nick{"Rex"}};
const Message vouch{Message::Vouch{lookProfile("dog", "Rex").credential}};
const Message look{Message::Look{lookProfile("dog", "Rex").look}};

struct RuleCase {
    const char* what;
    std::vector<Message> said;
    // Closed with this reason, or with none when `closes`; open otherwise.
    std::optional<NearbyError> reason;
    // Needed for a bye, which closes without a reason, so an empty `reason` alone can't tell
    // closed from open.
    bool closes;
    // Messages handed to the owner. The hello, vouch, look and bye are handled by the session and
    // don't count, nor does a message that is refused.
    std::size_t delivered;
};

// Expects a session that is already past the handshake. In the tables below the message that
// closes a session is the last one said, so the count of delivered messages covers all that came
// before it.
void expectRule(Answering& answering, const RuleCase& c) {
    for (const Message& message : c.said)
        answering.say(message);
    if (c.closes || c.reason) {
        EXPECT_EQ(answering.session->state(), State::closed);
        EXPECT_EQ(answering.session->closeReason(), c.reason);
        // The owner is told of the close exactly once.
        EXPECT_EQ(answering.seen.closed, 1);
        // The peer's end hears the end of the stream.
        EXPECT_TRUE(answering.peer->end().closed());
    } else {
        EXPECT_EQ(answering.session->state(), State::open);
    }
    EXPECT_EQ(answering.seen.messages.size(), c.delivered);
}

TEST(NearbySessionRules, RoomsAndFriendsAcceptOnlyTheirKindsAfterTheHello) {
    const Message hello = helloFrom("Alice");
    const Message preset{Message::Preset{NearbyPreset::hi}};
    struct Case {
        Answering::Kind kind;
        RuleCase rule;
    };
    using Kind = Answering::Kind;
    // A message out of turn closes as malformed, and one that the context does not carry closes as
    // notAllowed. For example hello, preset, invite and treat in a room deliver three messages,
    // because the hello opens the session and is not passed on.
    const Case cases[] = {
        {Kind::room, {"a message before the hello", {preset}, NearbyError::malformed, true, 0}},
        {Kind::room, {"a bye before the hello", {bye}, NearbyError::malformed, true, 0}},
        {Kind::room, {"a second hello", {hello, hello}, NearbyError::malformed, true, 0}},
        {Kind::room, {"a nick", {hello, nick}, NearbyError::notAllowed, true, 0}},
        {Kind::friends, {"a vouch", {hello, vouch}, NearbyError::notAllowed, true, 0}},
        {Kind::friends, {"a look", {hello, look}, NearbyError::notAllowed, true, 0}},
        {Kind::room, {"a note in a room", {hello, note}, NearbyError::notAllowed, true, 0}},
        {Kind::room, {"a delivery in a room", {hello, delivery}, NearbyError::notAllowed, true, 0}},
        {Kind::friends,
         {"notes and deliveries among friends", {hello, note, delivery}, std::nullopt, false, 2}},
        {Kind::room, {"the rest in a room", {hello, preset, invite, treat}, std::nullopt, false, 3}},
        {Kind::room, {"a bye after the hello", {hello, wave, bye}, std::nullopt, true, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule.what);
        Answering answering(c.kind);
        ASSERT_TRUE(answering.dial(c.kind));
        // The peer's key is known from the handshake alone, before any hello.
        EXPECT_EQ(answering.session->peerKey(), answering.peer->identity().publicKey);
        // The session introduces itself first thing.
        EXPECT_EQ(answering.peer->heard(), std::vector{helloFrom("Bob")});
        expectRule(answering, c.rule);
        // The peer's hello is what opens the session to its owner. It counts as opened even where
        // a later message closes it, and not at all where the first message is refused.
        EXPECT_EQ(answering.seen.opened, c.rule.said.front() == hello ? 1 : 0);
    }
}

TEST(NearbySessionRules, LookAroundFollowsTheIntroductionStepByStep) {
    // The session answers, so after the peer's vouch it vouches back, and after the peer's look it
    // shows its own and is introduced. `weWave` waves from the session once it is introduced.
    struct Case {
        RuleCase rule;
        bool weWave = false;
    };
    // The peer's wave alone does not make the pair mutual, so a nick after it still closes the
    // session with just the wave delivered. With `weWave` the same wave completes the pair, and
    // wave, nick and invite are all delivered.
    const Case cases[] = {
        {{"a second vouch", {vouch, vouch}, NearbyError::malformed, true, 0}},
        {{"a look before any vouch", {look}, NearbyError::malformed, true, 0}},
        {{"a second look", {vouch, look, look}, NearbyError::malformed, true, 0}},
        {{"a wave before the look", {vouch, wave}, NearbyError::malformed, true, 0}},
        {{"a hello", {helloFrom("Alice")}, NearbyError::notAllowed, true, 0}},
        {{"a treat", {vouch, look, treat}, NearbyError::notAllowed, true, 0}},
        {{"a delivery", {vouch, look, delivery}, NearbyError::notAllowed, true, 0}},
        {{"a nick before mutual waves", {vouch, look, wave, nick}, NearbyError::notAllowed, true, 1}},
        {{"an invite before mutual waves", {vouch, look, invite}, NearbyError::notAllowed, true, 0}},
        {{"nick and invite after mutual waves", {vouch, look, wave, nick, invite}, std::nullopt, false, 3},
         true},
        {{"a second nick", {vouch, look, wave, nick, nick}, NearbyError::notAllowed, true, 2}, true},
        {{"a second invite", {vouch, look, wave, invite, invite}, NearbyError::rateLimited, true, 2}, true},
        {{"a bye", {vouch, look, bye}, std::nullopt, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule.what);
        Answering answering(Answering::Kind::look);
        ASSERT_TRUE(answering.dial(Answering::Kind::look));
        // The answering side waits for the dialler's vouch.
        EXPECT_TRUE(answering.peer->heard().empty());
        // The session can wave only once it is introduced, so the vouch and look are said here
        // before expectRule takes over.
        if (c.weWave) {
            answering.say(vouch);
            answering.say(look);
            ASSERT_TRUE(answering.session->isOpen());
            // Not pumped here; the first message said by expectRule carries it across as well.
            ASSERT_TRUE(answering.session->send(wave));
            RuleCase rest = c.rule;
            // Drops the vouch and look already said, or they would count as a second introduction
            // and close the session. Vouch, look, wave, nick, nick becomes wave, nick, nick.
            rest.said.erase(rest.said.begin(), rest.said.begin() + 2);
            expectRule(answering, rest);
            continue;
        }
        expectRule(answering, c.rule);
    }
}

TEST(NearbySessionRules, LookAroundShowsAndStoresBothHalvesOfTheIntroduction) {
    Answering answering(Answering::Kind::look);
    ASSERT_TRUE(answering.dial(Answering::Kind::look));
    answering.say(vouch);
    const auto own = lookProfile("cat", "Pickle");
    EXPECT_EQ(answering.peer->heard(), std::vector{Message{Message::Vouch{own.credential}}});
    EXPECT_EQ(answering.session->peerCredential(), std::get<Message::Vouch>(vouch.value).credential);
    // The owner's default vetting gives the first byte of the peer's key as the weekly value.
    EXPECT_EQ(answering.session->peerWeekly(), Bytes{answering.peer->identity().publicKey[0]});
    // A vouch alone is half the introduction; the session opens with the look.
    EXPECT_FALSE(answering.session->isOpen());
    answering.say(look);
    // Each call to heard gives just what came since the last one, so the vouch checked above is
    // not in this list.
    EXPECT_EQ(answering.peer->heard(), std::vector{Message{Message::Look{own.look}}});
    EXPECT_EQ(answering.session->peerLook(), std::get<Message::Look>(look.value).look);
    EXPECT_TRUE(answering.session->isOpen());
    EXPECT_EQ(answering.seen.opened, 1);

    // The peer's wave completes the pair the session began, so the session's nick follows it.
    ASSERT_TRUE(answering.session->send(wave));
    answering.wire->pump();
    // The session's wave goes out alone: its nick is held back until the peer has waved too.
    EXPECT_EQ(answering.peer->heard(), std::vector{wave});
    answering.say(wave);
    EXPECT_EQ(answering.peer->heard(), std::vector{Message{Message::Nick{own.nick}}});
    answering.say(nick);
    EXPECT_EQ(answering.session->peerNick(), "Rex");
    EXPECT_TRUE(answering.session->isMutual());
}

TEST(NearbySessionRules, AStrangerTheOwnerDoesNotVouchForIsRefused) {
    const auto refusing = vouchingForAnyone();
    refusing->vets = [](const ed25519::PublicKey&, const NearbyLookCredential&) -> std::optional<Bytes> {
        return std::nullopt;
    };
    Answering answering(Answering::Kind::look, refusing);
    ASSERT_TRUE(answering.dial(Answering::Kind::look));
    answering.say(vouch);
    EXPECT_EQ(answering.session->closeReason(), NearbyError::notAllowed);
    // A credential is kept only once the owner has vouched for it, so a refused one leaves nothing
    // to read.
    EXPECT_EQ(answering.session->peerCredential(), std::nullopt);
}

TEST(NearbySessionRules, RefusedMessagesAreDroppedFiveTimesThenTheSessionCloses) {
    // Waves in one instant: the session's own bucket lets three through; with the owner's budget
    // it is not asked at all.
    struct Case {
        const char* what;
        // With no value the owner gets no budget and the session falls back on its own bucket;
        // otherwise this is the budget's answer to each question.
        std::optional<bool> budget;
        int waves;
        std::size_t delivered;
        std::optional<NearbyError> reason;
    };
    // With the session's own limit, three of nine waves pass and six are refused: five are dropped
    // and the sixth closes. A refusing budget reaches its sixth refusal at the sixth wave. An
    // allowing one lets all nine through, well past the three of the bucket.
    const Case cases[] = {
        {"own limit", std::nullopt, 9, 3, NearbyError::rateLimited},
        {"budget allowing", true, 9, 9, std::nullopt},
        {"budget refusing", false, 6, 0, NearbyError::rateLimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answering answering(Answering::Kind::room);
        std::vector<Bytes> asked;
        if (c.budget) {
            answering.owner->budget = [&asked, answer = *c.budget](std::span<const std::uint8_t> key) {
                // Copies the bytes, since a span only views them.
                asked.emplace_back(key.begin(), key.end());
                return answer;
            };
        }
        ASSERT_TRUE(answering.dial(Answering::Kind::room));
        answering.say(helloFrom("Alice"));
        for (int i = 0; i < c.waves; ++i) {
            // The sixth refusal is the one that closes.
            EXPECT_EQ(answering.session->state(), State::open) << i;
            answering.say(wave);
        }
        EXPECT_EQ(answering.seen.messages.size(), c.delivered);
        EXPECT_EQ(answering.session->state(), c.reason ? State::closed : State::open);
        EXPECT_EQ(answering.session->closeReason(), c.reason);
        if (c.budget) {
            // One question for each wave: the hello before them is not charged to the budget.
            EXPECT_EQ(asked.size(), std::size_t(c.waves));
            const auto& key = answering.peer->identity().publicKey;
            // The budget is asked under the peer's public key, so an owner can keep count for each
            // peer.
            EXPECT_EQ(asked.front(), Bytes(key.begin(), key.end()));
        }
    }
}

TEST(NearbySessionRules, TamperedReplayedAndBrokenFramesEndTheSession) {
    struct Case {
        const char* what;
        HandshakeTamper tamper;
        // Makes the frame sent after the hello; none to stop at the handshake.
        std::function<Bytes(HandPeer&)> frame;
        NearbyError reason;
    };
    // The first four cases fail in the handshake and the rest after the hello. A proper hello has
    // 66 bytes, so dropping one leaves 65. The replay case sends its frame once itself and returns
    // it, so the loop sends it a second time. Fifteen bytes are one short of the 16-byte tag, so
    // that frame cannot be opened, whereas the last case decrypts well and fails only as a
    // message.
    const Case cases[] = {
        {"a hello of another version", {.hello = [](Bytes& b) { b[0] = 1; }}, {}, NearbyError::wrongVersion},
        {"a hello of 65 bytes", {.hello = [](Bytes& b) { b.pop_back(); }}, {}, NearbyError::malformed},
        {"a hello whose room tag is off",
         {.hello = [](Bytes& b) { b.back() ^= 1; }},
         {},
         NearbyError::wrongRoom},
        {"a proof altered", {.proof = [](Bytes& b) { b[40] ^= 1; }}, {}, NearbyError::decryptFailed},
        {"a sealed message altered",
         {},
         [](HandPeer& peer) {
             Bytes frame = peer.seal(wave);
             frame[5] ^= 1;
             return frame;
         },
         NearbyError::decryptFailed},
        {"a sealed message replayed",
         {},
         [](HandPeer& peer) {
             Bytes frame = peer.seal(wave);
             peer.sendFrame(frame);
             return frame;
         },
         NearbyError::decryptFailed},
        {"a sealed message cut short",
         {},
         [](HandPeer&) { return Bytes(15, 0); },
         NearbyError::decryptFailed},
        {"a message that does not decode",
         {},
         [](HandPeer& peer) {
             return peer.sealPlain(Bytes{'{', '}'});
         },
         NearbyError::malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answering answering(Answering::Kind::room);
        // The result is not checked, since some of these dials are meant to fail; the session's
        // state below decides.
        answering.dial(Answering::Kind::room, c.tamper);
        if (c.frame) {
            ASSERT_EQ(answering.session->state(), State::open);
            answering.say(helloFrom("Alice"));
            EXPECT_EQ(answering.seen.opened, 1);
            // Sent as a raw frame and not through say, which would seal a message properly.
            answering.peer->sendFrame(c.frame(*answering.peer));
            answering.wire->pump();
        }
        EXPECT_EQ(answering.session->state(), State::closed);
        EXPECT_EQ(answering.session->closeReason(), c.reason);
        EXPECT_TRUE(answering.peer->end().closed());
    }
}

TEST(NearbySessionRules, AHeaderPastTheLimitClosesBeforeItsPayloadComes) {
    struct Case {
        Answering::Kind kind;
        std::size_t length;
        std::optional<NearbyError> reason;
    };
    // The limit depends on the kind of session. In look-around a frame is one padded message and
    // its tag, 1024 + 16 = 1040 bytes, so 1041 is already too many.
    const Case cases[] = {
        {Answering::Kind::room, 4097, NearbyError::tooLarge},
        {Answering::Kind::room, 4096, std::nullopt},
        {Answering::Kind::look, 1041, NearbyError::tooLarge},
        {Answering::Kind::look, 1040, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Answering answering(c.kind);
        // Sends the two length bytes, high byte first, and a single byte of payload. 4097 goes out
        // as 0x10, 0x01 and 1041 as 0x04, 0x11. With so little payload sent, a close can come only
        // from the header.
        answering.peer->sendBytes(Bytes{std::uint8_t(c.length >> 8), std::uint8_t(c.length & 0xFF), 0});
        answering.wire->pump();
        // There was no dial, so the limit holds even during the handshake. A length exactly at the
        // limit leaves the session waiting for the rest of the frame.
        EXPECT_EQ(answering.session->state(), c.reason ? State::closed : State::handshaking);
        EXPECT_EQ(answering.session->closeReason(), c.reason);
    }
}

TEST(NearbySessionRules, APeerMustIntroduceItselfWithinTheHandshakeTime) {
    for (const bool introduces : {false, true}) {
        SCOPED_TRACE(introduces);
        Answering answering(Answering::Kind::friends);
        ASSERT_TRUE(answering.dial(Answering::Kind::friends));
        // Stops one step short of the deadline, so a hello said now is still in time.
        answering.clock->advance(NearbySession::handshakeTimeout - 1);
        if (introduces) answering.say(helloFrom("Alice"));
        // Open in both runs, because this state needs the finished handshake and not the peer's
        // hello.
        EXPECT_EQ(answering.session->state(), State::open);
        // Reaches the deadline exactly. Without a hello the session closes with the reason
        // `closed`; with one the deadline no longer applies and it stays open.
        answering.clock->advance(1);
        EXPECT_EQ(answering.session->isOpen(), introduces);
        EXPECT_EQ(answering.session->closeReason(),
                  introduces ? std::nullopt : std::optional{NearbyError::closed});
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
