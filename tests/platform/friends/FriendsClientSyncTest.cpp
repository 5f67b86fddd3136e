/*
 * Runs a registered client's sync against a loopback HTTPS server and checks how the ETag of one
 * answer becomes the If-None-Match of the next request. Each test builds its own server and
 * client, sets an answer, waits for the sync to finish, then looks at the request the server
 * received and the tag the client kept. Steps within a test depend on the cache left by the step
 * before, so their order matters.
 */
#include "friends/fixtures/SyncBody.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/friends/fixtures/ClientRig.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::FriendsSnapshot;
using Answer = test::LocalHttps::Answer;
using Synced = std::expected<FriendsSnapshot, EndpointError>;

QByteArray syncBody(const std::string& pulse) {
    auto body = kobble::friends::test::sync();
    body["pulse"] = pulse;
    return QByteArray::fromStdString(body.dump());
}

// A registered client and a server on loopback that answers its syncs as the test sets.
struct SyncServer {
    bool application = (test::ensureCoreApplication(), true); // before the server's sockets
    test::TestCa authority;
    test::LocalHttps server{authority.issue(core::Date::now().adding(86400))};
    // Members are built in the order declared: the authority issues the server's certificate, and
    // the rig needs both the server's address and the authority it is to trust.
    test::ClientRig rig{QUrl(server.url("/")), FriendsSession::Options{.trusted = {authority.certificate()}}};

    SyncServer() {
        const auto key = core::ed25519::generate().privateKey;
        rig.identity->saveKey(core::Bytes(key.begin(), key.end()));
        rig.identity->saveHouseholdID("Zt6yU1oI9pA3sD5fG7hJ2kL4");
    }
    Synced sync(Answer answer) {
        server.answer("/v1/sync", std::move(answer));
        return rig.wait<Synced>([&](auto done) { rig.client->sync(std::move(done)); });
    }
    // The header's name is matched in lower case, but the value is cut from the line as it came,
    // so its case survives. The 14 is the length of "if-none-match:", and trimming drops the space
    // before the value and the carriage return after it.
    std::optional<std::string> askedWith() const {
        for (const auto& line : server.lastRequest().split('\n')) {
            if (line.toLower().startsWith("if-none-match:")) return line.mid(14).trimmed().toStdString();
        }
        return std::nullopt;
    }
    std::optional<std::string> cachedTag() {
        return rig.onClient<std::optional<std::string>>(
            [](FriendsClient& c) { return c.lastSync() ? std::optional(c.lastSync()->etag) : std::nullopt; });
    }
};

TEST(FriendsClientSync, AsksAgainWithTheTagExactlyAsSentAndOnlyWhileOneIsCached) {
    SyncServer s;
    const auto first = s.sync({.headers = {{"ETag", "W/\"v7\""}}, .body = syncBody("p-41")});
    ASSERT_TRUE(first);
    EXPECT_EQ(s.askedWith(), std::nullopt);
    EXPECT_EQ(first->friends.front().identityChanged, false) << "a first-seen key is pinned";

    const auto unchanged = s.sync({.status = 304});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(s.askedWith(), "W/\"v7\"");
    // A 304 brings no friends of its own, so the equal snapshot can only come from the cache.
    EXPECT_EQ(*unchanged, *first);

    const auto untagged = s.sync({.body = syncBody("p-42")});
    ASSERT_TRUE(untagged);
    EXPECT_EQ(untagged->pulse, "p-42");
    EXPECT_EQ(s.cachedTag(), std::nullopt) << "an answer without a tag leaves nothing cached";

    const auto nothingCached = s.sync({.status = 304});
    EXPECT_EQ(s.askedWith(), std::nullopt);
    ASSERT_FALSE(nothingCached);
    EXPECT_EQ(std::get<FriendsError>(nothingCached.error()),
              FriendsError::server(304, "Something went wrong (304)."));
}

TEST(FriendsClientSync, AnAnswerThatDoesNotReadKeepsTheCachedSync) {
    SyncServer s;
    ASSERT_TRUE(s.sync({.headers = {{"etag", "\"v7\""}}, .body = syncBody("p-41")}));
    ASSERT_EQ(s.cachedTag(), "\"v7\"") << "the tag is found whatever its name's case";

    // The first body is an object whose friends is a number, the second nothing but nested arrays.
    // Both come with a new tag, so a client that stored the tag before reading the body would show
    // "v8" below.
    for (const QByteArray& body :
         {QByteArray(R"({"friends":7})"), QByteArray("[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]")}) {
        const auto unread = s.sync({.headers = {{"ETag", "\"v8\""}}, .body = body});
        ASSERT_FALSE(unread) << body.toStdString();
        EXPECT_TRUE(std::holds_alternative<core::DecodeError>(unread.error()));
        EXPECT_EQ(s.cachedTag(), "\"v7\"");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
