/*
 * Runs two real sessions against each other over a wire in memory and checks what look-around lets
 * strangers learn and send. The fixture connects both ends, starts the sessions and pumps the
 * wire, so a test begins with the introduction already done. From there a test sends through one
 * session, pumps, and reads the result from the other session or from what its owner has seen. The
 * last test needs no session and checks the padding functions alone.
 */
#include "nearby/session/NearbySession.hpp"
#include "nearby/session/fixtures/MemoryWire.hpp"
#include "nearby/session/fixtures/SessionValues.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;
using Message = NearbyMessage;
namespace ed25519 = core::ed25519;

const Message wave{Message::Wave{}};
const Message invite{Message::Invite{"ABC123"}};

// Two strangers in look-around: Alice dials Bob.
struct Strangers {
    // Shared by both sessions and moved on by hand, so limits that depend on time give the same
    // result in each run.
    std::shared_ptr<ManualNearbyClock> clock = std::make_shared<ManualNearbyClock>(sessionStart);
    std::shared_ptr<MemoryWire> wire = std::make_shared<MemoryWire>();
    ed25519::KeyPair alice = ed25519::generate();
    ed25519::KeyPair bob = ed25519::generate();
    NearbyLookProfile aliceShows = lookProfile("cat", "Pickle");
    NearbyLookProfile bobShows = lookProfile("dog", "Rex");
    // Keys in the order they were vetted, whichever owner was asked. It is declared before the
    // owners because their callbacks write to it.
    std::vector<ed25519::PublicKey> vetted;
    std::shared_ptr<NearbySession> dialler;
    std::shared_ptr<NearbySession> answer;
    Seen dialled;
    Seen answered;
    std::shared_ptr<Owner> aliceOwner = vetting();
    std::shared_ptr<Owner> bobOwner = vetting();

    // Takes the pair all the way to open sessions. The owners are watched before the pump, since
    // the sessions open during it and `opened` would otherwise miss that.
    Strangers() {
        auto [aliceEnd, bobEnd] = MemoryWire::connect(wire);
        watch(*aliceOwner, dialled);
        watch(*bobOwner, answered);
        // The look-around sessions serve look-around alone, as their profiles make them.
        dialler = NearbySession::make(std::move(aliceEnd), alice,
                                      NearbySession::Role::initiator(NearbyContext::look()), aliceOwner,
                                      aliceShows, clock);
        answer = NearbySession::make(std::move(bobEnd), bob, NearbySession::Role::responder(), bobOwner,
                                     bobShows, clock);
        answer->start();
        dialler->start();
        wire->pump();
    }
    // The vetting callbacks hold `this`, so a copy would share owners that still write into the
    // first object's `vetted`.
    Strangers(const Strangers&) = delete;

    // Vouching for anyone, as the strangers' keys are noted in `vetted`.
    std::shared_ptr<Owner> vetting() {
        auto owner = vouchingForAnyone();
        owner->vets = [this](const ed25519::PublicKey& key, const NearbyLookCredential&) {
            vetted.push_back(key);
            // The first byte of the key stands as the weekly value, so a test can tell from
            // peerWeekly whose key was vetted.
            return std::optional{Bytes{key[0]}};
        };
        return owner;
    }
};

TEST(NearbySessionLook, StrangersVouchShowTheirLooksAndOpen) {
    Strangers meet;
    ASSERT_TRUE(meet.dialler->isOpen());
    ASSERT_TRUE(meet.answer->isOpen());
    EXPECT_EQ(meet.dialler->context(), NearbyContext::look());
    // Alice's key comes first: the dialler vouches first, so Bob's owner is asked about her before
    // hers is asked about him.
    EXPECT_EQ(meet.vetted, (std::vector{meet.alice.publicKey, meet.bob.publicKey}));
    EXPECT_EQ(meet.dialler->peerLook(), meet.bobShows.look);
    EXPECT_EQ(meet.answer->peerLook(), meet.aliceShows.look);
    EXPECT_EQ(meet.dialler->peerCredential(), meet.bobShows.credential);
    EXPECT_EQ(meet.answer->peerCredential(), meet.aliceShows.credential);
    EXPECT_EQ(meet.dialler->peerWeekly(), Bytes{meet.bob.publicKey[0]});
    EXPECT_EQ(meet.dialled.opened, 1);
    EXPECT_EQ(meet.answered.opened, 1);
    EXPECT_EQ(meet.dialler->peerName(), std::nullopt);

    // Past the handshake's hello, reply and proof every frame is one padded message and its tag.
    const auto& fromAlice = meet.wire->sent[0];
    const auto& fromBob = meet.wire->sent[1];
    // Alice sends hello, proof, vouch and look, and Bob sends reply, vouch and look. The vouch and
    // look frames measure 2 + 1024 + 16 = 1042 bytes each, so their size tells nothing about what
    // is inside.
    ASSERT_EQ(fromAlice.size(), 4u);
    ASSERT_EQ(fromBob.size(), 3u);
    for (const auto* frame : {&fromAlice[2], &fromAlice[3], &fromBob[1], &fromBob[2]})
        EXPECT_EQ(frame->size(), 2 + NearbySession::paddedSize + 16);
}

