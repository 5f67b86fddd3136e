/*
 * Opens live links to a running service and checks what passes over them and which upgrades are
 * let in. Listener is a full WebSocket client that collects the texts it gets, while upgrade sends
 * the handshake by hand so that a test can read its plain status. A link takes up a place for as
 * long as its connection is open, so the fixture keeps those connections in a list, and a test
 * frees the places by emptying it.
 */
#include "core/fixtures/Patience.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/RunningService.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QWebSocket>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;

// A live socket of one household, and the texts it received.
struct Listener {
    QWebSocket socket;
    std::vector<std::string> texts;

    Listener(quint16 port, const TestSigner& signer) {
        // The handler captures this, so a Listener must stay at one address. Its QWebSocket member
        // cannot be copied or moved, which keeps the struct from being so.
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { texts.push_back(text.toStdString()); });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/live").arg(port)));
        // The proof travels in the handshake's own headers, signed for the same method and path
        // that the socket asks for.
        for (const auto& [name, value] : signer.signNow("GET", "/v1/live")) {
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
        // open returns before the link is up; the handshake goes on while waitFor runs the event
        // loop.
        socket.open(request);
    }

    // Runs the event loop until a text of this type arrives; false when none came in time.
    bool waitFor(std::string_view type, int withinMs) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Looks through all texts from the start, so one that came before the call counts too.
            // For the same reason a second wait for a type already received returns at once and
            // does not wait for a new text.
            for (const std::string& text : texts) {
                if (json::parse(text, nullptr, false).value("type", "") == type) return true;
            }
            if (clock.elapsed() > withinMs) return false;
            // Qt delivers the socket's events only while the loop runs; a plain sleep here would
            // leave texts unchanged until the time is up.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
    }
};

struct LiveLinks : RunningService {
    explicit LiveLinks(ServiceOptions options = {}) : RunningService(std::move(options)) {}
    void SetUp() override {
        // Comes before the rest because Qt's sockets need an application object for their events.
        ensureCoreApplication();
        RunningService::SetUp();
    }

    // Connections kept open for the test.
    std::vector<std::unique_ptr<HttpClient>> connections;

    // A raw upgrade request on a connection of its own, kept open.
    std::optional<Reply> upgrade(Headers headers, bool webSocket = true) {
        // Without these headers the request is an ordinary GET that carries only what the caller
        // signed.
        if (webSocket) {
            headers.emplace_back("Connection", "Upgrade");
            headers.emplace_back("Upgrade", "websocket");
            headers.emplace_back("Sec-WebSocket-Version", "13");
            headers.emplace_back("Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ==");
        }
        // Stored in the list before it sends, so the connection outlives this call whatever the
        // answer is.
        connections.push_back(std::make_unique<HttpClient>(service.port()));
        return connections.back()->send("GET", "/v1/live", headers);
    }
};

TEST_F(LiveLinks, GreetsAnswersPingsAndPokes) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    befriend(oak, elm);
    Listener live(service.port(), oak);
    // The greeting shows that the link is up; a ping sent before that would have no open socket to
    // travel on.
    ASSERT_TRUE(live.waitFor("hello", kobble::test::patienceMs));
    live.socket.sendTextMessage(QStringLiteral("ping"));
    EXPECT_TRUE(live.waitFor("pong", kobble::test::patienceMs));

    const std::string profile = R"({"displayName":"Elm 2","summary":{"zida":[],"mood":"calm","beefs":0}})";
    ASSERT_EQ(client->sendSigned(elm, "PUT", "/v1/households/me", profile)->status, 204);
    ASSERT_TRUE(live.waitFor("poke", kobble::test::patienceMs));
    // texts also holds the hello and the pong, so the poke has to be looked up. The assertion
    // above makes sure that there is one to find.
    const auto poke = std::ranges::find_if(
        live.texts, [](const std::string& t) { return json::parse(t).at("type") == "poke"; });
    EXPECT_EQ(json::parse(*poke).at("kinds"), json::array({"friend"}));
}

TEST_F(LiveLinks, UpgradesAreVettedBeforeTheSocketOpens) {
    const TestSigner oak = join("Oak");
    TestSigner stranger;
    stranger.household = oak.household;
    EXPECT_EQ(upgrade({})->status, 401);
    EXPECT_EQ(upgrade(stranger.signNow("GET", "/v1/live"))->status, 401);
    // The signature is good this time, so 426 is about the missing upgrade alone.
    EXPECT_EQ(upgrade(oak.signNow("GET", "/v1/live"), false)->status, 426);

    // Four links a household at once; an ask refused takes none of its six a minute.
    std::vector<int> statuses;
    // The connections stay in the list, so the first four links remain open and fill the
    // household's places; the fifth to seventh find none.
    for (int i = 0; i < 7; ++i)
        statuses.push_back(upgrade(oak.signNow("GET", "/v1/live"))->status);
    EXPECT_EQ(statuses, (std::vector<int>{101, 101, 101, 101, 503, 503, 503}));

    // Its links closed, it opens two more, once the service has seen the others go; the seventh
    // opened in the minute is refused with when to ask again.
    const auto askUntilNot503 = [&] {
        std::optional<Reply> reply;
        // The service notices a closed connection only after a while, so a 503 is asked again. The
        // bound ends the loop if the answer never changes.
        for (int ask = 0; ask < 10'000; ++ask) {
            reply = upgrade(oak.signNow("GET", "/v1/live"));
            // Dropped as soon as its answer is in, so a link opened here does not hold its place
            // for long.
            connections.pop_back();
            if (!reply || reply->status != 503) break;
        }
        return reply;
    };
    // Destroying the clients closes their links. The four opened before and the two opened next
    // make 4 + 2 = 6, which uses up the minute.
    connections.clear();
    for (int i = 0; i < 2; ++i) {
        const auto opened = askUntilNot503();
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->status, 101) << i;
    }
    const auto refused = askUntilNot503();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->status, 429);
    // stoi throws on an empty text, so a missing header fails the test too.
    EXPECT_GT(std::stoi(refused->header("retry-after")), 0);
}

// A service that holds four live links.
struct FewLiveLinks : LiveLinks {
    FewLiveLinks() : LiveLinks({.more = R"("liveLinks":4)"}) {}
};

TEST_F(FewLiveLinks, TheLastLinksAreKeptForHouseholdsWithFriends) {
    const TestSigner oak = join("Oak");
    const TestSigner elm = join("Elm");
    befriend(oak, elm);
    std::vector<int> statuses;
    // Each throwaway is a household of its own with no friends, so the limit per household is
    // never met.
    for (int i = 0; i < 4; ++i) {
        const TestSigner throwaway = join("Throwaway");
        statuses.push_back(upgrade(throwaway.signNow("GET", "/v1/live"))->status);
    }
    statuses.push_back(upgrade(oak.signNow("GET", "/v1/live"))->status);
    statuses.push_back(upgrade(elm.signNow("GET", "/v1/live"))->status);
    // Three throwaways take three of the four links. The fourth is refused although one is free,
    // Oak gets that one because it has a friend, and Elm, who has one too, finds all four taken.
    EXPECT_EQ(statuses, (std::vector<int>{101, 101, 101, 503, 101, 503}));
}

} // namespace KOBBLE_TEST_UNIT
