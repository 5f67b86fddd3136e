/*
 * Checks the PostgreSQL store where the outcome depends on a real server: two stores racing on one
 * database, the schema check at open, the size cap and a lost connection. TwoProcesses starts one
 * call on each of two stores at the same moment, so the race is settled in the database, and its
 * tests judge the pair of answers without knowing which store won. The schema tests reach past the
 * store with a connection of their own, to damage or read the tables before or after a store is
 * opened on them.
 */
#include "service/store/postgres/PostgresStore.hpp"

#include "service/fixtures/StorePlace.hpp"
#include "service/fixtures/TestPostgres.hpp"
#include "service/store/StoreSchema.hpp"
#include "service/store/postgres/PgConnection.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <barrier>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;
using kobble::service::store::pg::PgConnection;
using kobble::service::test::freshPostgresDatabase;

// Races are run this many times: two stores started together meet inside the server in most.
constexpr int kRounds = 20;
constexpr DeliveryLimits kRoomy{.perMinute = 100, .perFriendADay = 100, .aDay = 100, .mailbox = 100};

HouseholdRow household(const std::string& id) {
    // The key is derived from the id because public keys are unique in the households table:
    // different ids give different keys.
    return {.id = id, .publicKey = "key-" + id, .displayName = id, .summary = "{}"};
}

PgConnection connected(const std::string& conninfo) {
    auto connection = PgConnection::open(conninfo);
    if (!connection) throw std::runtime_error(connection.error().message);
    return std::move(*connection);
}

// Two stores on one database: two processes of the service, each with its connection.
struct TwoProcesses : ::testing::Test {
    // Members are initialised in the order they stand, so the address exists before either store
    // opens. The first open makes the schema and the second finds it in place.
    std::string conninfo = freshPostgresDatabase();
    std::unique_ptr<PostgresStore> first = PostgresStore::open(conninfo).value();
    std::unique_ptr<PostgresStore> second = PostgresStore::open(conninfo).value();

    // Runs `work` on both stores at the same moment, each from a thread of its own; answers what
    // each answered, the first store's first.
    template <class T>
    std::pair<T, T> together(const std::function<T(Store&, int)>& work) {
        // Holds both threads until the second has arrived, so the time it takes to start a thread
        // gives neither store a head start.
        std::barrier start(2);
        // Both results are filled by assignment, so T needs a default value.
        T one{};
        T other{};
        // work runs on both threads at once: a callback may read what it captures but must not
        // change it.
        std::jthread racer([&] {
            start.arrive_and_wait();
            other = work(*second, 1);
        });
        start.arrive_and_wait();
        one = work(*first, 0);
        // The racer writes other, so it has to be finished before other is read. The thread's own
        // destructor would join too late, after the returned pair is built.
        racer.join();
        return {std::move(one), std::move(other)};
    }

    void SetUp() override {
        for (const char* id : {"a", "b", "c"})
            ASSERT_TRUE(first->registerHousehold(household(id)));
    }
};

TEST_F(TwoProcesses, ClaimsAtOnceTakeEachPrekeyOnce) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // One prekey left: one claim has it. Two: each claim has one of its own.
        const int published = 1 + round % 2;
        // Ids carry the round and the position, such as k3-0 and k3-1 in round 3, so none comes
        // back in a later round.
        std::vector<PrekeyRow> prekeys;
        for (int k = 0; k < published; ++k)
            prekeys.push_back({"a", "k" + std::to_string(round) + "-" + std::to_string(k), "{}", 1000});
        ASSERT_EQ(first->publishPrekeys("a", prekeys, 1).value(), published);
        const auto [mine, theirs] = together<std::optional<PrekeyRow>>(
            [](Store& store, int who) { return store.claimPrekey("a", who == 0 ? "b" : "c", 1).value(); });
        // Which claim comes away empty is left open; only the number of prekeys handed out is
        // fixed. When both got one, the ids are compared too, since a single prekey given out
        // twice would also add up to two.
        EXPECT_EQ(static_cast<int>(mine.has_value()) + static_cast<int>(theirs.has_value()), published);
        if (mine && theirs) { EXPECT_NE(mine->id, theirs->id); }
        // Nothing is left over, so the next round starts with exactly the prekeys it publishes.
        EXPECT_EQ(first->prekeysKept("a", 1).value(), 0);
    }
}

