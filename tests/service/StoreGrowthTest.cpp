#include "service/fixtures/RouterRig.hpp"
#include "service/store/SqliteSql.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/StoreSql.hpp"

#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::store;
using kobble::service::test::RouterRig;
using kobble::service::test::StoreKind;
using kobble::service::test::TestSigner;
namespace fs = std::filesystem;

constexpr Millis kDayMs = 24 * 3600 * 1000LL;

// A file that is missing or cannot be read counts as 0 bytes instead of throwing, which suits a
// log that may not exist.
std::int64_t sizeOf(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

// The 2000-byte summary makes sizes grow quickly: 3000 such rows carry about 6 MB of summaries
// alone. Id and key follow from i, so different numbers make different households.
HouseholdRow bulky(int i) {
    const std::string id = "h" + std::to_string(i);
    return {.id = id, .publicKey = "key-" + id, .displayName = "Name", .summary = std::string(2000, 's')};
}

TEST(StoreGrowth, RequestsThatOnlyReadWriteNothing) {
    RouterRig rig;
    const TestSigner oak = rig.join("Oak");
    const TestSigner elm = rig.join("Elm");
    rig.befriend(oak, elm);
    // Opened beside the store's own connection, because data_version does not change for commits
    // made on the connection that asks.
    SQLite::Database watcher(rig.place.folder.filePath(SqliteStore::fileName).toStdString());
    const auto version = [&] { return watcher.execAndGet("PRAGMA data_version").getInt64(); };
    // Read after the joins and the friendship, whose writes are not to be counted.
    const std::int64_t before = version();
    for (const auto& [method, target, body] : {std::tuple{"GET", "/v1/sync", ""},
                                               {"GET", "/v1/friends", ""},
                                               {"GET", "/v1/deliveries/waiting", ""},
                                               {"GET", "/v1/visits?direction=incoming", ""},
                                               {"POST", "/v1/deliveries/pass", "{}"}}) {
        EXPECT_EQ(rig.call(oak, method, target, body).status, 200) << target;
    }
    // Equal readings mean that none of the five calls committed anything, the POST with an empty
    // object included.
    EXPECT_EQ(version(), before);
}

// Their nonces are saved together, once every few seconds at most.
TEST(StoreGrowth, RequestsThatOnlyReadSaveTheirNoncesInBatches) {
    RouterRig rig;
    const TestSigner oak = rig.join("Oak");
    SQLite::Database watcher(rig.place.folder.filePath(SqliteStore::fileName).toStdString());
    std::int64_t seen = watcher.execAndGet("PRAGMA data_version").getInt64();
    int writes = 0;
    constexpr int kCalls = 100;
    constexpr std::int64_t kApartMs = 100;
    for (int call = 0; call < kCalls; ++call) {
        // 100 calls 100 ms apart span 10 seconds of the rig's time, however fast the test runs.
        rig.now += kApartMs;
        ASSERT_EQ(rig.call(oak, "GET", "/v1/sync").status, 200);
        const std::int64_t version = watcher.execAndGet("PRAGMA data_version").getInt64();
        // A changed version counts as one write, even if the call committed more than once.
        writes += version != seen ? 1 : 0;
        seen = version;
    }
    // Without this, a store that never saved a nonce would pass the upper bound too.
    EXPECT_GT(writes, 0);
    // The 10,000 ms divided by the save interval give the full intervals; the one added allows for
    // a save at the edge of the span.
    EXPECT_LE(writes, kCalls * kApartMs / NonceMemory::kSaveEvery + 1);
}

// A household whose clock is off, ahead or behind by any amount the window takes, costs no write
// a request; and a run after a crash still refuses every request the crashed run took unsaved,
// while a right clock's next requests are taken.
TEST(StoreGrowth, AClockOffByAnyAmountSavesItsNoncesInBatchesAndACrashLosesNone) {
    // A whole second, so the rounding of dates below starts from an even point.
    constexpr Millis kStart = 1'800'000'000'000;
    constexpr int kCalls = 100;
    constexpr Millis kApartMs = 100;
    for (const Millis offset : {1'000LL, 40'000LL, 299'000LL, -6'000LL, -120'000LL, -299'000LL}) {
        QTemporaryDir folder;
        auto store = SqliteStore::open(folder.path().toStdString(), {.runSince = kStart}).value();
        SQLite::Database watcher(folder.filePath(SqliteStore::fileName).toStdString());
        // Read once the store is open, so what opening wrote is left out of the count.
        std::int64_t seen = watcher.execAndGet("PRAGMA data_version").getInt64();
        int writes = 0;
        Millis now = kStart;
        std::vector<Millis> signedAt;
        for (int call = 0; call < kCalls; ++call) {
            now += kApartMs;
            // Dates are whole seconds, so neighbouring requests share one and differ by nonce
            // alone. With the offset 1,000 the first call comes at kStart + 100 and is dated
            // kStart + 1,000. With -299,000 rounding makes a date at most 299,900 ms old, still
            // inside the window of 300,000.
            signedAt.push_back((now + offset) / 1000 * 1000);
            ASSERT_TRUE(store->useNonce("oak", std::to_string(call), signedAt.back(), signedAt.back() + 300'000, now)
                            .value());
            const std::int64_t version = watcher.execAndGet("PRAGMA data_version").getInt64();
            writes += version != seen ? 1 : 0;
            seen = version;
        }
        // Two requests teach the memory the clock; after them it is a right one's batches.
        EXPECT_LE(writes, kCalls * kApartMs / NonceMemory::kSaveEvery + 3) << offset;

        store.reset();
        // The second run begins 500 ms after the last request and is asked 100 ms later: kStart +
        // 10,500 and kStart + 10,600.
        auto after = SqliteStore::open(folder.path().toStdString(), {.runSince = now + 500}).value();
        const Millis asked = now + 600;
        for (int call = 0; call < kCalls; ++call) {
            // At the offset -299,000 the first request is dated kStart - 299,000 and ran out at
            // kStart + 1,000, so it is passed over; the last ran out only at kStart + 11,000 and
            // is still asked.
            const Millis dated = signedAt[static_cast<std::size_t>(call)];
            // One out of the window by now is refused by its date alone.
            if (dated + 300'000 < asked) continue;
            // The same household, nonce and date as before the restart: taking it again would let
            // a request be replayed.
            EXPECT_FALSE(after->useNonce("oak", std::to_string(call), dated, dated + 300'000, asked).value())
                << offset << " request " << call;
        }
        const Millis later = now + 4'000;
        // Dated kStart + 14,000, after the second run began at kStart + 10,500. A store that
        // refused everything after a restart would pass the loop above but fail here.
        EXPECT_TRUE(after->useNonce("elm", "fresh", later / 1000 * 1000, later + 300'000, later).value()) << offset;
    }
}

TEST(StoreGrowth, TheLogIsCutBackOnceItPassesItsLimit) {
    QTemporaryDir folder;
    // The test's own checkpoint is the only one: the log passes its limit first, however slowly
    // the writes run.
    auto store =
        SqliteStore::open(folder.path().toStdString(), {.checkpointEvery = std::chrono::hours(24)}).value();
    const fs::path log = folder.filePath(QString(SqliteStore::fileName) + "-wal").toStdString();
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(store->registerHousehold(bulky(i)).has_value());
    // If the log had not passed its limit, the check after the checkpoint would prove nothing.
    ASSERT_GT(sizeOf(log), SqliteStore::logLimit);
    store->checkpoint();
    EXPECT_LE(sizeOf(log), SqliteStore::logLimit);
    // The last household written must have been copied into the database before the log was cut.
    EXPECT_TRUE(store->household("h2999").value().has_value());
}

TEST(StoreGrowth, TheCapCountsTheLogAndTheSharedMemory) {
    QTemporaryDir folder;
    constexpr std::int64_t cap = 1024 * 1024;
    auto store = SqliteStore::open(folder.path().toStdString(), {.maxBytes = cap}).value();
    std::optional<StoreError> failure;
    // 5000 rows would be about 10 MB, far past the 1 MiB cap, so the loop is expected to stop at a
    // refusal and not at its own bound.
    for (int i = 0; i < 5000 && !failure; ++i) {
        if (auto id = store->registerHousehold(bulky(i)); !id) failure = id.error();
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, StoreError::Kind::full);
    // One transaction's pages may land past the cap before the next is turned back.
    EXPECT_LE(store->bytesOnDisk(), cap + 64 * 1024);
    // Once the log is copied and cut back there is room again.
    store->checkpoint();
    EXPECT_TRUE(store->registerHousehold(bulky(9999)).has_value());
}

struct StoreSweep : ::testing::TestWithParam<StoreKind> {};

TEST_P(StoreSweep, ClearsWhatRanOutInBatchesAndEndsForgottenVisits) {
    RouterRig rig(GetParam());
    const TestSigner oak = rig.join("Oak");
    const TestSigner elm = rig.join("Elm");
    rig.befriend(oak, elm);
    const Millis now = rig.now;
    // Everything made here ran out 1 ms before the sweep. The prekeys are published as of now - 2,
    // when they were still good, so that publishing does not meet keys already expired.
    for (int i = 0; i < 450; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_TRUE(rig.store->addInvite({"old" + n, oak.household, now - 1}).has_value());
        ASSERT_TRUE(
            rig.store->publishPrekeys(oak.household, {{oak.household, "k" + n, "{}", now - 1}}, now - 2)
                .has_value());
    }
    ASSERT_TRUE(rig.store->addInvite({"good", oak.household, now + kDayMs}).has_value());
    // This visit ended two days ago, more than the day a visit is left open past its end.
    ASSERT_TRUE(rig.store
                    ->addVisit({.id = "gone",
                                .from = oak.household,
                                .to = elm.household,
                                .pet = "{}",
                                .start = now - 3 * kDayMs,
                                .end = now - 2 * kDayMs})
                    .has_value());
    // This one ended an hour ago, so the sweep has to leave it alone.
    ASSERT_TRUE(rig.store
                    ->addVisit({.id = "late",
                                .from = elm.household,
                                .to = oak.household,
                                .pet = "{}",
                                .start = now - 3 * 3600'000,
                                .end = now - 3600'000})
                    .has_value());
    // Taken after the visits are added, so a later rise comes from the sweep.
    const std::int64_t version = rig.store->household(elm.household).value()->version;

    std::vector<bool> more;
    // A sweep answers true while more may be left. The loop ends at the first false, at an error,
    // or after ten rounds in case the answer never turns false.
    for (auto next = rig.store->sweep(now); next && more.size() < 10; next = rig.store->sweep(now)) {
        more.push_back(*next);
        if (!*next) break;
    }
    // 450 expired invitations and as many prekeys outlast two batches and are finished in the
    // third.
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(rig.place.query("SELECT id FROM prekeys").empty());
    EXPECT_EQ(rig.place.query("SELECT code FROM invites"), std::vector<std::vector<std::string>>{{"good"}});
    // A visit a day past its time is ended for both; one just over stays for its households to end.
    const auto visits = rig.store->openVisits(oak.household).value();
    std::vector<std::string> open;
    for (const auto& v : visits)
        open.push_back(v.id);
    EXPECT_EQ(open, std::vector<std::string>{"late"});
    // The sweep ended a visit to Elm, so Elm's version has to rise as it would for another change
    // to its data.
    EXPECT_GT(rig.store->household(elm.household).value()->version, version);
}

// Runs the sweep test once for each kind of store the fixtures offer, so they all have to clear in
// the same batches.
INSTANTIATE_TEST_SUITE_P(Stores, StoreSweep, kobble::service::test::eachStore(),
                         kobble::service::test::storeKindName);

// The statements every request runs, each found by index: none reads its whole table.
TEST(StoreGrowth, TheHotPathsSearchByIndex) {
    QTemporaryDir folder;
    auto store = SqliteStore::open(folder.path().toStdString()).value();
    SQLite::Database db(folder.filePath(SqliteStore::fileName).toStdString());
    // Statements for both databases sit beside one written for SQLite alone, which is wrapped so
    // the loop can treat them alike.
    const Statement statements[] = {
        sql::kSelectHousehold,
        sql::kBumpWithFriends,
        sql::kBumpPair,
        sql::kBumpOne,
        {sqlitesql::kInsertNonce},
        sql::kSelectInvite,
        sql::kSelectSide,
        sql::kSelectFriends,
        sql::kCountSends,
        sql::kSelectDeliveryBySender,
        sql::kSelectWaiting,
        sql::kDeleteDelivery,
        sql::kCountPrekeys,
        sql::kClaimPrekey,
        sql::kSelectClaimed,
        sql::kSelectIncoming,
        sql::kSelectOutgoing,
        sql::kSelectVisit,
        sql::kSelectOpenVisits,
        sql::kSelectVisitLabels,
        sql::kSweepPrekeys,
        sql::kSweepSends,
        sql::kSweepDeliveries,
        sql::kSweepInvites,
        sql::kSweepNonces,
        sql::kSweepVisits,
        sql::kSelectSealedDelivery,
    };
    for (const Statement& statement : statements) {
        const std::string text = sqliteText(statement.sqlite);
        // EXPLAIN QUERY PLAN compiles a statement without running it, so the deletes and inserts
        // change nothing and parameters can stay unbound.
        SQLite::Statement plan(db, "EXPLAIN QUERY PLAN " + text);
        while (plan.executeStep()) {
            // Column 3 holds the readable step. SCAN goes through all rows, while SEARCH goes to
            // the matching ones by index or key.
            const std::string detail = plan.getColumn(3).getString();
            // A subquery's own rows or a constant are not a table.
            EXPECT_FALSE(detail.starts_with("SCAN ") && !detail.starts_with("SCAN (subquery") &&
                         detail != "SCAN CONSTANT ROW")
                << text << "\n  " << detail;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
