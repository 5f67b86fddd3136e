/*
 * Starts a SQLite store on files prepared in a temporary folder and checks what it answers:
 * damaged bytes and a foreign database are refused, a full store turns writes away but keeps its
 * rows, and a file of the first schema is upgraded. The fixture gives each test its own folder;
 * tests that expect a refusal call the store's open directly, the others go through the fixture's.
 * A store is closed, by leaving a block or by a reset, before its file is read, replaced or opened
 * again.
 */
#include "service/store/SqliteStore.hpp"

#include "service/fixtures/StorePlace.hpp"
#include "service/store/StoreSchema.hpp"

#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;
namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HouseholdRow household(std::string id) {
    return {.id = id, .publicKey = "key-" + id, .displayName = "Name " + id, .summary = "{}"};
}

// The members depend on each other in order: the folder is taken from temp and the file from the
// folder, so temp has to stay first.
struct StoreFile : ::testing::Test {
    QTemporaryDir temp;
    fs::path folder = temp.path().toStdString();
    fs::path file = folder / SqliteStore::fileName;

    // Null after a failed open, which is also recorded as a test failure. The error is read only
    // when the expectation fails, as a store that opened has none.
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
    // The cases below cut or flip from byte 4096 on, which needs a file longer than that.
    ASSERT_GT(good.size(), 4096u);
    struct Case {
        std::string_view what;
        std::string bytes;
    };
    std::string flipped = good;
    // The first 4096 bytes stay intact, the file header among them, so a look at the header alone
    // would take this file for sound.
    for (std::size_t i = 4096; i < flipped.size(); ++i)
        flipped[i] = static_cast<char>(~flipped[i]);
    // 50 bytes end inside SQLite's 100-byte header, and 4196 bytes keep the header but lose later
    // pages.
    const Case cases[] = {
        {"empty", ""},
        {"truncated header", good.substr(0, 50)},
        {"truncated pages", good.substr(0, 4096 + 100)},
        {"pages damaged", flipped},
        {"not a database", std::string(8192, 'x')},
    };
    for (const Case& c : cases) {
        // A log left from an earlier store or case could be replayed over the bytes written next.
        fs::remove(folder / "service.sqlite-wal");
        fs::remove(folder / "service.sqlite-shm");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const auto store = SqliteStore::open(folder);
        ASSERT_FALSE(store.has_value()) << c.what;
        EXPECT_EQ(store.error().kind, StoreError::Kind::damaged) << c.what;
        EXPECT_NE(store.error().message.find("left as it is"), std::string::npos) << store.error().message;
        // Opening a SQLite file can write to it, so the refusal has to come before anything is
        // changed.
        EXPECT_EQ(bytesOf(file), c.bytes) << c.what;
    }
}

TEST_F(StoreFile, AnotherProgramsDatabaseIsRefused) {
    { auto store = open(); }
    // A database with tables of its own and no schema of ours: user_version 0.
    fs::remove(file);
    // The old log belongs to the removed file and must not meet the new one.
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
    // Kept holds the ids the store accepted before the refusal; each of them must still be there
    // afterwards.
    const auto [kept, refusal] = kobble::service::test::fillUntilRefused(*store, 500);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, StoreError::Kind::full);
    ASSERT_FALSE(kept.empty());
    // Closed and opened again without the small cap, the store has to answer from the disk.
    store.reset();
    store = open();
    for (const std::string& id : kept)
        EXPECT_TRUE(store->household(id).value().has_value()) << id;
}

TEST_F(StoreFile, AStoreOfAnEarlierSchemaIsBroughtUpToDateAndKeepsItsRows) {
    {
        // A store as the first version of the service left it.
        SQLite::Database first(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (const std::string& statement : schema::steps(schema::Dialect::sqlite).front())
            first.exec(statement);
        first.exec("INSERT INTO households (id, public_key, display_name, summary, created) VALUES ('a', "
                   "'k', 'Oak', '{}', 0)");
        // Marks the first step as done, so that opening the file has the later steps to run.
        first.exec("PRAGMA user_version = 1");
    }
    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->household("a").value()->displayName, "Oak");
    // Time 1 is before the prekey's end at 100 and the delivery's at 10, and each limit of 1
    // leaves room for exactly one delivery.
    ASSERT_EQ(store->publishPrekeys("a", {{"a", "k", "{}", 100}}, 1).value(), 1);
    ASSERT_TRUE(store->claimPrekey("a", "b", 1).value().has_value());
    EXPECT_EQ(
        store
            ->addDelivery({.id = "d", .from = "b", .to = "a", .nonce = "n", .envelope = "{}", .expires = 10},
                          "k", {.perMinute = 1, .perFriendADay = 1, .aDay = 1, .mailbox = 1}, 1)
            .value(),
        (PostedDelivery{DeliveryAnswer::kept, "d"}));
    EXPECT_EQ(store->waitingDeliveries("a", 1).value().size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
