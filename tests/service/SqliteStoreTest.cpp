#include "service/store/SqliteStore.hpp"

#include "service/store/StoreSql.hpp"

#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HouseholdRow household(std::string id) {
    return {.id = id, .publicKey = "key-" + id, .displayName = "Name " + id, .summary = "{}"};
}

struct StoreFile : ::testing::Test {
    QTemporaryDir temp;
    fs::path folder = temp.path().toStdString();
    fs::path file = folder / SqliteStore::fileName;

    std::unique_ptr<SqliteStore> open(const SqliteOptions& options = {}) {
        auto store = SqliteStore::open(folder, options);
        EXPECT_TRUE(store.has_value()) << store.error().message;
        return store ? std::move(*store) : nullptr;
    }
};

TEST_F(StoreFile, AFileThatIsNotASoundStoreIsRefusedAndLeftAsItIs) {
    {
        auto store = open();
        ASSERT_TRUE(store->registerHousehold(household("a")).has_value());
    }
    const std::string good = bytesOf(file);
    ASSERT_GT(good.size(), 4096u);
    struct Case {
        std::string_view what;
        std::string bytes;
    };
    std::string flipped = good;
    for (std::size_t i = 4096; i < flipped.size(); ++i)
        flipped[i] = static_cast<char>(~flipped[i]);
    const Case cases[] = {
        {"empty", ""},
        {"truncated header", good.substr(0, 50)},
        {"truncated pages", good.substr(0, 4096 + 100)},
        {"pages damaged", flipped},
        {"not a database", std::string(8192, 'x')},
    };
    for (const Case& c : cases) {
        fs::remove(folder / "service.sqlite-wal");
        fs::remove(folder / "service.sqlite-shm");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const auto store = SqliteStore::open(folder);
        ASSERT_FALSE(store.has_value()) << c.what;
        EXPECT_EQ(store.error().kind, StoreError::Kind::damaged) << c.what;
        EXPECT_NE(store.error().message.find("left as it is"), std::string::npos) << store.error().message;
        EXPECT_EQ(bytesOf(file), c.bytes) << c.what;
    }
}

TEST_F(StoreFile, AnotherProgramsDatabaseIsRefused) {
    { auto store = open(); }
    // A database with tables of its own and no schema of ours: user_version 0.
    fs::remove(file);
    fs::remove(folder / "service.sqlite-wal");
    {
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE t (x)");
    }
    const auto store = SqliteStore::open(folder);
    ASSERT_FALSE(store.has_value());
    EXPECT_EQ(store.error().kind, StoreError::Kind::damaged);
}

TEST_F(StoreFile, AFullStoreRefusesWritesAndKeepsWhatItHad) {
    auto store = open({.maxBytes = 256 * 1024});
    ASSERT_NE(store, nullptr);
    std::vector<std::string> kept;
    std::optional<StoreError> failure;
    for (int i = 0; i < 5000 && !failure; ++i) {
        HouseholdRow row = household(std::to_string(i));
        row.summary = std::string(500, 's');
        auto id = store->registerHousehold(row);
        if (id) {
            kept.push_back(*id);
        } else {
            failure = id.error();
        }
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, StoreError::Kind::full);
    ASSERT_FALSE(kept.empty());
    store.reset();
    store = open();
    for (const std::string& id : kept)
        EXPECT_TRUE(store->household(id).value().has_value()) << id;
}

TEST_F(StoreFile, AStoreOfAnEarlierSchemaIsBroughtUpToDateAndKeepsItsRows) {
    {
        // A store as the first version of the service left it.
        SQLite::Database first(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (const char* statement : sql::kSchemaStep1)
            first.exec(statement);
        first.exec("INSERT INTO households (id, public_key, display_name, summary, created) VALUES ('a', "
                   "'k', 'Oak', '{}', 0)");
        first.exec("PRAGMA user_version = 1");
    }
    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->household("a").value()->displayName, "Oak");
    EXPECT_EQ(
        store
            ->addDelivery({.id = "d", .from = "b", .to = "a", .nonce = "n", .envelope = "{}", .expires = 10},
                          "k", 1)
            .value(),
        "d");
    EXPECT_EQ(store->waitingDeliveries("a", 1).value().size(), 1u);
}

TEST_F(StoreFile, AKeyRegisteredAgainKeepsItsHouseholdAsItWas) {
    auto store = open();
    EXPECT_EQ(store->registerHousehold(household("a")).value(), "a");
    const HouseholdRow before = store->household("a").value().value();
    HouseholdRow again = household("b");
    again.publicKey = "key-a";
    again.displayName = "Renamed";
    again.summary = R"({"mood":"changed"})";
    EXPECT_EQ(store->registerHousehold(again).value(), "a");
    EXPECT_EQ(store->household("a").value(), before);
    EXPECT_FALSE(store->household("b").value().has_value());
}

