/*
 * Runs both ends of the handshake in memory and checks who is accepted, which error a refusal
 * gives and whether the two ciphers meet. The order of calls is fixed: the initiator's hello, the
 * responder's reply, the initiator's finish, which yields a proof, and the responder's finish,
 * which checks it. The first tests drive the whole run through one helper, the next ones stop
 * after the reply and alter what follows, and the last build the hello from its bytes, so that the
 * layout is tested and not just two ends of the same code agreeing with each other.
 */
#include "nearby/handshake/NearbyHandshake.hpp"

#include "core/crypto/Digest.hpp"
#include "nearby/wire/NearbyFrameReader.hpp"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace kobble::nearby::NearbyHandshake {
namespace KOBBLE_TEST_UNIT {

namespace ed25519 = core::ed25519;
namespace x25519 = core::crypto::x25519;
using NearbyPairing::Link;

// The middle of a 900-second slot.
const core::Date now = core::Date::fromSeconds(900.0 * 2'000'000 + 450);
const Allowed anyone = [](const ed25519::PublicKey&) { return true; };
const Allowed nobody = [](const ed25519::PublicKey&) { return false; };

// Equal numbers give equal keys: two sides that both have keyOf(7) are in the same room, and
// keyOf(8) is another one.
SymmetricKey keyOf(std::uint8_t byte) {
    SymmetricKey key{};
    key.fill(byte);
    return key;
}

// One direction of a connection: each message goes out framed and comes back through a reader.
class Pipe {
public:
    // The reader is kept between calls, so the proof follows the hello in one stream, and each
    // message must come out as exactly one frame. The value() calls throw if framing or reading
    // fails, which fails the test.
    Bytes carry(std::span<const std::uint8_t> message) {
        const auto frames = reader_.append(NearbyWire::frame(message).value()).value();
        EXPECT_EQ(frames.size(), 1u);
        return frames.at(0);
    }

private:
    NearbyFrameReader reader_{NearbyWire::maxFrame};
};

// The settings of one run for both ends. As it stands it is a friends dial with no link and no
// friends, equal clocks and an untouched hello, so a case names only what differs.
struct Dial {
    NearbyContext context = NearbyContext::friends();
    // What Alice has for the friend she dials. A friends dial without it still gets as far as
    // being refused, as notAllowed.
    std::optional<Link> link;
    // What the answering side can prove.
    std::optional<SymmetricKey> room;
    std::vector<Link> friends;
    // When set, the answering side refuses room and friends hellos; when not set, it refuses look
    // hellos. Both refusals are malformed.
    bool lookOnly = false;
    // The initiator is made with now, so another value here sets the two clocks apart.
    core::Date responderNow = now;
    // Applied to the hello on its way.
    std::function<void(Bytes&)> alterHello = [](Bytes&) {};
};

// What a full run leaves behind: the context the responder proved, and the peer key and cipher of
// each side.
struct Ends {
    NearbyContext context;
    Result initiator;
    Result responder;
};

// Members are initialised in the order they are declared, so the key pairs must stay above the
// links made from them. Each side makes its link from its own private key and the other's public
// key, and the two links carry the same pair key.
struct People {
    ed25519::KeyPair alice = ed25519::generate();
    ed25519::KeyPair bob = ed25519::generate();
    Link bobAtAlice = NearbyPairing::link(alice.privateKey, bob.publicKey).value();
    Link aliceAtBob = NearbyPairing::link(bob.privateKey, alice.publicKey).value();
};

// Alice dials Bob.
std::expected<Ends, NearbyError> handshake(const People& people, const Dial& dial) {
    // One pipe for each direction: Bob's carries the hello and the proof, Alice's the reply.
    Pipe toBob;
    Pipe toAlice;
    const auto initiator = Initiator::make(people.alice, dial.context, dial.link, now).value();
    auto responder = Responder::make(people.bob).value();
    Bytes hello = toBob.carry(initiator.hello());
    // The change comes after the frame is unpacked, so a hello of the wrong length still reaches
    // the responder, which has to refuse it itself.
    dial.alterHello(hello);
    const auto replied = responder.reply(hello, dial.room, dial.friends, dial.lookOnly, dial.responderNow);
    // The first side to refuse ends the run, and its error is the one a case compares.
    if (!replied) return std::unexpected(replied.error());
    const auto finished = initiator.finish(toAlice.carry(replied->reply), anyone);
    if (!finished) return std::unexpected(finished.error());
    const auto result = responder.finish(toBob.carry(finished->proof), anyone);
    if (!result) return std::unexpected(result.error());
    return Ends{.context = replied->context, .initiator = finished->result, .responder = *result};
}

TEST(NearbyHandshake, EachContextEndsWithProvenKeysAndCiphersThatMeet) {
    const People people;
    struct Case {
        const char* what;
        Dial dial;
        NearbyContext proved;
    };
    const Case cases[] = {
        {"room", {.context = NearbyContext::room(keyOf(7)), .room = keyOf(7)}, NearbyContext::room(keyOf(7))},
        {"friends",
         {.context = NearbyContext::friends(), .link = people.bobAtAlice, .friends = {people.aliceAtBob}},
         NearbyContext::friends()},
        {"look", {.context = NearbyContext::look(), .lookOnly = true}, NearbyContext::look()},
    };
    for (const Case& c : cases) {
        auto ends = handshake(people, c.dial);
        ASSERT_TRUE(ends) << c.what << " " << int(ends.error());
        EXPECT_EQ(ends->context, c.proved) << c.what;
        // In the room and look cases neither end was given the other's key, so these keys come out
        // of the handshake itself.
        EXPECT_EQ(ends->initiator.peerKey, people.bob.publicKey) << c.what;
        EXPECT_EQ(ends->responder.peerKey, people.alice.publicKey) << c.what;
        // Counter 0 went to the handshake; the first message of each side is counter 1.
        EXPECT_EQ(ends->initiator.cipher.sent(), 1u) << c.what;
        // Each direction is sealed at one end and opened at the other, so swapped keys or counters
        // out of step would fail here.
        const Bytes hi = {'h', 'i'};
        EXPECT_EQ(ends->responder.cipher.open(ends->initiator.cipher.seal(hi).value()).value(), hi) << c.what;
        EXPECT_EQ(ends->initiator.cipher.open(ends->responder.cipher.seal(hi).value()).value(), hi) << c.what;
    }
}

TEST(NearbyHandshake, RefusesAHelloItCannotProve) {
    const People people;
    // A link to a key that Bob does not hold, so the tag made with it matches none of his friends.
    const Link stranger = NearbyPairing::link(people.alice.privateKey, ed25519::generate().publicKey).value();
    // Overwrites one byte of the hello: offset 0 is the version and offset 1 the context code.
    const auto set = [](std::size_t at, std::uint8_t value) {
        return [=](Bytes& hello) { hello.at(at) = value; };
    };
    const Dial room = {.context = NearbyContext::room(keyOf(7)), .room = keyOf(7)};
    const Dial friends = {
        .context = NearbyContext::friends(), .link = people.bobAtAlice, .friends = {people.aliceAtBob}};
    // Takes the base dial by value and changes that copy, so no case affects another.
    const auto with = [](Dial dial, auto change) {
        change(dial);
        return dial;
    };
    struct Case {
        const char* what;
        Dial dial;
        NearbyError error;
    };
    // A hello is 66 bytes: version, context code, 32 of ephemeral key, 16 of nonce and 16 of tag.
    // One byte less or more gives the first two cases, and offset 65 is the last byte of the tag.
    // A hello of the wrong form is malformed, while a tag that does not match is wrongRoom for a
    // room and notAllowed for friends.
    const Case cases[] = {
        {"65 bytes", with(room, [](Dial& d) { d.alterHello = [](Bytes& h) { h.pop_back(); }; }),
         NearbyError::malformed},
        {"67 bytes", with(room, [](Dial& d) { d.alterHello = [](Bytes& h) { h.push_back(0); }; }),
         NearbyError::malformed},
        {"version 1", with(room, [&](Dial& d) { d.alterHello = set(0, 1); }), NearbyError::wrongVersion},
        {"context 0", with(room, [&](Dial& d) { d.alterHello = set(1, 0); }), NearbyError::malformed},
        {"context 4", with(room, [&](Dial& d) { d.alterHello = set(1, 4); }), NearbyError::malformed},
        {"look to a LAN responder",
         {.context = NearbyContext::look(), .room = keyOf(7)},
         NearbyError::malformed},
        {"room to a look responder", with(room, [](Dial& d) { d.lookOnly = true; }), NearbyError::malformed},
        {"friends to a look responder", with(friends, [](Dial& d) { d.lookOnly = true; }),
         NearbyError::malformed},
        {"room to no room", with(room, [](Dial& d) { d.room.reset(); }), NearbyError::wrongRoom},
        {"another room", with(room, [](Dial& d) { d.room = keyOf(8); }), NearbyError::wrongRoom},
        {"room tag altered", with(room, [](Dial& d) { d.alterHello = [](Bytes& h) { h.at(65) ^= 0x01; }; }),
         NearbyError::wrongRoom},
        {"a friend's tag for someone else", with(friends, [&](Dial& d) { d.link = stranger; }),
         NearbyError::notAllowed},
        {"no friends", with(friends, [](Dial& d) { d.friends.clear(); }), NearbyError::notAllowed},
        {"friends without a link", with(friends, [](Dial& d) { d.link.reset(); }), NearbyError::notAllowed},
    };
    for (const Case& c : cases) {
        const auto ends = handshake(people, c.dial);
        ASSERT_FALSE(ends) << c.what;
        EXPECT_EQ(ends.error(), c.error) << c.what;
    }
}

TEST(NearbyHandshake, AFriendsHelloHoldsForOneSlotEitherSide) {
    const People people;
    const Link other = NearbyPairing::link(people.bob.privateKey, ed25519::generate().publicKey).value();
    // The responder's clock moves by whole slots of 900 s from the middle of one, so it lands in
    // the middle of another. One slot away, 900 s, is accepted; two slots, 1800 s, are refused.
    for (const int slots : {-2, -1, 0, 1, 2}) {
        // Another friend listed after Alice does not hide her.
        const Dial dial = {.context = NearbyContext::friends(),
                           .link = people.bobAtAlice,
                           .friends = {people.aliceAtBob, other},
                           .responderNow = now.adding(900.0 * slots)};
        const auto ends = handshake(people, dial);
        EXPECT_EQ(ends.has_value(), std::abs(slots) <= 1) << slots;
        if (!ends) {
            EXPECT_EQ(ends.error(), NearbyError::notAllowed) << slots;
        }
    }
}

// Alice dials the room Bob is in, up to the reply Bob sends.
struct RoomRun {
    // These members are initialised from top to bottom, which is the order of the run: keys, both
    // ends, then the reply that needs them. Both ends stay alive, so a test can alter a message
    // and carry on from there.
    People people;
    Initiator initiator = Initiator::make(people.alice, NearbyContext::room(keyOf(7)), {}, now).value();
    Responder responder = Responder::make(people.bob).value();
    Bytes reply = responder.reply(initiator.hello(), keyOf(7), {}, false, now).value().reply;
};

TEST(NearbyHandshake, RefusesATamperedReply) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> alter;
        NearbyError error;
    };
    // A reply is 160 bytes: the ephemeral key at 0 to 31, the nonce at 32 to 47 and the sealed
    // identity from 48 on. A change to the key or the nonce also ends as decryptFailed, because
    // both are part of the transcript the keys are derived from.
    const Case cases[] = {
        {"159 bytes", [](Bytes& r) { r.pop_back(); }, NearbyError::malformed},
        {"a bit of the sealed identity", [](Bytes& r) { r[100] ^= 0x04; }, NearbyError::decryptFailed},
        {"a bit of the nonce", [](Bytes& r) { r[40] ^= 0x01; }, NearbyError::decryptFailed},
        {"a bit of the ephemeral key", [](Bytes& r) { r[5] ^= 0x10; }, NearbyError::decryptFailed},
        // Low-order keys agree on all zeros, which is refused.
        {"ephemeral u = 0", [](Bytes& r) { std::fill_n(r.begin(), 32, 0); }, NearbyError::malformed},
        {"ephemeral u = 1",
         [](Bytes& r) {
             std::fill_n(r.begin(), 32, 0);
             r[0] = 1;
         },
         NearbyError::malformed},
    };
    for (const Case& c : cases) {
        // A run of its own for each case, so that no alteration carries over to the next.
        RoomRun run;
        c.alter(run.reply);
        const auto finished = run.initiator.finish(run.reply, anyone);
        ASSERT_FALSE(finished) << c.what;
        EXPECT_EQ(finished.error(), c.error) << c.what;
    }
}

