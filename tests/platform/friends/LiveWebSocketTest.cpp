/*
 * Runs LiveWebSocketFactory against three kinds of server: a bare TCP one that refuses or ignores
 * the upgrade, a WebSocket one that floods the link, and the friends service over TLS. Listening
 * opens a socket and gathers its events in order while the event loop turns, so a test can wait
 * for a text or for the closing event. The status in that closing event is the common thread: the
 * refusal's code, 101 for a link lost after its upgrade, or none when no HTTP answer came. The
 * last test puts LiveLink on top, with a clock set by hand.
 */
#include "platform/friends/LiveWebSocket.hpp"

#include "friends/client/RequestSigner.hpp"
#include "friends/live/LiveLink.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>
#include <vector>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::LiveClosed;
using kobble::friends::LiveRequest;
using kobble::friends::LiveSocketEvent;
using kobble::friends::LiveText;

// One socket of the factory and the events it reported.
struct Listening {
    // Declared before the socket, so the socket is destroyed first and can't report into a vector
    // that is gone.
    std::vector<LiveSocketEvent> events;
    std::unique_ptr<kobble::friends::LiveSocket> socket;

    Listening(LiveWebSocketFactory& factory, const LiveRequest& request) {
        // The callback holds `this`, so a Listening has to stay where it was made.
        socket = factory.open(request, [this](LiveSocketEvent event) { events.push_back(std::move(event)); });
        // Called only after `socket` is set, so an event it sets off finds the member in place.
        socket->resume();
    }
    // Looks through the whole history, so an event that came before the call counts too. ended(),
    // in contrast, wants the closing event to be the last one.
    bool heard(const LiveSocketEvent& event) {
        return test::runUntil([&] { return std::ranges::find(events, event) != events.end(); });
    }
    bool ended() {
        return test::runUntil(
            [&] { return !events.empty() && std::holds_alternative<LiveClosed>(events.back()); });
    }
};

TEST(LiveWebSocketWording, TheRefusedUpgradesStatusIsReadFromQtsText) {
    // A status counts only as exactly three digits with the rest of the wording after them: 42 is
    // too short, 4031 too long, +40 has three characters but not three digits, and a bare 403 at
    // the end of the text lacks what should follow.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"QWebSocketPrivate::processHandshake: Unhandled http status code: 403 (Forbidden).", 403},
        {"QWebSocketPrivate::processHandshake: Unhandled http status code: 503 (X).", 503},
        {"QWebSocketPrivate::processHandshake: Unhandled http status code: 42 (X).", std::nullopt},
        {"QWebSocketPrivate::processHandshake: Unhandled http status code: 4031 (X).", std::nullopt},
        {"QWebSocketPrivate::processHandshake: Unhandled http status code: +40 (X).", std::nullopt},
        {"QWebSocketPrivate::processHandshake: Unhandled http status code: 403", std::nullopt},
        {"Connection refused", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, status] : cases)
        EXPECT_EQ(refusedUpgradeStatus(text), status) << text.toStdString();
}

// A loopback server that answers every upgrade with `status`, or never while it has none.
class RefusingServer {
public:
    RefusingServer() {
        test::ensureCoreApplication(); // its socket needs the application's event loop
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // The socket is its own context object, so both connections end when it is deleted
                // after the disconnect.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
            }
        });
        // Without a port given, the system picks a free one, which url() then reads back. url() is
        // therefore of use only once this has succeeded.
        server_.listen(QHostAddress::LocalHost);
    }
    bool listening() const { return server_.isListening(); }
    std::string url() const {
        return QStringLiteral("http://127.0.0.1:%1/v1/live").arg(server_.serverPort()).toStdString();
    }

    // Empty means that requests are read and kept but not answered, with the connection left open.
    std::optional<int> status;
    QByteArray lastRequest;

private:
    void answer(QTcpSocket& socket) {
        lastRequest += socket.readAll();
        // A request may arrive in pieces, so the bytes add up until the blank line that ends its
        // header. They also add up across connections, which is why a test that makes several
        // clears `lastRequest` in between.
        if (!lastRequest.contains("\r\n\r\n") || !status) return;
        socket.write("HTTP/1.1 " + QByteArray::number(*status) +
                     " Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Closes only after the bytes just written have gone out.
        socket.disconnectFromHost();
    }

    QTcpServer server_;
};

class LiveWebSocketRefused : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test waits on a server that
    // isn't there.
    void SetUp() override { ASSERT_TRUE(server.listening()); }
    LiveRequest request() const { return {.url = server.url(), .headers = {{"X-Household", "h-1"}}}; }

    RefusingServer server;
    LiveWebSocketFactory factory;
};

