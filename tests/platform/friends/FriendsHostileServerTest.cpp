#include "platform/fixtures/HostileHttp.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/fixtures/LogLines.hpp"
#include "platform/friends/fixtures/ClientRig.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::FriendsSnapshot;
using kobble::friends::Reach;
using Synced = std::expected<FriendsSnapshot, EndpointError>;

// A registered client of the service at `base`.
struct Registered {
    test::ClientRig rig;
    explicit Registered(const QUrl& base, FriendsSession::Options session = {}) : rig(base, std::move(session)) {
        const auto key = core::ed25519::generate().privateKey;
        rig.identity->saveKey(core::Bytes(key.begin(), key.end()));
        rig.identity->saveHouseholdID("Zt6yU1oI9pA3sD5fG7hJ2kL4");
    }
    Synced sync() {
        return rig.wait<Synced>([&](auto done) { rig.client->sync(std::move(done)); });
    }
};

const FriendsError* friendsErrorOf(const Synced& synced) {
    return synced ? nullptr : std::get_if<FriendsError>(&synced.error());
}

// The signed request goes nowhere but where it was signed for; the redirect is the answer.
TEST(FriendsHostileServer, ASignedRequestFollowsNoRedirect) {
    for (const int status : {302, 307, 308}) {
        test::HostileHttp elsewhere;
        elsewhere.answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
        test::HostileHttp service;
        service.answer("HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " +
                       elsewhere.base("/v1/sync").toEncoded() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        Registered client(service.base());
        const Synced synced = client.sync();
        ASSERT_NE(friendsErrorOf(synced), nullptr) << status;
        EXPECT_EQ(friendsErrorOf(synced)->errorDescription(),
                  "Friends redirected the request elsewhere, and Kobble doesn't follow redirects.")
            << status;
        EXPECT_EQ(elsewhere.requests(), 0) << status;
    }
}

// Qt's HTTP thread stops reading at the bound: the rest stays with the server, not in memory,
// even while the client's own thread is too busy to look at what came.
TEST(FriendsHostileServer, AnEndlessAnswerIsCutAtItsBoundWithoutBeingRead) {
    constexpr qint64 bound = kobble::friends::maxSyncReplyBytes;
    constexpr qint64 few = 24 * 1024 * 1024;
    test::HostileHttp service;
    service.flood(qint64(1) << 30);
    Registered client(service.base());
    const qint64 before = test::residentBytes();
    const Synced synced = client.rig.wait<Synced>([&](auto done) {
        client.rig.client->sync(std::move(done));
        // A main thread busy with other work, as the request goes out: a second of the flood
        // comes while nothing reads it.
        test::runUntil([&] { return service.requests() > 0; });
        QThread::sleep(1);
    });
    const qint64 grown = test::residentBytes() - before;
    ASSERT_FALSE(synced);
    const auto* refused = std::get_if<core::DecodeError>(&synced.error());
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->message, "The reply is larger than 2097152 bytes.");
    EXPECT_LT(service.sent(), bound + few) << "taken from the server";
    EXPECT_LT(grown, few) << "resident memory grew by " << grown << " bytes";
}

// A byte now and then keeps the idle time-out away; the deadline still ends the request, and the
// next one goes through.
TEST(FriendsHostileServer, ATrickledAnswerEndsAtTheDeadline) {
    test::HostileHttp service;
    const QByteArray body(2000, ' ');
    service.trickle("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body, 5);
    Registered client(service.base(), {.deadlineMs = 500});
    const Synced synced = client.sync();
    ASSERT_NE(friendsErrorOf(synced), nullptr);
    EXPECT_EQ(*friendsErrorOf(synced), FriendsError::unreachable(Reach::uncertain, FriendsError::Cause::deadline));
    EXPECT_EQ(friendsErrorOf(synced)->errorDescription(), "Friends took too long to answer.");

    service.answer("HTTP/1.1 401 No\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    const Synced next = client.sync();
    ASSERT_NE(friendsErrorOf(next), nullptr);
    EXPECT_EQ(*friendsErrorOf(next), FriendsError::server(401, "Something went wrong (401)."));
}

// A certificate this machine does not trust is named as such, to the user and in the log.
TEST(FriendsHostileServer, AnUntrustedCertificateSaysSo) {
    test::ensureCoreApplication();
    test::TestCa authority;
    test::LocalHttps service{authority.issue(core::Date::now().adding(86400))};
    test::LogLines log;
    Registered client(QUrl(service.url("/")));
    const Synced synced = client.sync();
    ASSERT_NE(friendsErrorOf(synced), nullptr);
    EXPECT_EQ(friendsErrorOf(synced)->errorDescription(),
              "Couldn't reach Friends safely: the service's certificate isn't trusted or has changed.");
    EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.starts_with("friends: Refused the certificate of 127.0.0.1: ");
    })) << "logged";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
