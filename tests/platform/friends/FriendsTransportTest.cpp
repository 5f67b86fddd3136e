/*
 * Checks how the client sends one request and judges its reply, over plain HTTP on loopback. A
 * small raw TCP server records each whole request and writes back exact bytes, so tests can cut a
 * reply short, stall it, oversize it or answer with something that is not HTTP. Most tests set an
 * answer, build a client rig on the server's base address, send one call, and compare the error or
 * the bytes received. The calls are mostly unsigned, so no identity has to be saved first.
 */
#include "core/codec/Json.hpp"
#include "platform/friends/fixtures/ClientRig.hpp"
#include "platform/friends/fixtures/WholeRequest.hpp"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::Empty;
using kobble::friends::FriendsError;
using kobble::friends::Reach;
using kobble::friends::SendError;

// A plain TCP server on loopback: it reads one HTTP request per connection, then writes what the
// test set and hangs up, or, with nothing set (or for the held path), holds the connection open
// without a byte.
class RawServer {
public:
    RawServer() {
        test::ensureCoreApplication(); // its sockets need the application's event loop
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }
    // The port is picked by the system when the constructor listens, so the address has to be
    // asked for and cannot be written down beforehand.
    QUrl base(const QString& path = "/") const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    // Stays in force for later requests until replaced; it is not used up by one reply.
    void answer(QByteArray bytes) { answer_ = std::move(bytes); }
    // Keeps the tail of a request line. The leading space makes the path match whole: holding
    // "/v1/visits" does not catch "/other/v1/visits".
    void hold(const QByteArray& path) { heldLine_ = " " + path + " HTTP/1.1\r\n"; }
    // Answers the held requests.
    void release() {
        // An answer must have been set before this runs, since it is written to each held socket.
        // A socket whose client has hung up meanwhile may be deleted already; its QPointer is then
        // null and it is passed over.
        for (const auto& socket : held_) {
            if (!socket) continue;
            socket->write(*answer_);
            socket->disconnectFromHost();
        }
        held_.clear();
    }
    // What each request brought, whole, in order.
    const std::vector<QByteArray>& requests() const { return requests_; }
    int connections() const { return connections_; }

private:
    void serve(QTcpSocket* socket) {
        ++connections_;
        // Each connection has its own buffer, shared with the read handler and alive as long as
        // that handler is.
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            received->append(socket->readAll());
            // TCP may deliver a request in several pieces, so bytes are gathered until the request
            // is whole.
            if (!test::isWholeRequest(*received)) return;
            requests_.push_back(*received);
            // Compares the first line with its line break included, hence the 2 added to the
            // position of "\r\n". This must be worked out before the buffer is cleared.
            const bool held =
                !heldLine_.isEmpty() && received->left(received->indexOf("\r\n") + 2).endsWith(heldLine_);
            received->clear();
            if (held) held_.emplace_back(socket);
            // With no answer set the socket is simply left open, and release will not reach it,
            // because only sockets of the held path are kept in held_.
            if (!answer_ || held) return;
            socket->write(*answer_);
            // Qt sends what is still waiting to be written before it closes, so the answer is not
            // cut off by hanging up.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server_;
    // Empty means the test set nothing and the client is left waiting, which differs from an
    // answer of zero bytes.
    std::optional<QByteArray> answer_;
    std::vector<QByteArray> requests_;
    int connections_ = 0;
    QByteArray heldLine_;
    std::vector<QPointer<QTcpSocket>> held_;
};

// Builds a complete reply whose Content-Length fits its body. Extra headers go in as they are, so
// each one must end with its own "\r\n".
QByteArray reply(int status, const QByteArray& body, const QByteArray& headers = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" +
           headers + "\r\n" + body;
}

// Null when the error is of another kind. The pointer looks into the error passed in, so it is
// valid only as long as that error lives.
const FriendsError* friendsErrorOf(const SendError& error) {
    return std::get_if<FriendsError>(&error);
}

// A call is signed unless told otherwise, and signing needs a saved identity, which these rigs do
// not have.
FriendsClient::Call get(std::string path) {
    return {.method = "GET", .path = std::move(path), .signer = FriendsClient::Signer::none};
}
FriendsClient::Call post(std::string path) {
    return {.method = "POST", .path = std::move(path), .signer = FriendsClient::Signer::none};
}

TEST(FriendsTransport, SaysWhetherAFailedRequestMayHaveArrived) {
    struct Case {
        const char* name;
        std::optional<QByteArray> answer; // none: held open without a byte
        double timeoutSeconds;
    };
    const Case cases[] = {
        {"cut in the middle", QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"id\":"),
         kobble::friends::requestTimeoutSeconds},
        {"not HTTP", QByteArray("SSH-2.0-OpenSSH_9.2\r\n"), kobble::friends::requestTimeoutSeconds},
        {"held past the time-out", std::nullopt, 0.3},
    };
    for (const auto& c : cases) {
        RawServer server;
        if (c.answer) server.answer(*c.answer);
        test::ClientRig rig(server.base());
        auto call = post("/v1/invites");
        // The held case shortens this to 0.3 seconds, so the test need not sit through the usual
        // time-out.
        call.timeoutSeconds = c.timeoutSeconds;
        const auto sent = rig.send<Empty>(call, std::optional(Empty{}));
        ASSERT_FALSE(sent) << c.name;
        ASSERT_NE(friendsErrorOf(sent.error()), nullptr) << c.name;
        EXPECT_EQ(*friendsErrorOf(sent.error()), FriendsError::unreachable(Reach::uncertain)) << c.name;
        EXPECT_EQ(friendsErrorOf(sent.error())->errorDescription(),
                  "The connection dropped before Friends answered.");
        // An answer proves that the server had read the request, so the count is definite. The
        // held case gives no such proof before its time-out.
        if (c.answer) {
            EXPECT_EQ(server.requests().size(), 1u) << c.name << ": a write goes out once";
        }
    }
}

