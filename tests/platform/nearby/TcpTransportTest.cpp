/*
 * Exercises TcpTransport and its channels over real loopback sockets, from dialling and accepting
 * to closing, failure and a full session handshake. Loopback holds a listening transport and the
 * two ends of a connection, and End records what its channel reports. Dialling returns a channel
 * before the connection is made, so results arrive through handlers while runUntil turns the loop.
 * Handlers must therefore be set right after a channel is obtained, before the next turn.
 */
#include "platform/nearby/TcpTransport.hpp"

#include "platform/nearby/TcpChannel.hpp"

#include "nearby/session/NearbySession.hpp"
#include "nearby/session/fixtures/MemoryWire.hpp"
#include "nearby/session/fixtures/SessionValues.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <numeric>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using nearby::NearbyChannel;
using nearby::NearbyIncoming;
using nearby::NearbyLookAddress::Bytes;

const Bytes loopback{{127, 0, 0, 1}, std::nullopt};
const Bytes loopback6{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, std::nullopt};

// What one end of a connection has seen.
struct End {
    std::unique_ptr<NearbyChannel> channel;
    nearby::Bytes received;
    // Size of each onReceive call, kept apart from the joined bytes so that a test can check the
    // read limit.
    std::vector<std::size_t> chunks;
    int closed = 0;

    // The handlers capture this, so an End must stay where it is while its channel can still call
    // them. It needs a channel already in place.
    void watch() {
        channel->onReceive = [this](std::span<const std::uint8_t> bytes) {
            received.insert(received.end(), bytes.begin(), bytes.end());
            chunks.push_back(bytes.size());
        };
        channel->onClose = [this] { ++closed; };
    }
};

// A listening transport and one connection dialled to it over loopback.
struct Loopback {
    bool application = (test::ensureCoreApplication(), true);
    // Declared before the two ends, so their channels are destroyed before the transport.
    TcpTransport transport;
    std::vector<Bytes> remotes;
    int failed = 0;
    std::uint16_t port = 0;
    End dialled;
    End accepted;

    Loopback() {
        // As the service does, the handlers are on the channel before the loop turns again.
        const auto listening = transport.listen(
            [this](NearbyIncoming in) {
                remotes.push_back(in.remote);
                accepted.channel = std::move(in.channel);
                accepted.watch();
            },
            [this] { ++failed; });
        EXPECT_TRUE(listening.has_value());
        // Stays 0 when listening failed, which no successful listen gives.
        port = listening.value_or(0);
    }

    void connect() {
        dialled.channel = transport.dial(loopback, port, loopback);
        ASSERT_NE(dialled.channel, nullptr);
        dialled.watch();
        // The accepting side learns of the connection only in a later turn of the loop, so both
        // channels are ready once this wait succeeds.
        ASSERT_TRUE(test::runUntil([&] { return accepted.channel != nullptr; }));
    }
};

// Bytes run 0 to 255 and start again, so the byte at index 256 is 0. A missing byte shifts all
// that follow and shows up in the comparison.
nearby::Bytes counting(std::size_t size) {
    nearby::Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t(0));
    return bytes;
}

