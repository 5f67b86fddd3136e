// What another computer on the local network sends, read at each step of a connection: the bytes
// cut into frames (by readers of both limits, in pieces of a size its first byte chooses), read as a
// handshake hello by a responder in a room with one friend and as the reply an initiator awaits, and read by
// the message gate. A frame reader never gives a frame past its limit and, once it refused, refuses again; a
// reply never shows the responder's identity key; a message the gate accepts writes a form the gate reads
// back to the same message.

#include "nearby/messages/NearbyMessage.hpp"

#include "FuzzCheck.hpp"
#include "nearby/handshake/NearbyHandshake.hpp"
#include "nearby/wire/NearbyFrameReader.hpp"

#include <algorithm>

namespace {

using kobble::fuzz::require;
namespace core = kobble::core;
namespace nearby = kobble::nearby;

core::ed25519::KeyPair fixedPair(std::uint8_t fill) {
    core::ed25519::PrivateKey key{};
    key.fill(fill);
    return {key, *core::ed25519::publicKeyOf(key)};
}

// The seeds' room hellos are made with this room key.
nearby::SymmetricKey roomKey() {
    nearby::SymmetricKey key{};
    key.fill(7);
    return key;
}

void readFrames(std::span<const std::uint8_t> bytes, std::size_t limit) {
    nearby::NearbyFrameReader reader(limit);
    // The first byte chooses the size of the pieces the rest arrives in.
    const std::size_t piece = bytes.empty() ? 1 : std::size_t(bytes.front() % 64) + 1;
    bool refused = false;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const auto frames = reader.append(bytes.subspan(at, std::min(piece, bytes.size() - at)));
        require(!refused || !frames, "a frame reader reads again after it refused");
        refused = !frames;
        if (!frames) continue;
        for (const auto& frame : *frames)
            require(frame.size() <= reader.limit(), "a frame past the reader's limit");
        require(reader.buffered() <= reader.limit() + 2 + piece, "a frame reader holding more than a frame");
    }
}

void answerHello(std::span<const std::uint8_t> hello) {
    static const auto bob = fixedPair(2);
    static const auto alice = fixedPair(3);
    static const auto friends = std::vector{*nearby::NearbyPairing::link(bob.privateKey, alice.publicKey)};
    const auto now = core::Date::fromSeconds(1'800'000'000);
    for (const bool lookOnly : {false, true}) {
        auto responder = nearby::NearbyHandshake::Responder::make(bob);
        require(responder.has_value(), "no responder");
        const auto replied = responder->reply(hello, roomKey(), friends, lookOnly, now);
        if (!replied) continue;
        require(replied->reply.size() == nearby::NearbyHandshake::replySize, "a reply of the wrong size");
        require(replied->context.isLook() == lookOnly, "a look-only responder proved another context");
        // Identity keys travel sealed only.
        require(std::ranges::search(replied->reply, bob.publicKey).empty(),
                "the responder's key in the clear");
    }
}

void finishWithReply(std::span<const std::uint8_t> reply) {
    static const auto alice = fixedPair(3);
    const auto initiator = nearby::NearbyHandshake::Initiator::make(
        alice, nearby::NearbyContext::room(roomKey()), std::nullopt, core::Date::fromSeconds(0));
    require(initiator.has_value(), "no initiator");
    // The reply's seal is under keys from this initiator's fresh key: no input can open it.
    require(!initiator->finish(reply, [](const auto&) { return true; }), "a reply forged without the keys");
}

void readMessage(std::span<const std::uint8_t> bytes) {
    const auto message = nearby::NearbyMessage::decode(bytes);
    if (!message) return;
    const auto written = message->encoded();
    // Escaping every "/" may take an accepted message past its size.
    if (!written) {
        require(written.error() == nearby::NearbyError::tooLarge,
                "an accepted message that cannot be written");
        return;
    }
    require(nearby::NearbyMessage::decode(*written) == *message,
            "a written message that reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    readFrames(bytes, nearby::NearbyWire::maxFrame);
    readFrames(bytes, 1040);
    answerHello(bytes);
    finishWithReply(bytes);
    readMessage(bytes);
    return 0;
}
