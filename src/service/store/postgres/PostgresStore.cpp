#include "service/store/postgres/PostgresStore.hpp"

#include "core/crypto/Random.hpp"
#include "service/store/StoreRules.hpp"
#include "service/store/postgres/PostgresSchema.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <libpq-fe.h>
#include <map>
#include <numeric>
#include <vector>

namespace kobble::service::store {
namespace {

using namespace detail;
using pg::failure;
using pg::PgConnection;
using pg::PgOutcome;

constexpr int kSchemaSteps = static_cast<int>(std::size(pgsql::kSchema));

std::unexpected<pg::PgError> refused(const std::string& database, std::string_view why) {
    return std::unexpected(pg::PgError{
        {StoreError::Kind::damaged,
         fmt::format("The PostgreSQL database {} cannot be used: {}. It was left as it is.", database, why)},
        {}});
}

// Makes the schema or brings it up to date, one transaction for all the steps.
PgOutcome<void> migrate(PgConnection& connection, const std::string& database) {
    if (auto locked = connection.exec(pgsql::kLockSchema); !locked) return failure(locked);
    auto marked = connection.exec(pgsql::kSelectSchemaTable);
    if (!marked) return failure(marked);
    int version = 0;
    if (marked->boolean(0, 0)) {
        auto recorded = connection.exec(pgsql::kSelectSchemaVersion);
        if (!recorded) return failure(recorded);
        version = static_cast<int>(recorded->integer(0, 0));
        if (version > kSchemaSteps) {
            return refused(database, "its schema is of a newer version of the service");
        }
    } else {
        auto tables = connection.exec(pgsql::kCountOwnTables);
        if (!tables) return failure(tables);
        if (tables->integer(0, 0) > 0) {
            return refused(database, "it holds another program's tables");
        }
        if (auto made = connection.exec(pgsql::kMakeSchemaTable); !made) return failure(made);
        if (auto first = connection.exec(pgsql::kInsertSchemaVersion, 0); !first) return failure(first);
    }
    for (int step = version; step < kSchemaSteps; ++step) {
        for (const char* statement : pgsql::kSchema[step]) {
            if (auto done = connection.exec(statement); !done) return failure(done);
        }
    }
    if (version == kSchemaSteps) return {};
    if (auto recorded = connection.exec(pgsql::kUpdateSchemaVersion, kSchemaSteps); !recorded)
        return failure(recorded);
    return {};
}

// What differs from the schema the steps leave: a table or a column missing, or a column of
// another type. Tables and columns the service does not know of are left to whoever made them.
PgOutcome<void> checkSchema(PgConnection& connection, const std::string& database) {
    auto found = connection.exec(pgsql::kSelectColumns);
    if (!found) return failure(found);
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> types;
    for (int row = 0; row < found->rows(); ++row)
        types.emplace(std::pair(found->text(row, 0), found->text(row, 1)), found->text(row, 2));
    std::vector<std::string> faults;
    for (const pgschema::Table& table : pgschema::kTables) {
        const auto first = types.lower_bound(std::pair(std::string(table.name), std::string()));
        if (first == types.end() || first->first.first != table.name) {
            faults.push_back(fmt::format("the table {} is missing", table.name));
            continue;
        }
        for (const pgschema::Column& column : table.columns) {
            const auto type = types.find(std::pair(std::string(table.name), std::string(column.name)));
            if (type == types.end()) {
                faults.push_back(fmt::format("the table {} has no column {}", table.name, column.name));
            } else if (type->second != column.type) {
                faults.push_back(fmt::format("the column {}.{} is {}, not {}", table.name, column.name,
                                             type->second, column.type));
            }
        }
    }
    if (faults.empty()) return {};
    return refused(database, fmt::format("{}", fmt::join(faults, "; ")));
}

} // namespace

PostgresStore::PostgresStore(PgConnection connection, const PostgresOptions& options, std::string process)
    : connection_(std::move(connection)), options_(options), process_(std::move(process)) {}

Result<std::unique_ptr<PostgresStore>> PostgresStore::open(const std::string& conninfo,
                                                           const PostgresOptions& options) {
    auto connection = PgConnection::open(conninfo);
    if (!connection) return std::unexpected(connection.error());
    // Named by the database alone: the address may hold a password.
    const std::string database = PQdb(connection->native());
    auto migrated =
        pg::inTransaction(*connection, pg::Isolation::readCommitted, [&](PgConnection& c) -> PgOutcome<void> {
            if (auto migrated = migrate(c, database); !migrated) return migrated;
            return checkSchema(c, database);
        });
    if (!migrated) return std::unexpected(migrated.error());
    std::string process = core::crypto::randomHex(16);
    if (process.empty())
        return std::unexpected(StoreError{StoreError::Kind::unavailable, "The system's random source failed."});
    return std::unique_ptr<PostgresStore>(new PostgresStore(std::move(*connection), options, std::move(process)));
}

// The server counts the database's files; read at most once a while, as each read walks them.
Result<void> PostgresStore::checkRoom() {
    if (!options_.maxBytes) return {};
    const auto now = std::chrono::steady_clock::now();
    if (!sizeReadAt_ || now - *sizeReadAt_ >= options_.sizeReadEvery) {
        auto size = reading([](PgConnection& c) { return c.exec(pgsql::kDatabaseSize); });
        if (!size) return std::unexpected(size.error());
        lastSize_ = size->integer(0, 0);
        sizeReadAt_ = now;
    }
    if (lastSize_ >= *options_.maxBytes)
        return std::unexpected(StoreError{StoreError::Kind::full, "The store is full."});
    return {};
}

Result<std::string> PostgresStore::registerHousehold(const HouseholdRow& h) {
    return growing([&](PgConnection& c) -> PgOutcome<std::string> {
        auto inserted = c.exec(pgsql::kRegisterHousehold, h.id, h.publicKey, h.displayName, h.summary,
                               h.acceptsDeliveries, h.version, h.helpersOnly);
        if (!inserted) return failure(inserted);
        if (inserted->affected() == 1) return h.id;
        if (!h.helpersOnly) {
            if (auto joined = c.exec(pgsql::kJoinFriends, h.displayName, h.summary, h.publicKey, h.acceptsDeliveries);
                !joined)
                return failure(joined);
        }
        // The key's household, made by this or another process.
        auto holder = c.exec(pgsql::kSelectHouseholdByKey, h.publicKey);
        if (!holder) return failure(holder);
        return holder->text(0, 0);
    });
}

Result<std::optional<HouseholdRow>> PostgresStore::household(std::string_view id) {
    return reading([&](PgConnection& c) -> PgOutcome<std::optional<HouseholdRow>> {
        auto row = c.exec(pgsql::kSelectHousehold, id);
        if (!row) return failure(row);
        if (row->rows() == 0) return std::nullopt;
        return HouseholdRow{.id = row->text(0, 0),
                            .publicKey = row->text(0, 1),
                            .displayName = row->text(0, 2),
                            .summary = row->text(0, 3),
                            .acceptsDeliveries = row->boolean(0, 4),
                            .version = row->integer(0, 5),
                            .helpersOnly = row->boolean(0, 6)};
    });
}

Result<bool> PostgresStore::updateProfile(std::string_view id, std::string_view displayName,
                                          std::string_view summary) {
    return growing([&](PgConnection& c) -> PgOutcome<bool> {
        auto updated = c.exec(pgsql::kUpdateProfile, displayName, summary, id);
        if (!updated) return failure(updated);
        if (updated->affected() == 0) return false;
        if (auto bumped = c.exec(pgsql::kBumpWithFriends, id); !bumped) return failure(bumped);
        return true;
    });
}

Result<bool> PostgresStore::deleteHousehold(std::string_view id) {
    return uncapped([&](PgConnection& c) -> PgOutcome<bool> {
        if (auto bumped = c.exec(pgsql::kBumpWithFriends, id); !bumped) return failure(bumped);
        auto deleted = c.exec(pgsql::kDeleteHousehold, id);
        if (!deleted) return failure(deleted);
        if (deleted->affected() == 0) return false;
        for (const char* statement : {pgsql::kDeleteHouseholdNonces, pgsql::kDeleteHouseholdInvites,
                                      pgsql::kDeleteHouseholdFriendships, pgsql::kDeleteHouseholdDeliveries,
                                      pgsql::kDeleteHouseholdPrekeys, pgsql::kDeleteHouseholdVisits,
                                      pgsql::kDeleteHouseholdLabels}) {
            if (auto done = c.exec(statement, id); !done) return failure(done);
        }
        return true;
    });
}

// Every nonce is written: a request replayed to another process finds it there. The sweep clears
// them once their requests are too old to be taken; they are not held to the cap, as every signed
// request writes one. One statement, committed on its own: every request pays for it, so no
// transaction's round trips go around it; and it is never sent twice, as a second try would find
// the first one's nonce and refuse the request as a replay.
Result<bool> PostgresStore::useNonce(std::string_view household, std::string_view nonce, Millis,
                                     Millis keepUntil, Millis now) {
    auto use = [&](PgConnection& c) -> PgOutcome<bool> {
        auto taken = c.exec(pgsql::kUseNonce, household, nonce, keepUntil, now);
        if (!taken) return failure(taken);
        return taken->rows() == 1;
    };
    auto taken = readOnce(use);
    if (!taken) return std::unexpected(std::move(taken.error().error));
    return *taken;
}

// The buckets are taken in the order of their keys, so two turns at once never wait on each other
// in a circle; they are not held to the cap, as a full store still counts its limits.
Result<double> PostgresStore::takeTurn(std::span<const RateTurn> turns, Millis now) {
    std::vector<std::size_t> order(turns.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::string_view(turns[i].key); });
    return uncapped([&](PgConnection& c) -> PgOutcome<double> {
        std::vector<std::optional<RateBucket>> buckets(turns.size());
        for (const std::size_t i : order) {
            const std::string full = fmt::format("{}", turns[i].burst);
            if (auto made = c.exec(pgsql::kMakeRateBucket, turns[i].key, full, now); !made)
                return failure(made);
            auto held = c.exec(pgsql::kLockRateBucket, turns[i].key);
            if (!held) return failure(held);
            if (held->rows() == 0) continue;
            double tokens = 0;
            const std::string_view text = held->view(0, 0);
            std::from_chars(text.data(), text.data() + text.size(), tokens);
            buckets[i] = RateBucket{tokens, held->integer(0, 1), held->integer(0, 2)};
        }
        const double waitMs = store::takeTurn(turns, buckets, now);
        for (const std::size_t i : order) {
            const RateBucket& bucket = *buckets[i];
            if (auto put = c.exec(pgsql::kPutRateBucket, turns[i].key, fmt::format("{}", bucket.tokens),
                                  bucket.at, bucket.fullAt);
                !put) {
                return failure(put);
            }
        }
        return waitMs;
    });
}