TEST(TcpTransport, CarriesBytesBothWaysInOrderAndReadsNoMoreThanAFrameAtATime) {
    Loopback lan;
    ASSERT_NE(lan.port, 0);
    // Sent before the connection is made: it waits for it.
    const nearby::Bytes large = counting(20'000);
    lan.dialled.channel = lan.transport.dial(loopback, lan.port, loopback);
    ASSERT_NE(lan.dialled.channel, nullptr);
    lan.dialled.watch();
    lan.dialled.channel->send(large);
    ASSERT_TRUE(test::runUntil([&] { return lan.accepted.channel != nullptr; }));
    // Plain IPv4, though the listening socket takes both families.
    EXPECT_EQ(lan.remotes, std::vector{loopback});
    lan.accepted.channel->send({1, 2, 3});

    // Waits by size first; the contents are compared afterwards, so bytes out of order fail there
    // and not as a timeout.
    ASSERT_TRUE(test::runUntil([&] { return lan.accepted.received.size() == large.size(); }));
    ASSERT_TRUE(test::runUntil([&] { return lan.dialled.received.size() == 3; }));
    EXPECT_EQ(lan.accepted.received, large);
    EXPECT_EQ(lan.dialled.received, (nearby::Bytes{1, 2, 3}));
    for (const std::size_t chunk : lan.accepted.chunks)
        EXPECT_LE(chunk, std::size_t(TcpChannel::readLimit));
    EXPECT_EQ(lan.dialled.closed + lan.accepted.closed, 0);
}

TEST(TcpTransport, AClosedEndLetsItsLastBytesThroughAndOnlyThePeerHearsTheEnd) {
    Loopback lan;
    lan.connect();
    lan.dialled.channel->send({9, 8, 7});
    lan.dialled.channel->close();
    // Sent after close, so it is dropped: the peer receives 9, 8, 7 and no 6.
    lan.dialled.channel->send({6});
    ASSERT_TRUE(test::runUntil([&] { return lan.accepted.closed == 1; }));
    EXPECT_EQ(lan.accepted.received, (nearby::Bytes{9, 8, 7}));
    // The end that closes is not told of its own closing; onClose is for an end that came from
    // elsewhere.
    EXPECT_EQ(lan.dialled.closed, 0);
    // Closing after the end changes nothing, and the end is told once.
    lan.accepted.channel->close();
    EXPECT_EQ(lan.accepted.closed, 1);
}

// More than the system buffers at once: some of it is still held when `send` returns.
TEST(TcpTransport, HoldsWhatWasSentUntilThePeersEndHasTakenIt) {
    Loopback lan;
    lan.connect();
    EXPECT_FALSE(lan.dialled.channel->holdsUnsent());
    const nearby::Bytes large = counting(16'000'000);
    lan.dialled.channel->send(large);
    EXPECT_TRUE(lan.dialled.channel->holdsUnsent());
    // Sixteen million bytes may take longer than the usual wait, so this one gets a minute. The
    // loop has to turn for both ends, as they share this thread.
    ASSERT_TRUE(test::runUntil([&] { return lan.accepted.received.size() == large.size(); }, QDeadlineTimer(60'000)));
    ASSERT_TRUE(test::runUntil([&] { return !lan.dialled.channel->holdsUnsent(); }, QDeadlineTimer(60'000)));
    lan.dialled.channel->close();
    EXPECT_FALSE(lan.dialled.channel->holdsUnsent());
}

TEST(TcpTransport, AChannelMayBeDroppedFromInsideItsOwnHandlers) {
    Loopback lan;
    lan.connect();
    // Resetting the channel destroys the very handler that is running. Dropping the accepted end
    // at its first bytes also ends the connection, which brings the dialled end to its onClose,
    // where it is dropped in the same way.
    lan.accepted.channel->onReceive = [&](std::span<const std::uint8_t>) { lan.accepted.channel.reset(); };
    lan.dialled.channel->onClose = [&] { lan.dialled.channel.reset(); };
    lan.dialled.channel->send(counting(10'000));
    ASSERT_TRUE(test::runUntil([&] { return lan.accepted.channel == nullptr && lan.dialled.channel == nullptr; }));
}

TEST(TcpTransport, ADialThatCannotConnectEndsInOnClose) {
    test::ensureCoreApplication();
    // A port that was just free: nothing listens there any more.
    std::uint16_t port = 0;
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        port = server.serverPort();
    }
    TcpTransport transport;
    // The dial itself succeeds in giving a channel; the refusal comes later through onClose, so a
    // handler set after dialling still hears it.
    End end{transport.dial(loopback, port, loopback)};
    ASSERT_NE(end.channel, nullptr);
    end.watch();
    end.channel->send({1});
    ASSERT_TRUE(test::runUntil([&] { return end.closed == 1; }));
}

TEST(TcpTransport, ADialItCannotAttemptGivesNoChannel) {
    test::ensureCoreApplication();
    TcpTransport transport;
    // An address reserved for documentation, so no interface here should have it.
    const Bytes notOurs{{192, 0, 2, 1}, std::nullopt};
    const Bytes notAnAddress{{1, 2, 3}, std::nullopt};
    struct Case {
        const char* what;
        Bytes to;
        std::uint16_t port;
        Bytes from;
    };
    // Each of these is known to be hopeless at once, so dial returns null and no onClose follows,
    // unlike a refused connection.
    const Case cases[] = {{"families differ", loopback, 4000, loopback6},
                          {"from an address that is not this computer's", loopback, 4000, notOurs},
                          {"to no address", notAnAddress, 4000, loopback},
                          {"to port zero", loopback, 0, loopback}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(transport.dial(c.to, c.port, c.from), nullptr);
    }
}

TEST(TcpTransport, NothingIsAcceptedOnceItStopsListening) {
    Loopback lan;
    lan.transport.stopListening();
    // The port number is still the old one, but nobody listens there, so the dial ends like any
    // refused one.
    End end{lan.transport.dial(loopback, lan.port, loopback)};
    ASSERT_NE(end.channel, nullptr);
    end.watch();
    ASSERT_TRUE(test::runUntil([&] { return end.closed == 1; }));
    EXPECT_TRUE(lan.remotes.empty());
    // Stopping on request is not a failure, so the failure handler stays silent.
    EXPECT_EQ(lan.failed, 0);
}

TEST(TcpTransport, TwoSessionsHandshakeAndTalkOverIt) {
    namespace ed25519 = core::ed25519;
    namespace values = nearby::test;
    using namespace nearby;
    Loopback lan;
    lan.connect();
    const auto clock = std::make_shared<values::ManualNearbyClock>(values::sessionStart);
    const auto room = values::roomKey(3);
    values::Seen dialled;
    values::Seen answered;
    const auto aliceOwner = values::inRoom(room);
    const auto bobOwner = values::inRoom(room);
    values::watch(*aliceOwner, dialled);
    values::watch(*bobOwner, answered);
    // The channels move into the sessions, leaving both ends of lan empty. Only the initiator
    // names the room; the responder gets its own copy of the room through its owner.
    const auto dialler = NearbySession::make(std::move(lan.dialled.channel), ed25519::generate(),
                                             NearbySession::Role::initiator(NearbyContext::room(room)), aliceOwner,
                                             values::helloFrom("Alice"), clock);
    const auto answer = NearbySession::make(std::move(lan.accepted.channel), ed25519::generate(),
                                            NearbySession::Role::responder(), bobOwner, values::helloFrom("Bob"),
                                            clock);
    answer->start();
    dialler->start();
    ASSERT_TRUE(test::runUntil([&] { return dialler->isOpen() && answer->isOpen(); }));
    // The names cross over: each session reports the one from the other's hello.
    EXPECT_EQ(dialler->peerName(), "Bob");
    EXPECT_EQ(answer->peerName(), "Alice");

    const NearbyMessage seeYou{NearbyMessage::Preset{NearbyPreset::seeYou}};
    ASSERT_TRUE(dialler->send(seeYou).has_value());
    ASSERT_TRUE(test::runUntil([&] { return !answered.messages.empty(); }));
    EXPECT_EQ(answered.messages.front(), seeYou);

    dialler->close(std::nullopt, true);
    ASSERT_TRUE(test::runUntil([&] { return answered.closed == 1; }));
    // The dialler closed without a reason, and the peer must see it that way rather than as an
    // error.
    EXPECT_EQ(answer->closeReason(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