TEST(FriendsTransport, ARefusedConnectionWasNeverSent) {
    test::ensureCoreApplication();
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Listening and closing again yields a port that was free a moment ago, so connecting to it
    // should be refused.
    const quint16 port = closed.serverPort();
    closed.close();
    test::ClientRig rig(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    const auto sent = rig.send<Empty>(post("/v1/invites"), std::optional(Empty{}));
    ASSERT_FALSE(sent);
    // With no connection made, nothing can have arrived, so the error says notSent and not
    // uncertain, and its text differs too.
    EXPECT_EQ(*friendsErrorOf(sent.error()), FriendsError::unreachable(Reach::notSent));
    EXPECT_EQ(friendsErrorOf(sent.error())->errorDescription(),
              "Couldn't reach Friends. Check your connection.");
}

TEST(FriendsTransport, OnlyTwoHundredsPassAndAFailureReadsItsProblem) {
    struct Case {
        QByteArray answer;
        std::optional<FriendsError> error;
    };
    // The cases sit on the edges: 299 passes and 300 fails. A problem's own text is used only when
    // it has an "error" member and is not too long: a "code" alone, or 17 * 1024 characters of
    // text, falls back to the general sentence with the status. The 304 is written by hand because
    // reply would add a Content-Length.
    const Case cases[] = {
        {reply(200, "{}"), std::nullopt},
        {reply(299, ""), std::nullopt},
        {reply(300, ""), FriendsError::server(300, "Something went wrong (300).")},
        {"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n",
         FriendsError::server(304, "Something went wrong (304).")},
        {reply(503, ""), FriendsError::server(503, "Something went wrong (503).")},
        {reply(409, R"({"error":"You are friends already.","code":"friends"})"),
         FriendsError::server(409, "You are friends already.", "friends")},
        {reply(400, R"({"code":"friends"})"), FriendsError::server(400, "Something went wrong (400).")},
        {reply(400, R"({"error":")" + QByteArray(17 * 1024, 'x') + R"("})"),
         FriendsError::server(400, "Something went wrong (400).")},
    };
    for (const auto& c : cases) {
        RawServer server;
        server.answer(c.answer);
        test::ClientRig rig(server.base());
        const auto sent = rig.send<Empty>(get("/v1/sync"));
        // No expected error means the call must succeed, even for the 299 with an empty body.
        if (!c.error) {
            EXPECT_TRUE(sent) << c.answer.left(20).toStdString();
            continue;
        }
        ASSERT_FALSE(sent) << c.answer.left(20).toStdString();
        EXPECT_EQ(*friendsErrorOf(sent.error()), *c.error);
    }
}

TEST(FriendsTransport, SendsTheBodyItEncodesAndNoneWithout) {
    RawServer server;
    server.answer(reply(204, ""));
    test::ClientRig rig(server.base());
    auto withHeaders = post("/v1/invites");
    // The lower-case name checks that the clash with the body's own content type is found whatever
    // the case, while the unrelated header must pass through unchanged.
    withHeaders.headers = {{"content-type", "text/plain"}, {"If-None-Match", "\"abc\""}};
    ASSERT_TRUE(rig.send<Empty>(withHeaders, std::optional(Empty{})));
    ASSERT_TRUE(rig.send<Empty>(get("/v1/sync")));
    ASSERT_EQ(server.requests().size(), 2u);

    const QByteArray& posted = server.requests()[0];
    EXPECT_TRUE(posted.startsWith("POST /v1/invites HTTP/1.1\r\n")) << posted.toStdString();
    EXPECT_TRUE(posted.toLower().contains("\r\ncontent-type: application/json\r\n")) << posted.toStdString();
    EXPECT_FALSE(posted.contains("text/plain")) << "a caller's content type gives way to the body's";
    EXPECT_TRUE(posted.contains("If-None-Match: \"abc\"\r\n"));
    // Empty encodes as "{}", which must follow directly after the blank line that ends the
    // headers.
    EXPECT_TRUE(posted.endsWith("\r\n\r\n{}"));
    EXPECT_FALSE(posted.contains("X-Signature")) << "an unsigned call carries no signature";

    const QByteArray& got = server.requests()[1];
    EXPECT_TRUE(got.startsWith("GET /v1/sync HTTP/1.1\r\n"));
    EXPECT_FALSE(got.toLower().contains("content-type"));
    EXPECT_TRUE(got.endsWith("\r\n\r\n")) << "no body";
}

TEST(FriendsTransport, ResolvesPathsAgainstTheBaseKeepingOnlyItsHost) {
    RawServer server;
    server.answer(reply(200, "{}"));
    // The base has a path of its own, yet the request line must show just the call's path.
    test::ClientRig rig(server.base("/some/base/"));
    ASSERT_TRUE(rig.send<Empty>(get("/v1/sync")));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests()[0].startsWith("GET /v1/sync HTTP/1.1\r\n"));
}