TEST(NearbySessionLook, MutualWavesRevealNicksAndAllowOneInviteEachWay) {
    Strangers meet;
    // This refusal does not use up the one invite: the same invite goes out below once both have
    // waved.
    EXPECT_EQ(meet.dialler->send(invite), std::unexpected(NearbyError::notAllowed));
    ASSERT_TRUE(meet.dialler->send(wave));
    meet.wire->pump();
    EXPECT_EQ(meet.answered.messages, std::vector{wave});
    // A wave from one side alone reveals no nick to either.
    EXPECT_EQ(meet.dialler->peerNick(), std::nullopt);

    // Bob's wave completes the pair: his nick follows it, and Alice's answers the wave.
    ASSERT_TRUE(meet.answer->send(wave));
    meet.wire->pump();
    EXPECT_TRUE(meet.dialler->isMutual());
    EXPECT_TRUE(meet.answer->isMutual());
    EXPECT_EQ(meet.dialler->peerNick(), "Rex");
    EXPECT_EQ(meet.answer->peerNick(), "Pickle");
    // The nick is also delivered to the owner as a message, after the wave that led to it.
    EXPECT_EQ(meet.dialled.messages, (std::vector{wave, Message{Message::Nick{"Rex"}}}));

    ASSERT_TRUE(meet.dialler->send(invite));
    // The second invite is refused on the sending side, so nothing goes out and both sessions stay
    // open.
    EXPECT_EQ(meet.dialler->send(invite), std::unexpected(NearbyError::rateLimited));
    meet.wire->pump();
    EXPECT_EQ(meet.answered.messages.back(), invite);
    EXPECT_TRUE(meet.dialler->isOpen());
    EXPECT_TRUE(meet.answer->isOpen());

    // Only waves, invites and byes go out in look-around.
    for (const Message& refused :
         {Message{Message::Treat{}}, Message{Message::Preset{NearbyPreset::hi}},
          Message{Message::Nick{"Pickle"}}, Message{Message::Look{meet.aliceShows.look}}})
        EXPECT_EQ(meet.dialler->send(refused), std::unexpected(NearbyError::notAllowed));
}

TEST(NearbySessionLook, AnInviteTheLimitRefusesIsStillTheOneInvite) {
    Strangers meet;
    ASSERT_TRUE(meet.dialler->send(wave));
    ASSERT_TRUE(meet.answer->send(wave));
    meet.wire->pump();
    ASSERT_TRUE(meet.dialler->isMutual());
    // Two sends at once use up the look-around burst.
    ASSERT_TRUE(meet.dialler->send(wave));
    EXPECT_EQ(meet.dialler->send(invite), std::unexpected(NearbyError::rateLimited));
    meet.clock->advance(60);
    // Time does not bring the invite back, because the attempt that the limit turned down was
    // already counted. Each side has its own count, so Bob can still send his.
    EXPECT_EQ(meet.dialler->send(invite), std::unexpected(NearbyError::rateLimited));
    EXPECT_TRUE(meet.answer->send(invite));
}

TEST(NearbySessionLook, PaddingHidesTheLengthAndRefusesAnythingElse) {
    // The first two bytes hold the length, high byte first, which leaves 1024 - 2 = 1022 for the
    // body. Here 0x03FE is 3 * 256 + 254 = 1022.
    const auto padded = NearbySession::pad(Bytes(1022, 7));
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->size(), 1024u);
    EXPECT_EQ((*padded)[0], 0x03);
    EXPECT_EQ((*padded)[1], 0xFE);
    EXPECT_EQ(NearbySession::unpad(*padded), Bytes(1022, 7));
    EXPECT_EQ(NearbySession::pad(Bytes(1023, 7)), std::unexpected(NearbyError::tooLarge));
    // An empty body is valid: a length of zero and zero filler make 1024 zero bytes, and those
    // read back as an empty body, not as an error.
    EXPECT_EQ(NearbySession::pad({}), Bytes(1024, 0));
    EXPECT_EQ(NearbySession::unpad(Bytes(1024, 0)), Bytes{});

    const Bytes body{'h', 'i'};
    // Becomes 0, 2, 'h', 'i' and then 1020 zero bytes.
    const Bytes good = NearbySession::pad(body).value();
    struct Case {
        const char* what;
        std::function<void(Bytes&)> alter;
        std::optional<NearbyError> error;
    };
    // A length of 0x03FF, or 1023, is one more than the body can hold and gives tooLarge, while a
    // wrong total size or filler that is not zero gives malformed. The last byte lies well past
    // the two-byte body, so setting it touches filler alone.
    const Case cases[] = {
        {"as padded", [](Bytes&) {}, std::nullopt},
        {"one byte short", [](Bytes& b) { b.pop_back(); }, NearbyError::malformed},
        {"one byte over", [](Bytes& b) { b.push_back(0); }, NearbyError::malformed},
        {"a length of 1023", [](Bytes& b) { b[0] = 0x03, b[1] = 0xFF; }, NearbyError::tooLarge},
        {"a filler byte set", [](Bytes& b) { b.back() = 1; }, NearbyError::malformed},
    };
    for (const Case& c : cases) {
        // Each case alters its own copy, so no change carries over to the next.
        Bytes bytes = good;
        c.alter(bytes);
        const auto read = NearbySession::unpad(bytes);
        if (c.error) {
            EXPECT_EQ(read, std::unexpected(*c.error)) << c.what;
        } else {
            ASSERT_TRUE(read) << c.what;
        }
    }
    EXPECT_EQ(NearbySession::unpad(good), body);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
