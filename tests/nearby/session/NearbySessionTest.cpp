/*
 * Runs two real sessions against each other over an in-memory wire and checks how they open,
 * exchange messages, limit sending and close. Pair builds both ends on one manual clock. Nothing
 * sent is delivered until wire->pump(), and time stands still until clock->advance(), so a test
 * can act at an exact point between two steps. The owners' callbacks fill a record for each side,
 * which is compared with the state the sessions report themselves. The usual order is connect,
 * start both sides, pump, then act and pump again.
 */
#include "nearby/session/NearbySession.hpp"

#include "nearby/session/fixtures/MemoryWire.hpp"
#include "nearby/session/fixtures/SessionValues.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;
using Message = NearbyMessage;
using State = NearbySession::State;
namespace ed25519 = core::ed25519;

// Alice dials Bob over one in-memory connection; both run real sessions on one clock.
struct Pair {
    // Shared by both sessions, so one advance() moves the send limits and handshake timers of both
    // sides together.
    std::shared_ptr<ManualNearbyClock> clock = std::make_shared<ManualNearbyClock>(sessionStart);
    std::shared_ptr<MemoryWire> wire = std::make_shared<MemoryWire>();
    ed25519::KeyPair alice = ed25519::generate();
    ed25519::KeyPair bob = ed25519::generate();
    // Both sessions are null until connect() runs. A test may reset() one of them to let it go
    // without closing it.
    std::shared_ptr<NearbySession> dialler;
    std::shared_ptr<NearbySession> answer;
    Seen dialled;
    Seen answered;
    // Whom each session asks and tells, watched into the records above.
    std::shared_ptr<Owner> aliceOwner;
    // Kept here as well as in the session, so that a test can set a hook such as bobOwner->then
    // after the pair has opened.
    std::shared_ptr<Owner> bobOwner;

    enum class Kind { room, friends };

    // Not connected yet.
    Pair() = default;
    explicit Pair(Kind kind) {
        if (kind == Kind::room) {
            // The same key value is used for the dialler's role and for both owners, which puts
            // the two sides in one room.
            connect(NearbySession::Role::initiator(NearbyContext::room(roomKey(7))), inRoom(roomKey(7)),
                    inRoom(roomKey(7)));
            return;
        }
        // Each side makes its link from its own private key and the other's public key, so one
        // friendship has two values. Alice's goes into her role as well as to her owner, because a
        // friends dial without a link is refused.
        const auto bobAtAlice = NearbyPairing::link(alice.privateKey, bob.publicKey).value();
        const auto aliceAtBob = NearbyPairing::link(bob.privateKey, alice.publicKey).value();
        connect(NearbySession::Role::initiator(NearbyContext::friends(), bobAtAlice), withFriend(bobAtAlice),
                withFriend(aliceAtBob));
    }
    // The callbacks hold the pair's own records.
    Pair(const Pair&) = delete;

    // Makes both sessions but starts neither, so a test can start one side alone or close before
    // the first pump. The owners are watched before the sessions exist, so no callback can go
    // unrecorded.
    void connect(NearbySession::Role role, std::shared_ptr<Owner> aliceOwns, std::shared_ptr<Owner> bobOwns) {
        aliceOwner = std::move(aliceOwns);
        bobOwner = std::move(bobOwns);
        watch(*aliceOwner, dialled);
        watch(*bobOwner, answered);
        // The first end goes to the dialler, which is why wire->sent[0] holds what Alice sends.
        auto [aliceEnd, bobEnd] = MemoryWire::connect(wire);
        dialler =
            NearbySession::make(std::move(aliceEnd), alice, std::move(role), aliceOwner, helloFrom("Alice"), clock);
        // The responder is given no context. It learns which one applies from the dialler's
        // handshake, and the tests read it back through context().
        answer = NearbySession::make(std::move(bobEnd), bob, NearbySession::Role::responder(), bobOwner,
                                     helloFrom("Bob"), clock);
    }
    // One pump carries the whole handshake, replies included, so both sides must be open when it
    // returns. The ASSERT macros return only from open() itself: after a failed opening the
    // calling test still runs on, with the failure recorded.
    void open() {
        answer->start();
        dialler->start();
        wire->pump();
        ASSERT_TRUE(dialler->isOpen());
        ASSERT_TRUE(answer->isOpen());
    }
};