TEST_F(TwoProcesses, AnInvitationAcceptedAtOnceByTwoIsTakenByOne) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const std::string code = "code" + std::to_string(round);
        ASSERT_TRUE(first->addInvite({code, "a", 1000}));
        const auto [mine, theirs] = together<InviteAnswer>([&](Store& store, int who) {
            return store.acceptInvite(code, who == 0 ? "b" : "c", 1).value().answer;
        });
        // Either store may win, so the two answers are put in order first. This relies on accepted
        // standing before unknown in the enum.
        EXPECT_EQ(std::min(mine, theirs), InviteAnswer::accepted);
        EXPECT_EQ(std::max(mine, theirs), InviteAnswer::unknown);
        // The winner is not known here, so both friendships are removed. Only one of them exists,
        // and removing the other has to succeed as well.
        ASSERT_TRUE(first->removeFriend("a", "b"));
        ASSERT_TRUE(first->removeFriend("a", "c"));
    }
}

TEST_F(TwoProcesses, AReplayedNonceIsTakenByOne) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const std::string nonce = "n" + std::to_string(round);
        const auto [mine, theirs] = together<bool>(
            [&](Store& store, int) { return store.useNonce("a", nonce, 100, 400, 100).value(); });
        // Two bools that differ mean that exactly one store took the nonce.
        EXPECT_NE(mine, theirs);
    }
    // Either process refuses it later too, until its window ends.
    EXPECT_FALSE(second->useNonce("a", "n0", 100, 400, 399).value());
    // n0 is held until 400: at 399 it is still refused, and at 500 the same nonce is taken again.
    EXPECT_TRUE(second->useNonce("a", "n0", 500, 800, 500).value());
}

TEST_F(TwoProcesses, LiveLinksHeldAtOnceCountAcrossProcessesUntilTheirProcessGoes) {
    // Each hold names a key and how many links it may have at once, counted over both stores: two
    // for the network and three for the household.
    const std::vector<LinkHold> holds = {{"network 192.0.2.1", 2}, {"household a", 3}};
    const std::vector<std::string> keys = {"network 192.0.2.1", "household a"};
    const std::vector<LinkHold> householdOnly = {{"household a", 3}};
    const std::vector<LinkHold> networkOnly = {{"network 192.0.2.1", 2}};
    constexpr Millis now = 1'000'000;
    // Raced for the last link the network has room for: one of the two gets it.
    ASSERT_TRUE(first->holdLink(holds, now).value());
    // One link is held before the loop, so the network has room for one more and the two calls
    // compete for it.
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const auto [mine, theirs] =
            together<bool>([&](Store& store, int) { return store.holdLink(holds, now).value(); });
        EXPECT_NE(mine, theirs);
        // The winner gives its link back, which returns the network to one link for the next
        // round.
        ASSERT_TRUE((mine ? *first : *second).releaseLink(keys));
    }
    ASSERT_TRUE(second->holdLink(holds, now).value());
    // Full: the other keys of a refused hold are not taken either.
    EXPECT_FALSE(first->holdLink(holds, now).value());
    // The household stands at two, one link from each store. Had the refused hold counted, it
    // would stand at three and this call would fail; instead this is the third, and the next one
    // is refused.
    EXPECT_TRUE(first->holdLink(householdOnly, now).value());
    EXPECT_FALSE(second->holdLink(householdOnly, now).value());

    // A process that stops lets go of all it held; one that goes quiet, once its holds lapse.
    ASSERT_TRUE(second->releaseAllLinks());
    // The first store still holds one network link and two household links. This hold brings them
    // to two and three, so both keys are full again and the next hold is refused.
    EXPECT_TRUE(second->holdLink(holds, now).value());
    EXPECT_FALSE(first->holdLink(holds, now).value());
    // One past the time that holds outlive their last renewal, so whatever is not renewed has
    // lapsed.
    constexpr Millis later = now + kLinkHoldsOutlive + 1;
    // Only the first store renews, so the second store's links drop out and the network is back at
    // one.
    ASSERT_TRUE(first->renewLinks(later));
    EXPECT_TRUE(first->holdLink(holds, later).value());
    // Refused because the first store's renewed links still count. Had they lapsed too, the
    // network would stand at one and have room.
    EXPECT_FALSE(first->holdLink(networkOnly, later).value());
}