TEST(FriendsTransport, NothingGoesOutForABadPathOrAMissingIdentity) {
    RawServer server;
    server.answer(reply(200, "{}"));
    test::ClientRig rig(server.base());
    // Signed by default and with no identity saved, this call has two reasons to fail. Getting
    // "Bad URL" shows that the path is judged before the identity is asked for. The address does
    // not parse because its bracket is never closed.
    const FriendsClient::Call signedBadPath{.method = "GET", .path = "http://[::1"};
    const auto bad = rig.send<Empty>(signedBadPath);
    ASSERT_FALSE(bad);
    EXPECT_EQ(*friendsErrorOf(bad.error()), FriendsError::network("Bad URL"));

    // The path is good this time, so the missing identity is what stops the call.
    const auto unsigned_ = rig.send<Empty>({.method = "GET", .path = "/v1/sync"});
    ASSERT_FALSE(unsigned_);
    EXPECT_EQ(*friendsErrorOf(unsigned_.error()), FriendsError::notRegistered());
    EXPECT_EQ(server.connections(), 0);
}

TEST(FriendsTransport, RefusesRepliesPastTheirBound) {
    struct Case {
        const char* name;
        QByteArray answer;
        std::size_t replyLimit;
        bool reads;
    };
    // With its JSON wrapping this comes to 307208 bytes, which the sync bound lets through and the
    // ordinary reply bound does not.
    const QByteArray big = R"({"x":")" + QByteArray(300 * 1024, 'x') + R"("})";
    // A chunk states its size in hexadecimal, here 4b000 for 307200 bytes. A chunked reply
    // announces no total, so the client has to count what arrives to notice the bound.
    const QByteArray chunk =
        QByteArray::number(300 * 1024, 16) + "\r\n" + QByteArray(300 * 1024, ' ') + "\r\n";
    // The third case announces 262145 bytes but sends one and then ends, so the refusal as a
    // DecodeError has to come from the announced length, not from bytes counted.
    const Case cases[] = {
        {"within the sync bound", reply(200, big), kobble::friends::maxSyncReplyBytes, true},
        {"past a reply's bound", reply(200, big), kobble::friends::maxReplyBytes, false},
        {"promised past it, never sent", "HTTP/1.1 200 OK\r\nContent-Length: 262145\r\n\r\n{",
         kobble::friends::maxReplyBytes, false},
        {"streamed past it", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk + chunk,
         kobble::friends::maxReplyBytes, false},
    };
    for (const auto& c : cases) {
        RawServer server;
        server.answer(c.answer);
        test::ClientRig rig(server.base());
        auto call = get("/v1/sync");
        call.replyLimit = c.replyLimit;
        const auto sent = rig.send<Empty>(call);
        EXPECT_EQ(sent.has_value(), c.reads) << c.name;
        if (!sent) {
            EXPECT_TRUE(std::holds_alternative<core::DecodeError>(sent.error())) << c.name;
        }
    }
}