TEST(NearbySession, RoomsAndFriendsOpenBothSidesAndCarryMessagesBothWays) {
    struct Case {
        const char* what;
        Pair::Kind kind;
        NearbyContext context;
    };
    const Case cases[] = {{"room", Pair::Kind::room, NearbyContext::room(roomKey(7))},
                          {"friends", Pair::Kind::friends, NearbyContext::friends()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair(c.kind);
        pair.open();
        EXPECT_EQ(pair.dialler->peerKey(), pair.bob.publicKey);
        EXPECT_EQ(pair.answer->peerKey(), pair.alice.publicKey);
        EXPECT_EQ(pair.dialler->context(), c.context);
        EXPECT_EQ(pair.answer->context(), c.context);
        EXPECT_EQ(pair.dialler->peerName(), "Bob");
        EXPECT_EQ(pair.answer->peerName(), "Alice");
        EXPECT_EQ(pair.answer->peerPet(), std::get<Message::Hello>(helloFrom("Alice").value).pet);
        // Each owner must hear of the opening exactly once; a repeated callback would make this 2.
        EXPECT_EQ(pair.dialled.opened, 1);
        EXPECT_EQ(pair.answered.opened, 1);

        const Message preset{Message::Preset{NearbyPreset::thanks}};
        ASSERT_TRUE(pair.dialler->send(preset));
        ASSERT_TRUE(pair.answer->send(Message{Message::Wave{}}));
        ASSERT_TRUE(pair.answer->send(Message{Message::Invite{"ABC123"}}));
        pair.wire->pump();
        // The whole record is compared, so a hello handed to the owner as an ordinary message
        // would fail here, as would Bob's two messages arriving in the wrong order.
        EXPECT_EQ(pair.answered.messages, std::vector{preset});
        EXPECT_EQ(pair.dialled.messages,
                  (std::vector{Message{Message::Wave{}}, Message{Message::Invite{"ABC123"}}}));
        EXPECT_EQ(pair.dialler->state(), State::open);
        EXPECT_EQ(pair.answer->state(), State::open);
    }
}

// Tries each message in both contexts, where nullopt means that sending is allowed. A note passes
// among friends and is refused in a room, a treat passes in both, and a hello, nick or look is
// refused in both even though the session is open.
TEST(NearbySession, SendsOnlyWhatTheContextAllows) {
    struct Case {
        Message message;
        std::optional<NearbyError> inRoom;
        std::optional<NearbyError> amongFriends;
    };
    const Case cases[] = {
        {{Message::Note{"See you at noon"}}, NearbyError::notAllowed, std::nullopt},
        {{Message::Delivery{R"({"v":1})"}}, NearbyError::notAllowed, std::nullopt},
        {{Message::Treat{}}, std::nullopt, std::nullopt},
        {helloFrom("Alice"), NearbyError::notAllowed, NearbyError::notAllowed},
        {{Message::Nick{"Pickle"}}, NearbyError::notAllowed, NearbyError::notAllowed},
        {{Message::Look{NearbyLook::make("dog", "dog.black", {}).value()}},
         NearbyError::notAllowed,
         NearbyError::notAllowed},
    };
    for (const Case& c : cases) {
        for (const bool friends : {false, true}) {
            // A new pair for each try keeps the send limit and the records of one case out of the
            // next.
            Pair pair(friends ? Pair::Kind::friends : Pair::Kind::room);
            pair.open();
            // Taken after opening, so the handshake frames are already counted. A refused send
            // must leave this number as it was, which shows that nothing reached the wire.
            const std::size_t before = pair.wire->sent[0].size();
            const auto sent = pair.dialler->send(c.message);
            pair.wire->pump();
            const auto expected = friends ? c.amongFriends : c.inRoom;
            if (expected) {
                EXPECT_EQ(sent, std::unexpected(*expected)) << friends;
                EXPECT_EQ(pair.wire->sent[0].size(), before) << friends;
                EXPECT_TRUE(pair.answered.messages.empty()) << friends;
            } else {
                EXPECT_TRUE(sent) << friends;
                EXPECT_EQ(pair.answered.messages, std::vector{c.message}) << friends;
            }
            // A refusal is only an answer to the caller: neither side closes because of it.
            EXPECT_TRUE(pair.dialler->isOpen());
            EXPECT_TRUE(pair.answer->isOpen());
        }
    }
}

TEST(NearbySession, TheOutgoingLimitRefusesWithoutClosingAndByeStillGoesOut) {
    Pair pair(Pair::Kind::room);
    pair.open();
    const Message wave{Message::Wave{}};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pair.dialler->send(wave)) << i;
    // Three waves use up the allowance while the clock stands still, so the fourth is refused.
    EXPECT_EQ(pair.dialler->send(wave), std::unexpected(NearbyError::rateLimited));
    EXPECT_TRUE(pair.dialler->isOpen());
    // Delivered before the clock moves, so the answerer counts all three against its own limit at
    // the time they were sent.
    pair.wire->pump();
    // A token comes back every ten seconds, on each side.
    pair.clock->advance(10);
    EXPECT_TRUE(pair.dialler->send(wave));

    // A bye is never limited, and does not close the side that sent it: the peer closes.
    EXPECT_TRUE(pair.dialler->send(Message{Message::Bye{}}));
    EXPECT_TRUE(pair.dialler->isOpen());
    pair.wire->pump();
    // Three waves before the wait and one after it make four. The refused wave never left, and the
    // bye is not recorded as a message.
    EXPECT_EQ(pair.answered.messages.size(), 4u);
    EXPECT_EQ(pair.answer->state(), State::closed);
    EXPECT_EQ(pair.answer->closeReason(), std::nullopt);
    // Its closing ends the stream, which closes the dialler in order too.
    EXPECT_EQ(pair.dialler->state(), State::closed);
    EXPECT_EQ(pair.dialler->closeReason(), std::nullopt);
    EXPECT_EQ(pair.dialled.closed, 1);
    EXPECT_EQ(pair.answered.closed, 1);
    // The one token that came back is already spent, so getting closed here and not rateLimited
    // shows that the state is checked before the limit.
    EXPECT_EQ(pair.dialler->send(wave), std::unexpected(NearbyError::closed));
}