// Each of the two posts would be the one past a limit: the other is counted first.
TEST_F(TwoProcesses, PostsAtOnceKeepToTheLimitsAndTheMailbox) {
    struct Case {
        const char* what;
        DeliveryLimits limits;
        // The senders of the two posts.
        const char* senders[2];
        DeliveryAnswer refusal;
    };
    // In each case a single limit is 1 and the rest are 100, so the refusal can come from that
    // limit alone. The mailbox case uses two senders, as the mailbox is counted for the one who
    // receives.
    const Case cases[] = {
        {"a minute's sends",
         {.perMinute = 1, .perFriendADay = 100, .aDay = 100, .mailbox = 100},
         {"b", "b"},
         DeliveryAnswer::minuteLimit},
        {"a friend's day",
         {.perMinute = 100, .perFriendADay = 1, .aDay = 100, .mailbox = 100},
         {"b", "b"},
         DeliveryAnswer::friendLimit},
        {"the mailbox",
         {.perMinute = 100, .perFriendADay = 100, .aDay = 100, .mailbox = 1},
         {"b", "c"},
         DeliveryAnswer::mailboxFull},
    };
    int posted = 0;
    int days = 0;
    for (const Case& c : cases) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(testing::Message() << c.what << " " << round);
            // Each round on its own day, with an empty mailbox.
            const Millis now = ++days * 100'000'000LL;
            // Rounds lie 100,000,000 ms apart, more than the 86,400,000 ms of a day, so posts of
            // earlier rounds weigh on neither a minute's nor a day's limit.
            std::string ids[2];
            for (int who = 0; who < 2; ++who) {
                ids[who] = "k" + std::to_string(++posted);
                // Published and claimed one at a time: the claim can then only give back the
                // prekey just published, and ids[who] belongs to the sender that uses it below.
                ASSERT_EQ(first->publishPrekeys("a", {{"a", ids[who], "{}", now + 1000}}, now).value(), 1);
                ASSERT_EQ(first->claimPrekey("a", c.senders[who], now).value()->id, ids[who]);
            }
            const auto [mine, theirs] = together<DeliveryAnswer>([&](Store& store, int who) {
                // The two rows differ in id and nonce, so they cannot collide on the unique key
                // over sender and nonce, and a limit is what refuses one of them.
                const DeliveryRow row{.id = "d" + ids[who],
                                      .from = c.senders[who],
                                      .to = "a",
                                      .nonce = ids[who],
                                      .envelope = "{}",
                                      .expires = now + 1000};
                return store.addDelivery(row, ids[who], c.limits, now).value().answer;
            });
            // Ordered as in the invitation test; kept has to stand before the refusals in the
            // enum.
            EXPECT_EQ(std::min(mine, theirs), DeliveryAnswer::kept);
            EXPECT_EQ(std::max(mine, theirs), c.refusal);
            const auto waiting = first->waitingDeliveries("a", now).value();
            ASSERT_EQ(waiting.size(), 1u);
            // Empties the mailbox. Otherwise the next round of the mailbox case would start full
            // and refuse both posts.
            ASSERT_TRUE(first->ackDelivery("a", waiting[0].id).value());
        }
    }
}

TEST(PostgresStore, AnotherProgramsDatabaseIsRefusedAndLeftAsItIs) {
    const std::string conninfo = freshPostgresDatabase();
    PgConnection other = connected(conninfo);
    ASSERT_TRUE(other.exec("CREATE TABLE accounts (id INTEGER)"));
    const auto store = PostgresStore::open(conninfo);
    ASSERT_FALSE(store);
    EXPECT_EQ(store.error().kind, StoreError::Kind::damaged);
    EXPECT_NE(store.error().message.find("another program"), std::string::npos) << store.error().message;
    // accounts is still the only table, so the store made none of its own before it refused.
    EXPECT_EQ(other.exec("SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public'").value().integer(0, 0),
              1);
}

TEST(PostgresStore, ASchemaOfANewerServiceIsRefused) {
    const std::string conninfo = freshPostgresDatabase();
    // The store is a temporary and closes at the end of this line; the schema it made stays in the
    // database.
    ASSERT_TRUE(PostgresStore::open(conninfo));
    PgConnection admin = connected(conninfo);
    // One more than the newest version this service makes is enough to count as newer.
    ASSERT_TRUE(admin.exec("UPDATE kobble_service_schema SET version = version + 1"));
    const auto store = PostgresStore::open(conninfo);
    ASSERT_FALSE(store);
    EXPECT_EQ(store.error().kind, StoreError::Kind::damaged);
    EXPECT_NE(store.error().message.find("newer"), std::string::npos) << store.error().message;
}