TEST(FriendsTransport, OnlyASuccessfulWriteDropsTheLastSync) {
    struct Case {
        const char* name;
        FriendsClient::Call call;
        QByteArray answer;
        bool kept;
    };
    // The last case is dropped although the call fails: a 200 means the service took the write, so
    // the old sync may be out of date even if the reply cannot be read. After the 500 the sync is
    // kept.
    const Case cases[] = {
        {"a read", get("/v1/sync"), reply(200, "{}"), true},
        {"a write", post("/v1/invites"), reply(200, "{}"), false},
        {"a refused write", post("/v1/invites"), reply(500, ""), true},
        {"a write whose reply does not read", post("/v1/invites"), reply(200, "[1]"), false},
    };
    for (const auto& c : cases) {
        RawServer server;
        server.answer(c.answer);
        test::ClientRig rig(server.base());
        rig.onClient<bool>([](FriendsClient& client) {
            // Puts a sync in place by hand, so each case starts with something to keep or lose and
            // no real sync is needed.
            client.lastSync() = FriendsClient::LastSync{.etag = "\"e1\""};
            return true;
        });
        (void)rig.send<Empty>(c.call); // whether it failed is not the point here
        EXPECT_EQ(rig.onClient<bool>([](FriendsClient& client) { return client.lastSync().has_value(); }),
                  c.kept)
            << c.name;
    }
}

TEST(FriendsTransport, ARequestOnTheWireLeavesTheClientFreeForOthers) {
    RawServer server;
    // The held request is later released with this same answer, so it has to be set before release
    // is called.
    server.answer(reply(200, "{}"));
    server.hold("/v1/visits");
    test::ClientRig rig(server.base());
    using Result = std::expected<Empty, SendError>;
    std::optional<Result> held;
    // Starts the call without waiting for it, unlike rig.send, so the test can go on while the
    // request hangs.
    rig.client->run([&] {
        rig.client->send<Empty>(post("/v1/visits"), std::optional(Empty{}), [&](Result result) {
            rig.client->answer<Result>([&](Result r) { held = r; }, result);
        });
    });
    // Answered while the first is still on the wire.
    EXPECT_TRUE(rig.send<Empty>(get("/v1/sync")));
    EXPECT_FALSE(held);
    // The second request may be answered before the held one has been read. Release reaches only
    // sockets already held, so the test waits until both requests are in.
    ASSERT_TRUE(test::runUntil([&] { return server.requests().size() == 2; })) << "the held request arrives";
    server.release();
    EXPECT_TRUE(test::runUntil([&] {
        // The result is handed back through the client's answer, and the rig's main queue has to
        // be run here for it to reach held.
        rig.main.runPending();
        return held.has_value();
    }));
    EXPECT_TRUE(held && *held);
}

// A body with a number JSON cannot hold.
struct Reading {
    double value = 0;
    template <class Self = Reading>
    static constexpr auto fields() {
        return core::fields(core::field("value", &Self::value));
    }
};

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends

// The namespaces are closed around this macro, which names the type in full, and it stands ahead
// of the test that encodes a Reading.
KOBBLE_CODEC_LOCAL(kobble::platform::friends::KOBBLE_TEST_UNIT::Reading);

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

TEST(FriendsTransport, ABodyThatDoesNotEncodeIsNeverSent) {
    RawServer server;
    server.answer(reply(200, "{}"));
    test::ClientRig rig(server.base());
    // NaN has no form in JSON, so encoding fails before a connection is opened. The error is a
    // DecodeError even though the fault lies in writing the body.
    const auto sent = rig.send<Empty>(post("/v1/readings"), std::optional(Reading{std::nan("")}));
    ASSERT_FALSE(sent);
    EXPECT_TRUE(std::holds_alternative<core::DecodeError>(sent.error()));
    EXPECT_EQ(server.connections(), 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