// Every nonce is in the database already.
Result<void> PostgresStore::keepForNextRun(Millis) {
    return {};
}

Result<bool> PostgresStore::sweep(Millis now) {
    return uncapped([&](PgConnection& c) -> PgOutcome<bool> {
        std::int64_t cleared = 0;
        const std::pair<const char*, Millis> batches[] = {
            {pgsql::kSweepPrekeys, now}, {pgsql::kSweepSends, now - kDay}, {pgsql::kSweepDeliveries, now},
            {pgsql::kSweepInvites, now}, {pgsql::kSweepNonces, now},       {pgsql::kSweepRateBuckets, now},
            {pgsql::kSweepWebCalls, now - kLapsedWebCallsSweptAfter}};
        for (const auto& [statement, before] : batches) {
            auto done = c.exec(statement, before, kSweepBatch);
            if (!done) return failure(done);
            cleared = std::max(cleared, done->affected());
        }
        auto ended = c.exec(pgsql::kSweepVisits, now - kLateVisitsEndAfter, kSweepBatch);
        if (!ended) return failure(ended);
        for (int row = 0; row < ended->rows(); ++row) {
            if (auto bumped = c.exec(pgsql::kBumpPair, ended->view(row, 0), ended->view(row, 1)); !bumped)
                return failure(bumped);
        }
        return std::max<std::int64_t>(cleared, ended->rows()) >= kSweepBatch;
    });
}

} // namespace kobble::service::store