TEST_F(LiveWebSocketRefused, ARefusedUpgradeEndsWithItsStatus) {
    for (const int status : {403, 426, 429, 503, 401, 500}) {
        server.status = status;
        server.lastRequest.clear();
        Listening live(factory, request());
        ASSERT_TRUE(live.ended()) << status;
        // Compares the whole list, so a second closing event, or a text before the refusal, would
        // fail as well.
        EXPECT_EQ(live.events, (std::vector<LiveSocketEvent>{LiveClosed{status}})) << status;
    }
    // The signed fields went with the upgrade, and no cookie.
    const QByteArray asked = server.lastRequest.toLower();
    // Holds the last round's request alone, as each round clears it first. It is put in lower case
    // because HTTP field names may come in either case.
    EXPECT_TRUE(asked.contains("x-household: h-1")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("upgrade: websocket")) << asked.toStdString();
    EXPECT_FALSE(asked.contains("cookie")) << asked.toStdString();
}

TEST_F(LiveWebSocketRefused, ASocketThatIsNeverAnsweredEndsWithNoStatus) {
    // `status` is still empty, so the server stays silent and only this limit of 200 ms can end
    // the socket. With no answer there is no status to report.
    LiveWebSocketFactory impatient{{.connectWithin = std::chrono::milliseconds(200)}};
    Listening held(impatient, request());
    ASSERT_TRUE(held.ended());
    EXPECT_EQ(held.events, (std::vector<LiveSocketEvent>{LiveClosed{std::nullopt}}));
    EXPECT_TRUE(server.lastRequest.contains("GET /v1/live"));
}

// A hostile service floods the link with small frames: the main thread hears each text once a
// turn, not once a frame.
TEST(LiveWebSocketFlood, AFloodOfFramesReachesTheLinkAsFewTurns) {
    test::ensureCoreApplication();
    QWebSocketServer server(QStringLiteral("flood"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    constexpr int frames = 20'000;
    const QString poke = QStringLiteral(R"({"type":"poke","about":"visit"})");
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&] {
        QWebSocket* socket = server.nextPendingConnection();
        // All the frames are queued in one go, and the pong goes last. Messages keep their order
        // on the link, so hearing the pong means that the pokes before it have been dealt with.
        for (int i = 0; i < frames; ++i) socket->sendTextMessage(poke);
        socket->sendTextMessage(QStringLiteral(R"({"type":"pong"})"));
    });
    LiveWebSocketFactory factory;
    Listening live(factory, {.url = QStringLiteral("http://127.0.0.1:%1/v1/live").arg(server.serverPort()).toStdString()});
    ASSERT_TRUE(live.heard(LiveText{R"({"type":"pong"})"}));
    const auto pokes = std::ranges::count(live.events, LiveSocketEvent{LiveText{poke.toStdString()}});
    EXPECT_GE(pokes, 1);
    // With 20,000 frames the bound is 1,000: on average more than twenty frames must have gone
    // into each poke that was heard. Handing on one event a frame would give 20,000.
    EXPECT_LT(pokes, frames / 20) << "turns the flood took";
}

// The real friends service, over wss with the test's authority, signed by the client's own signer.
class LiveWebSocketService : public test::FriendsService {
protected:
    void SetUp() override {
        test::ensureCoreApplication();
        FriendsService::SetUp();
    }
    using Result = std::expected<void, kobble::friends::EndpointError>;

    std::unique_ptr<test::ClientRig> household(const std::string& name) const {
        auto rig = trustingClient();
        // wait() turns the callback into a return value; the result type is spelled out because
        // the generic lambda gives nothing to deduce it from.
        const auto registered = rig->wait<Result>([&](auto done) {
            rig->client->registerHousehold(name, kobble::friends::HouseholdSummary{.mood = "calm"},
                                           std::move(done));
        });
        EXPECT_TRUE(registered) << service->log();
        return rig;
    }
    LiveRequest signedRequest(const test::ClientRig& rig) const {
        const std::string url = base("/v1/live").toString().toStdString();
        // The signature covers the method and the URL, so the request below must carry this same
        // `url`. An upgrade is a GET with an empty body. The time is the real one, also in the
        // test that sets its own clock for the link.
        const auto headers =
            kobble::friends::signRequest(*rig.identity, "GET", *core::Url::read(url), "", core::Date::now());
        EXPECT_TRUE(headers);
        using Signer = kobble::friends::RequestSigner;
        return {.url = url,
                .headers = {{std::string(Signer::householdHeader), headers->household},
                            {std::string(Signer::timestampHeader), headers->timestamp},
                            {std::string(Signer::nonceHeader), headers->nonce},
                            {std::string(Signer::signatureHeader), headers->signature}}};
    }
    // Takes what follows the mark, three characters on: a link ending in "#k=abc" gives "abc", and
    // one without the mark gives nullopt.
    static std::optional<std::string> fingerprintOf(const std::string& link) {
        const auto mark = link.find("#k=");
        return mark == std::string::npos ? std::nullopt : std::optional(link.substr(mark + 3));
    }
    // Can use `ca` here because the base class, which owns it, is constructed first.
    LiveWebSocketFactory factory{{.trusted = {ca.certificate()}}};
};

