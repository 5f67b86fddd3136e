#include "service/store/postgres/PostgresStore.hpp"

#include "core/crypto/Random.hpp"
#include "service/store/StoreRules.hpp"
#include "service/store/StoreSchema.hpp"
#include "service/store/postgres/PgTransaction.hpp"
#include "service/store/postgres/PostgresDatabase.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <libpq-fe.h>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace kobble::service::store {
namespace {

using namespace detail;
using pg::failure;
using pg::PgConnection;
using pg::PgOutcome;

// The schema's steps; the steps a database has taken are in kobble_service_schema.
const std::vector<std::vector<std::string>>& postgresSteps() {
    return schema::steps(schema::Dialect::postgres);
}

std::unexpected<pg::PgError> refused(const std::string& database, std::string_view why) {
    return std::unexpected(pg::PgError{
        {StoreError::Kind::damaged,
         fmt::format("The PostgreSQL database {} cannot be used: {}. It was left as it is.", database, why)},
        {}});
}

// Makes the schema or brings it up to date, one transaction for all the steps.
PgOutcome<void> migrate(PgConnection& connection, const std::string& database) {
    const int last = static_cast<int>(postgresSteps().size());
    if (auto locked = connection.exec(pgsql::kLockSchema); !locked) return failure(locked);
    auto marked = connection.exec(pgsql::kSelectSchemaTable);
    if (!marked) return failure(marked);
    int version = 0;
    if (marked->boolean(0, 0)) {
        auto recorded = connection.exec(pgsql::kSelectSchemaVersion);
        if (!recorded) return failure(recorded);
        version = static_cast<int>(recorded->integer(0, 0));
        if (version > last) {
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
    for (int step = version; step < last; ++step) {
        for (const std::string& statement : postgresSteps()[static_cast<std::size_t>(step)]) {
            if (auto done = connection.exec(statement.c_str()); !done) return failure(done);
        }
    }
    if (version == last) return {};
    if (auto recorded = connection.exec(pgsql::kUpdateSchemaVersion, last); !recorded)
        return failure(recorded);
    return {};
}

// The primary and unique keys and the indexes of the tables that are there, each missing one a
// fault: without its key a table takes a second row the store counts on being one, and without
// an index every request that reads it goes slow.
PgOutcome<void> checkKeys(PgConnection& connection, const std::set<std::string, std::less<>>& missing,
                          std::vector<std::string>& faults) {
    auto keys = connection.exec(pgsql::kSelectKeys);
    if (!keys) return failure(keys);
    std::set<schema::CatalogKey> held;
    for (int row = 0; row < keys->rows(); ++row)
        held.insert({keys->text(row, 0), keys->text(row, 1) == "p", keys->text(row, 2)});
    for (const schema::CatalogKey& key : schema::postgresKeys()) {
        if (missing.contains(key.table) || held.contains(key)) continue;
        faults.push_back(fmt::format("the table {} has no {} key ({})", key.table, key.primary ? "primary" : "unique",
                                     key.columns));
    }
    auto indexes = connection.exec(pgsql::kSelectIndexes);
    if (!indexes) return failure(indexes);
    std::set<std::pair<std::string, std::string>> present;
    for (int row = 0; row < indexes->rows(); ++row)
        present.emplace(indexes->text(row, 0), indexes->text(row, 1));
    for (const auto& index : schema::postgresIndexes()) {
        if (!missing.contains(index.first) && !present.contains(index))
            faults.push_back(fmt::format("the table {} has no index {}", index.first, index.second));
    }
    return {};
}

// What differs from the schema the steps leave: a table or a column missing, a column of another
// type, a key or an index missing. Tables and columns the service does not know of are left to
// whoever made them.
PgOutcome<void> checkSchema(PgConnection& connection, const std::string& database) {
    auto found = connection.exec(pgsql::kSelectColumns);
    if (!found) return failure(found);
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> types;
    for (int row = 0; row < found->rows(); ++row)
        types.emplace(std::pair(found->text(row, 0), found->text(row, 1)), found->text(row, 2));
    std::vector<std::string> faults;
    std::set<std::string, std::less<>> missing;
    for (const schema::CatalogColumn& column : schema::postgresColumns()) {
        if (missing.contains(column.table)) continue;
        const auto first = types.lower_bound(std::pair(column.table, std::string()));
        if (first == types.end() || first->first.first != column.table) {
            missing.insert(column.table);
            faults.push_back(fmt::format("the table {} is missing", column.table));
            continue;
        }
        const auto type = types.find(std::pair(column.table, column.column));
        if (type == types.end()) {
            faults.push_back(fmt::format("the table {} has no column {}", column.table, column.column));
        } else if (type->second != column.type) {
            faults.push_back(fmt::format("the column {}.{} is {}, not {}", column.table, column.column,
                                         type->second, column.type));
        }
    }
    if (auto held = checkKeys(connection, missing, faults); !held) return held;
    if (faults.empty()) return {};
    return refused(database, fmt::format("{}", fmt::join(faults, "; ")));
}

} // namespace

PostgresStore::PostgresStore(std::unique_ptr<pg::PostgresDatabase> database, std::string process)
    : SqlStore(std::move(database)), process_(std::move(process)) {}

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
        return std::unexpected(
            StoreError{StoreError::Kind::unavailable, "The system's random source failed."});
    return std::unique_ptr<PostgresStore>(
        new PostgresStore(std::make_unique<pg::PostgresDatabase>(std::move(*connection), options.maxBytes,
                                                                 options.sizeReadEvery),
                          std::move(process)));
}

// Every nonce is written: a request replayed to another process finds it there. The sweep clears
// them once their requests are too old to be taken; they are not held to the cap, as every signed
// request writes one. One statement, committed on its own: every request pays for it, so no
// transaction's round trips go around it; and it is never sent twice, as a second try would find
// the first one's nonce and refuse the request as a replay.
Result<bool> PostgresStore::useNonce(std::string_view household, std::string_view nonce, Millis,
                                     Millis keepUntil, Millis now) {
    return within(database(), Access::once, [&](Transaction& t) -> Result<bool> {
        auto taken = t.read(pgsql::kUseNonce, household, nonce, keepUntil, now);
        if (!taken) return failed(taken);
        return !taken->empty();
    });
}

namespace {

// A bucket's row (tokens, at, full_at), none when there is none.
std::optional<RateBucket> bucketIn(const Rows& rows) {
    if (rows.empty()) return std::nullopt;
    double tokens = 0;
    const std::string text = rows.text(0, 0);
    std::from_chars(text.data(), text.data() + text.size(), tokens);
    return RateBucket{tokens, rows.integer(0, 1), rows.integer(0, 2)};
}

} // namespace

// The buckets are taken in the order of their keys, so two turns at once never wait on each other
// in a circle; they are not held to the cap, as a full store still counts its limits.
Result<double> PostgresStore::takeTurn(std::span<const RateTurn> turns, Millis now) {
    std::vector<std::size_t> order(turns.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::string_view(turns[i].key); });
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<double> {
        std::vector<std::optional<RateBucket>> buckets(turns.size());
        for (const std::size_t i : order) {
            const std::string full = fmt::format("{}", turns[i].burst);
            if (auto made = t.run(pgsql::kMakeRateBucket, turns[i].key, full, now); !made)
                return failed(made);
            auto held = t.read(pgsql::kLockRateBucket, turns[i].key);
            if (!held) return failed(held);
            buckets[i] = bucketIn(*held);
        }
        const double waitMs = store::takeTurn(turns, buckets, now);
        for (const std::size_t i : order) {
            const RateBucket& bucket = *buckets[i];
            if (auto put = t.run(pgsql::kPutRateBucket, turns[i].key, fmt::format("{}", bucket.tokens),
                                 bucket.at, bucket.fullAt);
                !put) {
                return failed(put);
            }
        }
        return waitMs;
    });
}

Result<double> PostgresStore::turnWait(std::span<const RateTurn> turns, Millis now) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<double> {
        std::vector<std::optional<RateBucket>> buckets(turns.size());
        for (std::size_t i = 0; i < turns.size(); ++i) {
            auto kept = t.read(pgsql::kReadRateBucket, turns[i].key);
            if (!kept) return failed(kept);
            buckets[i] = bucketIn(*kept);
        }
        return store::turnWait(turns, buckets, now);
    });
}

// Every nonce is in the database already.
Result<void> PostgresStore::keepForNextRun(Millis) {
    return {};
}

} // namespace kobble::service::store