TEST(PostgresStore, ADamagedSchemaIsRefusedNamingWhatIsWrong) {
    struct Case {
        const char* damage;
        const char* named;
    };
    // Each statement breaks one thing in a sound schema, and together they cover a table, a
    // column, a column's type, a primary key, a unique key and an index. The message has to name
    // the table and the part, not just say that the schema is wrong.
    const Case cases[] = {
        {"DROP TABLE visits", "the table visits is missing"},
        {"ALTER TABLE households DROP COLUMN summary", "the table households has no column summary"},
        {"ALTER TABLE deliveries ALTER COLUMN expires TYPE TEXT",
         "the column deliveries.expires is text, not bigint"},
        {"ALTER TABLE rate_buckets RENAME COLUMN tokens TO turns",
         "the table rate_buckets has no column tokens"},
        {"ALTER TABLE nonces DROP CONSTRAINT nonces_pkey", "the table nonces has no primary key (household, nonce)"},
        {"ALTER TABLE deliveries DROP CONSTRAINT deliveries_sender_nonce_key",
         "the table deliveries has no unique key (sender, nonce)"},
        {"ALTER TABLE households DROP CONSTRAINT households_public_key_key",
         "the table households has no unique key (public_key)"},
        {"ALTER TABLE web_calls DROP CONSTRAINT web_calls_pkey", "the table web_calls has no primary key (key)"},
        {"DROP INDEX friendships_friend", "the table friendships has no index friendships_friend"},
    };
    for (const Case& c : cases) {
        // A new database for each case, as damage left by an earlier one could be reported first.
        const std::string conninfo = freshPostgresDatabase();
        ASSERT_TRUE(PostgresStore::open(conninfo));
        ASSERT_TRUE(connected(conninfo).exec(c.damage)) << c.damage;
        const auto store = PostgresStore::open(conninfo);
        ASSERT_FALSE(store) << c.damage;
        EXPECT_EQ(store.error().kind, StoreError::Kind::damaged) << c.damage;
        EXPECT_NE(store.error().message.find(c.named), std::string::npos) << store.error().message;
    }
}

// The schema the store checks at start is the one its steps make, column for column.
TEST(PostgresStore, TheSchemaCheckedIsTheOneTheStepsMake) {
    const std::string conninfo = freshPostgresDatabase();
    ASSERT_TRUE(PostgresStore::open(conninfo));
    const auto made = connected(conninfo).exec(pgsql::kSelectColumns).value();
    // Each row becomes a text such as "deliveries.expires bigint". As sets they compare without
    // regard to order, and a column found on one side only fails the test, whichever side it is.
    std::set<std::string> found;
    for (int row = 0; row < made.rows(); ++row)
        found.insert(made.text(row, 0) + "." + made.text(row, 1) + " " + made.text(row, 2));
    std::set<std::string> expected;
    for (const schema::CatalogColumn& column : schema::postgresColumns())
        expected.insert(column.table + "." + column.column + " " + column.type);
    EXPECT_EQ(found, expected);
}

// Two processes starting on an empty database at once: one makes the schema, both open it.
TEST(PostgresStore, TheSchemaIsMadeOnceAndKeptAcrossOpens) {
    const std::string conninfo = freshPostgresDatabase();
    std::barrier start(2);
    // Starts out as an error, so that the variable exists before the thread assigns to it and does
    // not look like success until then.
    Result<std::unique_ptr<PostgresStore>> racing = std::unexpected(StoreError{});
    std::jthread racer([&] {
        start.arrive_and_wait();
        racing = PostgresStore::open(conninfo);
    });
    start.arrive_and_wait();
    auto store = PostgresStore::open(conninfo);
    // racing is written by the other thread, so it may be read only after the join.
    racer.join();
    ASSERT_TRUE(store) << store.error().message;
    ASSERT_TRUE(racing) << racing.error().message;
    ASSERT_TRUE((*store)->registerHousehold(household("a")));
    // Closes this store, so that the household read next comes from the database through a newly
    // opened one.
    store->reset();
    auto again = PostgresStore::open(conninfo);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ((*again)->household("a").value()->displayName, "a");
    PgConnection admin = connected(conninfo);
    const auto versions = admin.exec("SELECT version FROM kobble_service_schema").value();
    // A second row would mean that both starters had recorded a version.
    ASSERT_EQ(versions.rows(), 1);
    // The version is the number of steps applied, so it equals the length of the list of steps.
    EXPECT_EQ(versions.integer(0, 0),
              static_cast<std::int64_t>(schema::steps(schema::Dialect::postgres).size()));
}