TEST(NearbySession, ClosingSaysByeOnlyOnceIntroducedAndRunsOnce) {
    // Introduced: the owner's close says bye first, and the peer closes in order.
    Pair open(Pair::Kind::room);
    open.open();
    open.dialler->close(std::nullopt, true);
    // The first close decides. This second one neither replaces the empty reason with malformed
    // nor calls the owner again.
    open.dialler->close(NearbyError::malformed, true);
    EXPECT_EQ(open.dialler->closeReason(), std::nullopt);
    // Already 1 before the pump: the closing side tells its owner without waiting for the peer.
    EXPECT_EQ(open.dialled.closed, 1);
    open.wire->pump();
    EXPECT_EQ(open.answer->state(), State::closed);
    EXPECT_EQ(open.answer->closeReason(), std::nullopt);
    EXPECT_EQ(open.answered.closed, 1);

    // Not yet introduced: nothing is sealed, so only the hello went out.
    Pair early(Pair::Kind::room);
    early.answer->start();
    early.dialler->start();
    early.dialler->close(std::nullopt, true);
    EXPECT_EQ(early.wire->sent[0].size(), 1u);
    early.wire->pump();
    EXPECT_EQ(early.answer->state(), State::closed);
    // The answerer sees a hello and then the end of the stream, so it closes without its owner
    // ever hearing that it opened.
    EXPECT_EQ(early.answered.opened, 0);
}

TEST(NearbySession, APeerThatGoesAwayClosesTheSessionInOrder) {
    Pair pair(Pair::Kind::friends);
    pair.open();
    pair.answer.reset(); // released without closing: its channel simply ends
    // An entry without bytes is the end of the stream, and 0 addresses the dialler's end. It is
    // queued by hand so that the dialler sees its peer leave without a bye.
    pair.wire->queue.push_back({0, std::nullopt});
    pair.wire->pump();
    EXPECT_EQ(pair.dialler->state(), State::closed);
    EXPECT_EQ(pair.dialler->closeReason(), std::nullopt);
    EXPECT_EQ(pair.dialled.closed, 1);
}

// Alice's policy admits Bob both times, while Bob's admits Alice in the first round and refuses
// her in the second. Both policies write down what they were asked.
TEST(NearbySession, EachSideAsksItsPolicyAboutThePeersKeyInTheProvedContext) {
    for (const bool bobAdmitsAlice : {true, false}) {
        SCOPED_TRACE(bobAdmitsAlice);
        Pair pair;
        std::vector<std::pair<ed25519::PublicKey, NearbyContext>> askedByAlice;
        std::vector<std::pair<ed25519::PublicKey, NearbyContext>> askedByBob;
        const auto alicePolicy = inRoom(roomKey(7));
        // The hook is set before connect(), so the first question is already recorded.
        alicePolicy->admits = [&askedByAlice](const ed25519::PublicKey& key, const NearbyContext& context) {
            askedByAlice.emplace_back(key, context);
            return true;
        };
        const auto bobPolicy = inRoom(roomKey(7));
        bobPolicy->admits = [&askedByBob, bobAdmitsAlice](const ed25519::PublicKey& key,
                                                          const NearbyContext& context) {
            askedByBob.emplace_back(key, context);
            return bobAdmitsAlice;
        };
        pair.connect(NearbySession::Role::initiator(NearbyContext::room(roomKey(7))), alicePolicy, bobPolicy);
        pair.answer->start();
        pair.dialler->start();
        pair.wire->pump();
        const NearbyContext room = NearbyContext::room(roomKey(7));
        // A list of one entry means that each side asked exactly once, about the other's public
        // key and with the room as context.
        EXPECT_EQ(askedByAlice, (std::vector{std::pair{pair.bob.publicKey, room}}));
        EXPECT_EQ(askedByBob, (std::vector{std::pair{pair.alice.publicKey, room}}));
        EXPECT_EQ(pair.answer->isOpen(), bobAdmitsAlice);
        EXPECT_EQ(pair.answer->closeReason(),
                  bobAdmitsAlice ? std::nullopt : std::optional{NearbyError::notAllowed});
        // Refused, Bob ends the stream under Alice, who had already sent her hello.
        EXPECT_EQ(pair.dialler->isOpen(), bobAdmitsAlice);
        EXPECT_EQ(pair.dialled.closed, bobAdmitsAlice ? 0 : 1);
    }
}

