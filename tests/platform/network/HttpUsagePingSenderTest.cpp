/*
 * Sends usage pings over a real loopback socket and looks at the raw bytes that arrive, then
 * checks how a release string is cut to major and minor. The server here stores what it receives
 * and answers nothing by itself, so a test writes any answer straight to the accepted socket. Both
 * sending tests run the event loop until the whole request is in before they compare bytes or
 * answer.
 */
#include "platform/network/HttpUsagePingSender.hpp"
#include "platform/network/SystemVersion.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Collects the first request made to it, headers and body.
struct OneRequestServer {
    QTcpServer server;
    QByteArray received;
    // Null until a connection is accepted. The socket is a child of `server`, which deletes it.
    QTcpSocket* client = nullptr;

    OneRequestServer() {
        // No port is given, so the system picks a free one and `base` reads it back. A failed
        // listen shows only in `isListening`, which the tests assert first.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this] { received += client->readAll(); });
        });
    }
    QUrl base(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }
    bool complete() const {
        // With the blank line found at 200 and a content length of 50, the request is complete at
        // 200 + 4 + 50 = 254 bytes. A request without that header never counts as complete.
        const auto end = received.indexOf("\r\n\r\n");
        if (end < 0) return false;
        const auto header = received.left(end).toLower();
        const auto at = header.indexOf("content-length: ");
        if (at < 0) return false;
        const auto length = header.mid(at + 16, header.indexOf("\r\n", at) - at - 16).toInt();
        return received.size() - end - 4 >= length;
    }
};

TEST(HttpUsagePingSender, PostsTheJsonToThePingAddressWithoutCookies) {
    test::ensureCoreApplication();
    OneRequestServer server;
    ASSERT_TRUE(server.server.isListening());
    HttpUsagePingSender sender(server.base("/api"));
    EXPECT_EQ(sender.pingAddress().path(), "/api/v1/ping");
    // A base ending in a slash must not give "//v1/ping".
    EXPECT_EQ(HttpUsagePingSender(QUrl("https://kobble.app/")).pingAddress().toString(), "https://kobble.app/v1/ping");

    sender.send(app::UsagePing{"0f8fad5b-d9cb-469f-a165-70867728950e", "direct", "0.1", "6.1", "en", true});
    ASSERT_TRUE(test::runUntil([&] { return server.complete(); }));
    const QByteArray request = server.received;
    EXPECT_TRUE(request.startsWith("POST /api/v1/ping HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.toLower().contains("content-type: application/json\r\n"));
    EXPECT_FALSE(request.toLower().contains("cookie"));
    EXPECT_TRUE(request.endsWith(R"({"install":"0f8fad5b-d9cb-469f-a165-70867728950e","flavor":"direct",)"
                                 R"("version":"0.1","os":"6.1","language":"en","firstEver":true})"));
    sender.cancel(); // the answer is never awaited
}

TEST(HttpUsagePingSender, BreaksOffAnAnswerLongerThanItsCap) {
    test::ensureCoreApplication();
    OneRequestServer server;
    ASSERT_TRUE(server.server.isListening());
    HttpUsagePingSender sender(server.base("/api"));
    sender.send(app::UsagePing{"0f8fad5b-d9cb-469f-a165-70867728950e", "direct", "0.1", "6.1", "en", false});
    ASSERT_TRUE(test::runUntil([&] { return server.complete(); }));
    // `client` is set by now, since a complete request needs an accepted connection. Nothing on
    // this side closes it, so the disconnect has to come from the sender.
    bool brokenOff = false;
    QObject::connect(server.client, &QTcpSocket::disconnected, [&] { brokenOff = true; });
    // More than the cap, of an answer that promises far more and never ends.
    server.client->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n" +
                         QByteArray(4 * HttpUsagePingSender::maxAnswer, 'x'));
    EXPECT_TRUE(test::runUntil([&] { return brokenOff; }));
}

TEST(SystemVersion, MajorAndMinorOfTheRelease) {
    EXPECT_EQ(majorMinorVersion("6.1.0-18-amd64"), "6.1");
    EXPECT_EQ(majorMinorVersion("5.15"), "5.15");
    // "0" stands for a release that can't be read: no minor part, no digits, or a number too large
    // for an int.
    EXPECT_EQ(majorMinorVersion("6"), "0");
    EXPECT_EQ(majorMinorVersion("six.one"), "0");
    EXPECT_EQ(majorMinorVersion("99999999999.1"), "0");
    EXPECT_NE(systemVersion(), "0");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
