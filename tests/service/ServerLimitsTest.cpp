/*
 * Starts the service inside the test process and pushes it past its limits over raw TCP sockets:
 * unread answers, connection caps and web-socket links. Service and client share one event loop,
 * so a test moves both along by pumping events until a condition holds. The base fixture registers
 * one household, fixes the clock and counts answered status requests through the log. The derived
 * fixture adds signed upgrade requests, to which hand-made frames are then sent. A test fills in
 * its limits first, then starts the service, then connects.
 */
#include "core/Log.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/TestPostgres.hpp"
#include "service/fixtures/TestSigner.hpp"
#include "service/program/Service.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/postgres/PgConnection.hpp"
#include "service/store/postgres/PostgresStore.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using kobble::service::test::ensureCoreApplication;
using kobble::service::test::TestSigner;

// Milliseconds. Signatures take seconds, so requests signed for this clock use kNow / 1000, which
// is 1,800,000,000.
constexpr std::int64_t kNow = 1'800'000'000'000;
// A generous upper bound for a wait that should succeed; a passing test leaves as soon as its
// condition holds.
constexpr int kWaitMs = 60'000;

// Runs the event loop until `done` holds or the wait runs out; whether it held.
template <class Done>
bool pumpUntil(Done&& done) {
    // The condition is tested before the time, so it runs at least once and is often called many
    // times over. Callers rely on that: their conditions also read from the socket and append what
    // came.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The service in this process on a clock that stands still, its log lines counted by route.
struct ServerLimitsTest : ::testing::Test {
    // Members are destroyed in reverse order, so the service goes before the folder that holds its
    // data.
    QTemporaryDir folder;
    TestSigner oak;
    std::unique_ptr<program::Service> service;
    // Shared with the log sink, which holds its own reference, so the counter stays valid for as
    // long as the sink is kept. Atomic, so counting does not depend on which thread logs.
    std::shared_ptr<std::atomic<int>> statusAnswers = std::make_shared<std::atomic<int>>(0);
    kobble::core::LogSink previousSink;

    void SetUp() override {
        ensureCoreApplication();
        // Oak is written straight to the store. This handle is local to SetUp, so it is gone
        // before start() puts a service on the same folder.
        auto store = store::SqliteStore::open(folder.path().toStdString()).value();
        oak.household =
            store
                ->registerHousehold(
                    {.id = "oak", .publicKey = oak.publicKey(), .displayName = "Oak", .summary = "{}"})
                .value();
        // The sink replaces the process-wide one, so the previous one is kept and put back in
        // TearDown; otherwise later tests would log into this counter.
        previousSink = kobble::core::setLogSink(
            [answers = statusAnswers](kobble::core::LogLevel, std::string_view, std::string_view message) {
                // Only answers with status 200 count, so a refused request leaves the number
                // alone. A test learns from it how far the service has got without reading the
                // socket.
                if (message.starts_with("GET /v1/app/status 200")) ++*answers;
            });
    }
    void TearDown() override { kobble::core::setLogSink(previousSink); }

    // Fills in the folder, the keys and the clock over whatever the setup held; the limits and the
    // status the test chose stay as they are.
    void start(program::ServiceSetup setup) {
        setup.data = folder.path().toStdString();
        setup.keys = {kobble::core::ed25519::generate(), kobble::core::ed25519::generate(),
                      kobble::core::ed25519::generate()};
        setup.now = [] { return kNow; };
        auto started = program::Service::start(std::move(setup));
        ASSERT_TRUE(started.has_value()) << started.error();
        service = std::move(*started);
    }

    std::unique_ptr<QTcpSocket> connectFrom(const char* address) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(QString::fromLatin1(address)));
        socket->connectToHost(QHostAddress::LocalHost, service->port());
        EXPECT_TRUE(socket->waitForConnected(kWaitMs));
        return socket;
    }

    // The status line of the first answer on the connection.
    static std::string statusOf(QTcpSocket& socket) {
        // The request does not ask for the connection to close, so a served connection can stay
        // open and go on counting against the caps.
        socket.write("GET /v1/app/status HTTP/1.1\r\n\r\n");
        std::string received;
        // Leaves on a lost connection too, so a refusal that closes at once is not waited out.
        pumpUntil([&] {
            received += socket.readAll().toStdString();
            return received.find("\r\n") != std::string::npos ||
                   socket.state() != QAbstractSocket::ConnectedState;
        });
        // Without a line end, find gives npos and the whole of what came is returned, which may be
        // empty.
        return received.substr(0, received.find("\r\n"));
    }
};