TEST(PostgresStore, ADatabaseOfAnEarlierSchemaIsBroughtUpToDate) {
    const std::string conninfo = freshPostgresDatabase();
    {
        // As a service before the first step left it.
        PgConnection earlier = connected(conninfo);
        // Only the version table is made, with version 0 in it and none of the service's own
        // tables, so the next open has to run every step.
        ASSERT_TRUE(earlier.exec(pgsql::kMakeSchemaTable));
        ASSERT_TRUE(earlier.exec(pgsql::kInsertSchemaVersion, 0));
    }
    auto store = PostgresStore::open(conninfo);
    ASSERT_TRUE(store) << store.error().message;
    // Registering a household shows that the steps made usable tables and did not only raise the
    // version.
    EXPECT_TRUE((*store)->registerHousehold(household("a")));
    PgConnection admin = connected(conninfo);
    EXPECT_EQ(admin.exec(pgsql::kSelectSchemaVersion).value().integer(0, 0),
              static_cast<std::int64_t>(schema::steps(schema::Dialect::postgres).size()));
}

TEST(PostgresStore, ACappedStoreRefusesWhatWouldGrowItAndStillTakesNonces) {
    const std::string conninfo = freshPostgresDatabase();
    // The size of the store with its schema and nothing in it.
    ASSERT_TRUE(PostgresStore::open(conninfo));
    PgConnection admin = connected(conninfo);
    // Measured and not assumed, since an empty PostgreSQL database already takes up several
    // megabytes. The cap below is this size plus 512 KiB.
    const std::int64_t empty = admin.exec(pgsql::kDatabaseSize).value().integer(0, 0);
    // A cap read again at every write: the test does not wait on the store's clock.
    auto store = PostgresStore::open(conninfo, {.maxBytes = empty + 512 * 1024,
                                                .sizeReadEvery = std::chrono::milliseconds(0)})
                     .value();
    // kept lists the households that were taken, and refusal stays empty if none was refused,
    // which is why it is checked before its kind is read.
    const auto [kept, refusal] = kobble::service::test::fillUntilRefused(*store, 2000);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, StoreError::Kind::full);
    // Guards kept[0] and kept.back() below, which need at least one household.
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(store->addInvite({"code", kept[0], 1000}).error().kind, StoreError::Kind::full);
    // Nonces and deletions still go through at the cap, while the invitation just before is
    // refused.
    EXPECT_TRUE(store->useNonce(kept[0], "n", 1, 400, 1).value());
    EXPECT_TRUE(store->deleteHousehold(kept.back()).value());
    // Leaves out the last household, which was just deleted. Writing i + 1 < size avoids
    // subtracting from an unsigned size, which would wrap around at zero.
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        EXPECT_TRUE(store->household(kept[i]).value().has_value()) << kept[i];
}

// The server ended the store's connection (restarted, or an operator's hand): the store connects
// again for the next call.
TEST(PostgresStore, ALostConnectionIsMadeAgain) {
    const std::string conninfo = freshPostgresDatabase();
    auto store = PostgresStore::open(conninfo).value();
    ASSERT_TRUE(store->registerHousehold(household("a")));
    PgConnection admin = connected(conninfo);
    // Ends every other session on this database. pg_backend_pid leaves out the admin's own, and
    // the count says how many were ended.
    const char* endOthers = "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                            "WHERE datname = current_database() AND pid <> pg_backend_pid()";
    // Exactly one session is ended, so the store holds a single connection.
    ASSERT_EQ(admin.exec(endOthers).value().integer(0, 0), 1);
    EXPECT_EQ(store->household("a").value()->id, "a");
    // One session again: the read above went through a new connection, and this ends that one too.
    ASSERT_EQ(admin.exec(endOthers).value().integer(0, 0), 1);
    // The first loss was met by a read, this one by a write; reading the household back shows that
    // the write arrived.
    EXPECT_TRUE(store->setAcceptsDeliveries("a", false).value());
    EXPECT_FALSE(store->household("a").value()->acceptsDeliveries);
}

} // namespace KOBBLE_TEST_UNIT