TEST(NearbyHandshake, RefusesATamperedOrReplayedProof) {
    // A complete run with people and ephemeral keys of its own. Its proof is well formed but
    // sealed under other keys.
    RoomRun earlier;
    const Bytes earlierProof = earlier.initiator.finish(earlier.reply, anyone).value().proof;
    RoomRun run;
    Bytes proof = run.initiator.finish(run.reply, anyone).value().proof;
    Bytes flipped = proof;
    flipped[20] ^= 0x01;
    struct Case {
        const char* what;
        Bytes proof;
        NearbyError error;
    };
    // A proof is 112 bytes: 32 of public key, 64 of signature and 16 added by sealing. A wrong
    // length is malformed, and a right length that does not open is decryptFailed.
    const Case cases[] = {
        {"111 bytes", Bytes(proof.begin(), proof.end() - 1), NearbyError::malformed},
        {"a flipped bit", flipped, NearbyError::decryptFailed},
        {"an earlier connection's proof", earlierProof, NearbyError::decryptFailed},
    };
    for (const Case& c : cases) {
        const auto result = run.responder.finish(c.proof, anyone);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what;
    }
    // The same responder has refused three proofs by now, so a refusal must leave it able to
    // accept the true one.
    EXPECT_TRUE(run.responder.finish(proof, anyone));

    // This responder has answered no hello, so it has no keys to open a proof with, even a good
    // one.
    const auto fresh = Responder::make(run.people.bob).value().finish(proof, anyone);
    ASSERT_FALSE(fresh);
    EXPECT_EQ(fresh.error(), NearbyError::malformed);
}