struct StoreFriends : StoreFile {
    std::unique_ptr<SqliteStore> store = open();

    void SetUp() override {
        for (const char* id : {"a", "b", "c"})
            ASSERT_TRUE(store->registerHousehold(household(id)).has_value());
        ASSERT_TRUE(store->addInvite({"code1", "a", 1000}).has_value());
    }

    std::int64_t version(const char* id) { return store->household(id).value()->version; }
    std::vector<FriendView> friendsOf(const char* id) { return store->friends(id).value(); }
};

TEST_F(StoreFriends, AnInvitationMakesOnePendingFriendshipTheInviterConfirms) {
    EXPECT_EQ(store->acceptInvite("code1", "a", 10).value().answer, InviteAnswer::own);
    EXPECT_EQ(store->acceptInvite("nope", "b", 10).value().answer, InviteAnswer::unknown);
    const std::int64_t before = version("a");
    const auto accepted = store->acceptInvite("code1", "b", 10).value();
    EXPECT_EQ(accepted.answer, InviteAnswer::accepted);
    EXPECT_EQ(accepted.inviter, "a");
    EXPECT_GT(version("a"), before);
    // Used up.
    EXPECT_EQ(store->acceptInvite("code1", "c", 10).value().answer, InviteAnswer::unknown);

    ASSERT_EQ(friendsOf("a").size(), 1u);
    EXPECT_EQ(friendsOf("a")[0].friendship, (FriendshipRow{"b", FriendStatus::pending, true}));
    EXPECT_EQ(friendsOf("a")[0].displayName, "Name b");
    EXPECT_EQ(friendsOf("b")[0].friendship, (FriendshipRow{"a", FriendStatus::pending, false}));

    // Only the inviter confirms.
    EXPECT_FALSE(store->confirmFriend("b", "a").value());
    EXPECT_TRUE(store->confirmFriend("a", "b").value());
    EXPECT_EQ(friendsOf("b")[0].friendship.status, FriendStatus::accepted);

    // A profile change is news to the friend.
    const std::int64_t friendBefore = version("b");
    EXPECT_TRUE(store->updateProfile("a", "Oak", "{}").value());
    EXPECT_GT(version("b"), friendBefore);
    EXPECT_EQ(friendsOf("b")[0].displayName, "Oak");
}

TEST_F(StoreFriends, AnExpiredInvitationIsUnknown) {
    EXPECT_EQ(store->acceptInvite("code1", "b", 1000).value().answer, InviteAnswer::unknown);
}

TEST_F(StoreFriends, BlockingHidesTheFriendshipFromTheBlockedAndRefusesNewInvitations) {
    ASSERT_EQ(store->acceptInvite("code1", "b", 10).value().answer, InviteAnswer::accepted);
    EXPECT_TRUE(store->blockFriend("b", "a").value());
    EXPECT_EQ(friendsOf("b")[0].friendship.status, FriendStatus::blocked);
    EXPECT_TRUE(friendsOf("a").empty());
    ASSERT_TRUE(store->addInvite({"code2", "a", 1000}).has_value());
    EXPECT_EQ(store->acceptInvite("code2", "b", 10).value().answer, InviteAnswer::refused);
    ASSERT_TRUE(store->addInvite({"code3", "b", 1000}).has_value());
    EXPECT_EQ(store->acceptInvite("code3", "a", 10).value().answer, InviteAnswer::refused);
}

TEST_F(StoreFriends, RemovingOrDeletingEndsTheFriendshipOnBothSides) {
    ASSERT_EQ(store->acceptInvite("code1", "b", 10).value().answer, InviteAnswer::accepted);
    EXPECT_TRUE(store->removeFriend("b", "a").value());
    EXPECT_FALSE(store->removeFriend("b", "a").value());
    EXPECT_TRUE(friendsOf("a").empty());

    ASSERT_TRUE(store->addInvite({"code2", "a", 1000}).has_value());
    ASSERT_EQ(store->acceptInvite("code2", "c", 10).value().answer, InviteAnswer::accepted);
    const std::int64_t before = version("c");
    EXPECT_TRUE(store->deleteHousehold("a").value());
    EXPECT_FALSE(store->deleteHousehold("a").value());
    EXPECT_TRUE(friendsOf("c").empty());
    EXPECT_GT(version("c"), before);
    EXPECT_FALSE(store->household("a").value().has_value());
}

TEST_F(StoreFriends, ANonceIsFreshOnceAndForgottenAfterTheWindow) {
    EXPECT_TRUE(store->useNonce("a", "n1", 100, 400, 100).value());
    EXPECT_FALSE(store->useNonce("a", "n1", 100, 400, 200).value());
    EXPECT_TRUE(store->useNonce("b", "n1", 100, 400, 200).value());
    EXPECT_TRUE(store->useNonce("a", "n1", 900, 1200, 900).value());
}

} // namespace KOBBLE_TEST_UNIT