// The 200 answers come to over 200 MB. While the client reads next to nothing, the service must
// stop taking requests instead of piling up answers; once the client reads again, all 200 must
// arrive.
TEST_F(ServerLimitsTest, AClientThatTakesNoAnswersIsNoLongerReadUntilItDoes) {
    program::ServiceSetup setup;
    // The quotes make it a JSON string of 1,048,578 bytes, large enough for a few answers to fill
    // the system's buffers.
    const std::string status = '"' + std::string(1024 * 1024, 's') + '"';
    setup.status = status;
    start(std::move(setup));
    auto socket = connectFrom("127.0.0.1");
    // The client's own buffer takes little: the rest waits in the system's and then the service's.
    socket->setReadBufferSize(4096);
    constexpr int asked = 200;
    std::string requests;
    for (int i = 0; i < asked; ++i)
        requests += "GET /v1/app/status HTTP/1.1\r\n\r\n";
    socket->write(requests.data(), static_cast<qint64>(requests.size()));
    // The first answer shows that the service has begun on the requests. The 500 passes after it
    // give it ample chance to go on, so a low count then means it held back.
    ASSERT_TRUE(pumpUntil([&] { return *statusAnswers > 0; }));
    for (int pass = 0; pass < 500; ++pass)
        QCoreApplication::processEvents();
    // What the system's buffers hold between the two, and no more.
    EXPECT_LT(*statusAnswers, 40);

    // Zero lifts the limit on the read buffer, so the socket takes in all there is.
    socket->setReadBufferSize(0);
    std::size_t received = 0;
    // Both must hold: 200 answers logged, and at least 200 × 1,048,578 = 209,715,600 bytes
    // received. The headers come on top, hence at least and not exactly.
    ASSERT_TRUE(pumpUntil([&] {
        received += static_cast<std::size_t>(socket->readAll().size());
        return *statusAnswers == asked && received >= asked * status.size();
    }));
}

TEST_F(ServerLimitsTest, ConnectionsAreCappedInAllAndPerAddress) {
    program::ServiceSetup setup;
    setup.connections = {.connections = 5, .connectionsPerAddress = 2};
    start(std::move(setup));
    // Keeps the sockets open to the end of the test; a closed one would give its place back.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    std::vector<std::string> statuses;
    for (const char* address :
         {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        held.push_back(connectFrom(address));
        statuses.push_back(statusOf(*held.back()));
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"HTTP/1.1 200 OK", "HTTP/1.1 200 OK",
                                                  "HTTP/1.1 503 Service Unavailable", "HTTP/1.1 200 OK",
                                                  "HTTP/1.1 200 OK", "HTTP/1.1 200 OK",
                                                  "HTTP/1.1 503 Service Unavailable"}));
}

TEST_F(ServerLimitsTest, ATrustedProxysConnectionsCountInAllButNotByAddress) {
    program::ServiceSetup setup;
    setup.connections = {.connections = 6,
                         .connectionsPerAddress = 2,
                         .trustedProxies = http::TrustedProxies({QHostAddress("127.0.0.1")})};
    start(std::move(setup));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    std::vector<std::string> statuses;
    for (const char* address : {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.2", "127.0.0.2",
                                "127.0.0.1", "127.0.0.1"}) {
        held.push_back(connectFrom(address));
        statuses.push_back(statusOf(*held.back()));
    }
    const std::string ok = "HTTP/1.1 200 OK";
    const std::string busy = "HTTP/1.1 503 Service Unavailable";
    EXPECT_EQ(statuses, (std::vector<std::string>{ok, ok, ok, ok, ok, busy, ok, busy}));
}

// Web-socket opcodes: the first frame of a message names its kind, and the frames that carry it on
// have opcode 0.
constexpr int kText = 1;
constexpr int kContinuation = 0;