TEST(NearbyHandshake, AsksWhetherTheProvenKeyMayTalkLast) {
    RoomRun run;
    const auto refused = run.initiator.finish(run.reply, nobody);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), NearbyError::notAllowed);

    // The same reply is finished a second time, so the refusal above must leave the initiator as
    // it was.
    const Bytes proof = run.initiator.finish(run.reply, anyone).value().proof;
    // The proof is good, so notAllowed can come only from the predicate.
    const auto result = run.responder.finish(proof, nobody);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), NearbyError::notAllowed);
}

// An initiator built by hand from the wire layout, free to claim any identity and to use any
// ephemeral key.
struct HandBuilt {
    x25519::KeyPair ephemeral = x25519::generate().value();
    Nonce nonce{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    Bytes hello;

    // Puts the version at 0, the context code at 1, the ephemeral key at 2, the nonce at 34 and
    // the tag at 50. A real tag covers the ephemeral key and the nonce, which exist only once this
    // object does, so the tests pass an empty tag and write the real one at offset 50 afterwards.
    HandBuilt(std::uint8_t code, const Tag& tag) {
        hello = {NearbyWire::version, code};
        hello.insert(hello.end(), ephemeral.publicKey.begin(), ephemeral.publicKey.end());
        hello.insert(hello.end(), nonce.begin(), nonce.end());
        hello.insert(hello.end(), tag.begin(), tag.end());
    }

    // The label, the whole hello and the first 48 bytes of the reply, its ephemeral key and nonce.
    // The sealed rest stays out, since its key is derived from this transcript. The hello is taken
    // as it is now, so the final tag must be in place first, and the reply must have at least 48
    // bytes.
    Bytes transcript(std::span<const std::uint8_t> reply) const {
        Bytes bytes(NearbyWire::label.begin(), NearbyWire::label.end());
        bytes.insert(bytes.end(), hello.begin(), hello.end());
        bytes.insert(bytes.end(), reply.begin(), reply.begin() + 48);
        return bytes;
    }

    // The initiator's half of the key agreement: the shared secret, the transcript and the binding
    // key together give one key for each direction. For a friends hello the binding is the pair
    // key, so a different pair key gives different keys.
    Keys keysFor(std::span<const std::uint8_t> reply, const SymmetricKey& binding) const {
        const auto shared = x25519::agree(ephemeral.privateKey, reply.first(32)).value();
        return keys(shared, transcript(reply), binding).value();
    }
};

// The 96 bytes that each side seals: the public key, then a signature over the role letter and the
// SHA-256 of the transcript. The letter keeps the two apart, so a signature made for 'R' does not
// verify as one for 'I'.
Bytes signedBy(const ed25519::KeyPair& signer, char role, std::span<const std::uint8_t> transcript) {
    Bytes message = {std::uint8_t(role)};
    const auto digest = core::crypto::sha256(transcript);
    message.insert(message.end(), digest.begin(), digest.end());
    const auto signature = ed25519::sign(signer.privateKey, message);
    Bytes plain(signer.publicKey.begin(), signer.publicKey.end());
    plain.insert(plain.end(), signature.begin(), signature.end());
    return plain;
}

TEST(NearbyHandshake, FollowsTheWireLayoutAndHoldsAFriendToTheKeyItMatched) {
    const People people;
    const ed25519::KeyPair mallory = ed25519::generate();
    // Both rounds send a hello tagged as Alice's and differ only in who signs the proof.
    for (const auto* signer : {&people.alice, &mallory}) {
        // A hello that claims to come from Alice, with the pair key she shares with Bob.
        HandBuilt built(1, {});
        const Tag claimed = friendTag(people.aliceAtBob.key, people.alice.publicKey, people.bob.publicKey,
                                      timeSlot(now), built.ephemeral.publicKey, built.nonce);
        std::ranges::copy(claimed, built.hello.begin() + 50);
        auto responder = Responder::make(people.bob).value();
        const auto replied =
            responder.reply(built.hello, std::nullopt, std::vector{people.aliceAtBob}, false, now);
        ASSERT_TRUE(replied);
        ASSERT_EQ(replied->reply.size(), replySize);
        const Keys keys = built.keysFor(replied->reply, people.aliceAtBob.key);

        // The reply seals Bob's key and his signature over the transcript under the responder's key.
        const Bytes transcript = built.transcript(replied->reply);
        // The whole plaintext can be compared because Ed25519 is deterministic: the same key and
        // message give the same signature.
        EXPECT_EQ(NearbyCipher::open(std::span(replied->reply).subspan(48), keys.responder, 0).value(),
                  signedBy(people.bob, 'R', transcript));

        // Counter 0 serves for the reply and for the proof, which is sound only because each
        // direction has its own key.
        const Bytes proof = NearbyCipher::seal(signedBy(*signer, 'I', transcript), keys.initiator, 0).value();
        const auto result = responder.finish(proof, anyone);
        if (signer == &people.alice) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->peerKey, people.alice.publicKey);
        } else {
            // Mallory's signature is good, but the tag was Alice's.
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error(), NearbyError::notAllowed);
        }
    }
}

TEST(NearbyHandshake, RefusesALowOrderEphemeralKeyInTheHello) {
    const People people;
    for (const std::uint8_t u : {0, 1}) {
        HandBuilt built(2, {});
        x25519::PublicKey lowOrder{};
        lowOrder[0] = u;
        std::ranges::copy(lowOrder, built.hello.begin() + 2);
        // The tag is made over the low-order key, so the hello passes as one for this room and the
        // refusal must come from the key itself. With a tag that did not match, the error would be
        // wrongRoom.
        std::ranges::copy(roomTag(keyOf(7), lowOrder, built.nonce), built.hello.begin() + 50);
        auto responder = Responder::make(people.bob).value();
        const auto replied = responder.reply(built.hello, keyOf(7), {}, false, now);
        ASSERT_FALSE(replied) << int(u);
        EXPECT_EQ(replied.error(), NearbyError::malformed) << int(u);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby::NearbyHandshake