TEST_F(LiveWebSocketService, TheServiceGreetsAnswersThePingAndADropEndsWith101) {
    const auto oak = household("Oak");
    Listening live(factory, signedRequest(*oak));
    ASSERT_TRUE(live.heard(LiveText{R"({"type":"hello"})"})) << service->log();
    // The answer comes back as an ordinary text message, so it shows up among the events.
    live.socket->sendPing();
    ASSERT_TRUE(live.heard(LiveText{R"({"type":"pong"})"})) << service->log();
    service->kill();
    ASSERT_TRUE(live.ended());
    // 101 is the status of an upgrade that succeeded. It tells a link that was up and then lost
    // from one refused, 401 below, and from one that had no HTTP answer.
    EXPECT_EQ(live.events.back(), LiveSocketEvent{LiveClosed{101}});
}

TEST_F(LiveWebSocketService, AnUnsignedUpgradeEndsWithTheServicesRefusal) {
    Listening live(factory, {.url = base("/v1/live").toString().toStdString()});
    ASSERT_TRUE(live.ended());
    EXPECT_EQ(live.events, (std::vector<LiveSocketEvent>{LiveClosed{401}}));
}

TEST_F(LiveWebSocketService, ASocketThatDoesNotTrustTheServiceNeverReachesIt) {
    const auto oak = household("Oak");
    // Has no extra authority to trust, so the TLS handshake fails before any HTTP is sent. The
    // request is signed properly, which leaves trust as the one difference.
    LiveWebSocketFactory stranger;
    Listening live(stranger, signedRequest(*oak));
    ASSERT_TRUE(live.ended());
    EXPECT_EQ(live.events, (std::vector<LiveSocketEvent>{LiveClosed{std::nullopt}}));
}

TEST_F(LiveWebSocketService, TheLinkHearsItsInvitationTakenAndKeepsItselfAlive) {
    const auto oak = household("Oak");
    const auto elm = household("Elm");
    const auto invite = oak->wait<std::expected<kobble::friends::Invite, kobble::friends::EndpointError>>(
        [&](auto done) { oak->client->createInvite(std::move(done)); });
    ASSERT_TRUE(invite) << service->log();

    // The link reads this variable by reference, so its time moves only where the test assigns it.
    // It is declared before the link, as `pokes` and `connected` are, because the link's callbacks
    // refer to all three.
    core::Date now = core::Date::now();
    std::vector<kobble::protocol::LivePokes> pokes;
    int connected = 0;
    kobble::friends::LiveLink link(
        std::make_shared<LiveWebSocketFactory>(LiveWebSocketOptions{.trusted = {ca.certificate()}}),
        [&](auto done) { done(signedRequest(*oak)); },
        {.onPoke = [&](const kobble::protocol::LivePokes& kinds) { pokes.push_back(kinds); },
         .onConnected = [&] { ++connected; }},
        [&now] { return now; }, [] { return 1.0; });
    link.update({.online = true, .joined = true, .ageAllowed = true, .hasSomeone = true, .inUse = true});
    ASSERT_TRUE(test::runUntil([&] { return connected == 1; })) << service->log();
    // The clock has not moved since the link was made and stays put until the keep-alive, so the
    // greeting and the poke both count as heard at this moment.
    const core::Date greeted = now;

    const auto accepted =
        elm->wait<std::expected<kobble::friends::Friend, kobble::friends::EndpointError>>([&](auto done) {
            // The friend needs both the code and the fingerprint, and the latter travels only in
            // the link's fragment.
            elm->client->acceptInvite(invite->code, fingerprintOf(invite->url), std::move(done));
        });
    ASSERT_TRUE(accepted) << service->log();
    ASSERT_TRUE(test::runUntil([&] { return !pokes.empty(); })) << service->log();
    EXPECT_EQ(pokes.front(), kobble::protocol::LivePokes{kobble::protocol::LivePoke::friendship});

    // Nothing heard since the greeting and the poke, the link is no longer healthy 89 s on; the
    // answer to the keep-alive sent at 30 s makes it so again.
    now = greeted.adding(30);
    link.tick();
    now = greeted.adding(89);
    // The event loop has not run since tick(), so the answer can't have been taken in yet. Once
    // runUntil() turns the loop, it is heard at 89 s on the test's clock, and the link is healthy
    // again.
    EXPECT_FALSE(link.isHealthy());
    ASSERT_TRUE(test::runUntil([&] { return link.isHealthy(); })) << service->log();

    service->kill();
    ASSERT_TRUE(test::runUntil([&] { return !link.isConnected(); }));
    // The clock stood still during the drop, so the next attempt can be compared exactly: two
    // seconds after it.
    EXPECT_EQ(link.nextAttempt(), now.adding(2));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