// A web-socket frame as a client sends it, masked.
std::string frame(std::string_view payload, bool final = true, int opcode = kText) {
    std::string bytes;
    // The top bit marks the last frame of a message: a whole text message starts with 0x81, a
    // continuation with more to come with 0x00.
    bytes += static_cast<char>((final ? 0x80 : 0x00) | opcode);
    // Shorter lengths share a byte with the mask bit, 0x80. Longer ones put 126 there and the
    // length in two bytes, high byte first: 400 becomes 0x01 0x90. The payload must therefore stay
    // within 65,535 bytes.
    if (payload.size() < 126) {
        bytes += static_cast<char>(0x80 | payload.size());
    } else {
        bytes += static_cast<char>(0x80 | 126);
        bytes += static_cast<char>(payload.size() >> 8);
        bytes += static_cast<char>(payload.size() & 0xff);
    }
    const char mask[4] = {0x11, 0x22, 0x33, 0x44};
    bytes.append(mask, 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
        bytes += static_cast<char>(payload[i] ^ mask[i % 4]);
    return bytes;
}

// Works below any web-socket library, so a test can send frames a proper client would not, and can
// leave answers unread.
struct LiveLimits : ServerLimitsTest {
    // Oak's upgrade to a live link, with more header lines.
    std::string upgradeRequest(const std::string& more = {}) const {
        std::string upgrade = "GET /v1/live HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\n"
                              "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
        // Signed for the service's fixed clock, not the machine's. The lines in `more` are added
        // after signing, and each must bring its own line end, since a blank line follows to close
        // the headers.
        for (const auto& [name, value] : oak.sign("GET", "/v1/live", "", kNow / 1000))
            upgrade += name + ": " + value + "\r\n";
        return upgrade + more + "\r\n";
    }

    // A live link opened by hand on a raw connection, its answers read only when asked.
    std::unique_ptr<QTcpSocket> open() {
        program::ServiceSetup setup;
        start(std::move(setup));
        auto socket = connectFrom("127.0.0.1");
        socket->write(upgradeRequest().c_str());
        std::string received;
        // The hello comes after the upgrade, so the link is up when this returns. What arrived
        // along with it has been read and is gone for the caller.
        EXPECT_TRUE(pumpUntil([&] {
            received += socket->readAll().toStdString();
            return received.find("hello") != std::string::npos;
        })) << received;
        EXPECT_TRUE(received.starts_with("HTTP/1.1 101")) << received;
        return socket;
    }

    // Reads and drops on each pass, so unread answers do not keep the socket from reaching the end
    // of the connection.
    static bool closes(QTcpSocket& socket) {
        return pumpUntil([&] {
            socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        });
    }
};

TEST_F(LiveLimits, AMessageLongerThanAClientSendsClosesTheLinkBeforeItIsWhole) {
    auto socket = open();
    // Frames each within the size, of a message that never ends.
    std::string parts = frame(std::string(400, 'x'), false);
    // Together with the first frame this is 201 × 400 = 80,400 bytes of one message, no frame
    // marked as last. They must be continuations: a second text frame inside an open message would
    // be a protocol error and close the link for another reason.
    for (int i = 0; i < 200; ++i)
        parts += frame(std::string(400, 'x'), false, kContinuation);
    socket->write(parts.data(), static_cast<qint64>(parts.size()));
    EXPECT_TRUE(closes(*socket));
}

TEST_F(LiveLimits, AClientThatReadsNoPongsIsClosed) {
    auto socket = open();
    socket->setReadBufferSize(4096);
    // One ping is 10 bytes: two of header, four of mask, four of text. A round is thus 1,000,000
    // bytes, and up to 20 rounds are sent.
    std::string pings;
    for (int i = 0; i < 100'000; ++i)
        pings += frame("ping");
    // Far more pongs than the system's buffers take between the two.
    for (int round = 0; round < 20 && socket->state() == QAbstractSocket::ConnectedState; ++round) {
        socket->write(pings.data(), static_cast<qint64>(pings.size()));
        // Waits for the batch to leave before adding the next, so the client's own write buffer
        // does not grow round by round.
        pumpUntil([&] {
            return socket->bytesToWrite() == 0 || socket->state() != QAbstractSocket::ConnectedState;
        });
    }
    // With a full read buffer the socket would stop short of the connection's end and not report
    // it closed.
    socket->setReadBufferSize(0);
    EXPECT_TRUE(closes(*socket));
}

TEST_F(LiveLimits, AnUnmaskedFrameClosesTheLinkUnanswered) {
    auto socket = open();
    // The length byte is 0x04 without the mask bit 0x80. The size is given so that the bytes go
    // out as they stand. The close frame looked for below carries 0x03ea, which is 1002.
    socket->write("\x81\x04ping", 6);
    std::string received;
    ASSERT_TRUE(pumpUntil([&] {
        received += socket->readAll().toStdString();
        return socket->state() == QAbstractSocket::UnconnectedState;
    }));
    // The close frame says why: a protocol error.
    EXPECT_NE(received.find("\x88\x02\x03\xea"), std::string::npos);
    EXPECT_EQ(received.find("pong"), std::string::npos);
}

// The per-address count goes by X-Forwarded-For, since the connections come from the trusted
// proxy. The first three clients share the network 2001:db8:1:2::/64, so the third is over the cap
// of two; the last is in 2001:db8:1:3::/64 and starts a count of its own.
TEST_F(LiveLimits, AProxysLiveLinksCountByTheClientsNetwork) {
    program::ServiceSetup setup;
    setup.connections = {.connectionsPerAddress = 2,
                         .trustedProxies = http::TrustedProxies({QHostAddress("127.0.0.1")})};
    start(std::move(setup));
    std::vector<std::unique_ptr<QTcpSocket>> links;
    std::vector<std::string> statuses;
    for (const char* client : {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2::3", "2001:db8:1:3::1"}) {
        links.push_back(connectFrom("127.0.0.1"));
        links.back()->write(upgradeRequest(std::string("X-Forwarded-For: ") + client + "\r\n").c_str());
        std::string received;
        pumpUntil([&] {
            received += links.back()->readAll().toStdString();
            return received.find("\r\n") != std::string::npos ||
                   links.back()->state() != QAbstractSocket::ConnectedState;
        });
        statuses.push_back(received.substr(0, received.find("\r\n")));
    }
    const std::string open = "HTTP/1.1 101 Switching Protocols";
    EXPECT_EQ(statuses, (std::vector<std::string>{open, open, "HTTP/1.1 503 Service Unavailable", open}));
}

// Two services on one PostgreSQL database, as two processes of a group: a network's live links
// count against its cap wherever they are held.
TEST_F(LiveLimits, ANetworksLiveLinksCountAcrossTheServicesOnOneDatabase) {
    const std::string database = kobble::service::test::freshPostgresDatabase();
    auto shared = store::PostgresStore::open(database).value();
    // SetUp put Oak in the SQLite store alone, so the shared database needs the household too
    // before it can take Oak's signed upgrades.
    ASSERT_TRUE(shared->registerHousehold(
        {.id = "oak", .publicKey = oak.publicKey(), .displayName = "Oak", .summary = "{}"}));
    // The two services share the database, the clock and the limits, but each has its own data
    // folder and keys.
    const auto startOn = [&](const char* folderName) {
        program::ServiceSetup setup;
        setup.store = database;
        setup.data = (folder.path() + "/" + folderName).toStdString();
        setup.keys = {kobble::core::ed25519::generate(), kobble::core::ed25519::generate(),
                      kobble::core::ed25519::generate()};
        setup.now = [] { return kNow; };
        setup.connections = {.connectionsPerAddress = 2,
                             .trustedProxies = http::TrustedProxies({QHostAddress("127.0.0.1")})};
        return program::Service::start(std::move(setup)).value();
    };
    const auto one = startOn("one");
    const auto other = startOn("other");
    // Connects by itself because connectFrom goes to the fixture's own service, which is not
    // started here. The socket is handed back with the status, since the link counts only while it
    // is open.
    const auto linkThrough = [&](program::Service& through, const char* client) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, through.port());
        EXPECT_TRUE(socket->waitForConnected(kWaitMs));
        socket->write(upgradeRequest(std::string("X-Forwarded-For: ") + client + "\r\n").c_str());
        std::string received;
        pumpUntil([&] {
            received += socket->readAll().toStdString();
            return received.find("\r\n") != std::string::npos || socket->state() != QAbstractSocket::ConnectedState;
        });
        return std::pair(std::move(socket), received.substr(0, received.find("\r\n")));
    };
    const std::string open = "HTTP/1.1 101 Switching Protocols";
    auto [first, firstStatus] = linkThrough(*one, "2001:db8:1:2::1");
    auto [second, secondStatus] = linkThrough(*other, "2001:db8:1:2::2");
    // The first service holds one link itself, so it can refuse this one only by counting the link
    // held by the other.
    auto [third, thirdStatus] = linkThrough(*one, "2001:db8:1:2::3");
    EXPECT_EQ(firstStatus, open);
    EXPECT_EQ(secondStatus, open);
    EXPECT_EQ(thirdStatus, "HTTP/1.1 503 Service Unavailable");

    // Once the first link is closed and let go, the other service takes the network's next one.
    first->close();
    const std::string network = "network 2001:db8:1:2::/64";
    // COALESCE gives 0 when no row is left for the network, so the query always yields a number.
    const char* heldSql = "SELECT COALESCE(SUM(held), 0) FROM link_holds WHERE key = $1";
    auto admin = store::pg::PgConnection::open(database).value();
    // The hold is given back while events are pumped, not at the moment of close(). A sum of 1
    // means only the second link still counts; connecting sooner could meet the old count of 2.
    ASSERT_TRUE(pumpUntil([&] { return admin.exec(heldSql, network).value().integer(0, 0) == 1; }));
    auto [fourth, fourthStatus] = linkThrough(*other, "2001:db8:1:2::4");
    EXPECT_EQ(fourthStatus, open);
}

} // namespace KOBBLE_TEST_UNIT