TEST(NearbySession, AFriendsDialWithoutALinkClosesAtOnce) {
    Pair pair;
    pair.connect(NearbySession::Role::initiator(NearbyContext::friends()), noOne(), noOne());
    // No pump follows, because the dialler must already be closed when start() returns.
    pair.dialler->start();
    EXPECT_EQ(pair.dialler->state(), State::closed);
    EXPECT_EQ(pair.dialler->closeReason(), NearbyError::notAllowed);
    EXPECT_EQ(pair.dialled.closed, 1);
    EXPECT_TRUE(pair.wire->sent[0].empty());
    // No handshake timer is left behind on the clock for a session that has already ended.
    EXPECT_EQ(pair.clock->pending(), 0u);
}

TEST(NearbySession, TheHandshakeTimerEndsOnlyUnfinishedSessions) {
    // Bob never starts, so Alice's hello goes unanswered.
    Pair silent(Pair::Kind::room);
    silent.dialler->start();
    silent.wire->pump();
    // Stops a tenth of a second short of the limit, then adds that tenth, so the session must last
    // up to the timeout and no longer.
    silent.clock->advance(NearbySession::handshakeTimeout - 0.1);
    EXPECT_EQ(silent.dialler->state(), State::handshaking);
    silent.clock->advance(0.1);
    EXPECT_EQ(silent.dialler->state(), State::closed);
    // A timeout leaves a reason, unlike a bye or an ended stream, which close the session with
    // none.
    EXPECT_EQ(silent.dialler->closeReason(), NearbyError::closed);

    Pair done(Pair::Kind::room);
    done.open();
    // Twice the timeout goes by on an open pair, so the timer must have no effect once the
    // handshake is done.
    done.clock->advance(NearbySession::handshakeTimeout * 2);
    EXPECT_TRUE(done.dialler->isOpen());
    EXPECT_TRUE(done.answer->isOpen());

    // The timer holds the session weakly: one released before it fires is left alone.
    Pair released(Pair::Kind::room);
    released.dialler->start();
    // Dropped without close(). The owner is told of no closing, neither at the release nor when
    // the timer's moment comes.
    released.dialler.reset();
    released.clock->advance(NearbySession::handshakeTimeout);
    EXPECT_EQ(released.dialled.closed, 0);
}

TEST(NearbySession, AnOwnerMayCloseAndReleaseItFromACallback) {
    Pair pair(Pair::Kind::room);
    pair.open();
    // Runs while the session is still handling the message. The reset drops the pair's own
    // reference in the middle of that call, so the session must stay alive by other means until
    // the callback has returned.
    pair.bobOwner->then = [&pair](NearbySession& session, const Message&) {
        session.close(NearbyError::notAllowed, true);
        pair.answer.reset();
    };
    ASSERT_TRUE(pair.dialler->send(Message{Message::Wave{}}));
    ASSERT_TRUE(pair.dialler->send(Message{Message::Treat{}}));
    // Both frames in one read: the second is not handled once the first closed the session.
    ASSERT_EQ(pair.wire->queue.size(), 2u);
    Bytes& first = *pair.wire->queue.front().bytes;
    const Bytes& second = *pair.wire->queue.back().bytes;
    first.insert(first.end(), second.begin(), second.end());
    // Removed only now because second refers into this entry, and its bytes had to be copied
    // first.
    pair.wire->queue.pop_back();
    pair.wire->pump();
    EXPECT_EQ(pair.answered.messages, std::vector{Message{Message::Wave{}}});
    EXPECT_EQ(pair.answered.closed, 1);
    // Alice did nothing to close: Bob's closing ended the stream under her.
    EXPECT_EQ(pair.dialler->state(), State::closed);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
