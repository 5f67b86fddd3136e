#include "service/program/StoreMigration.hpp"

#include "service/store/StoreSchema.hpp"
#include "service/store/postgres/PgConnection.hpp"
#include "service/store/postgres/PgTransaction.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <QDateTime>
#include <QTimeZone>
#include <QUrl>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <chrono>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <vector>

namespace kobble::service::program {
namespace {

namespace fs = std::filesystem;
using store::StoreError;
using store::pg::failure;
using store::pg::PgConnection;
using store::pg::PgError;
using store::pg::PgOutcome;

// The rows go into the tables of the PostgreSQL store's first schema step; then the later steps
// are taken, as the store takes them when it opens, and what they added to the rows is moved.
constexpr int kFirstSchemaStep = 1;

std::unexpected<PgError> refusal(std::string message) {
    return std::unexpected(PgError{{StoreError::Kind::damaged, std::move(message)}, {}});
}

// The file as SQLite opens it knowing no one writes it: no lock, no file made beside it.
std::string immutableUri(const fs::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(fs::absolute(file).string()))
               .toString(QUrl::FullyEncoded)
               .toStdString() +
           "?immutable=1";
}

PgOutcome<void> makeSchema(PgConnection& c, const std::string& database) {
    if (auto locked = c.exec(store::pgsql::kLockSchema); !locked) return failure(locked);
    auto tables = c.exec(store::pgsql::kCountOwnTables);
    if (!tables) return failure(tables);
    if (const auto held = tables->integer(0, 0); held > 0) {
        return refusal(
            fmt::format("The PostgreSQL database {} is not empty: it holds {} tables. Migrate into a "
                        "new, empty database; nothing was written.",
                        database, held));
    }
    if (auto made = c.exec(store::pgsql::kMakeSchemaTable); !made) return failure(made);
    if (auto marked = c.exec(store::pgsql::kInsertSchemaVersion, kFirstSchemaStep); !marked)
        return failure(marked);
    for (const std::string& statement : store::schema::steps(store::schema::Dialect::postgres).front()) {
        if (auto done = c.exec(statement.c_str()); !done) return failure(done);
    }
    return {};
}

// The schema steps after the first, over the rows moved.
PgOutcome<void> takeLaterSteps(PgConnection& c) {
    const auto& steps = store::schema::steps(store::schema::Dialect::postgres);
    for (std::size_t step = kFirstSchemaStep; step < steps.size(); ++step) {
        for (const std::string& statement : steps[step]) {
            if (auto done = c.exec(statement.c_str()); !done) return failure(done);
        }
    }
    if (auto recorded = c.exec(store::pgsql::kUpdateSchemaVersion, static_cast<std::int64_t>(steps.size()));
        !recorded)
        return failure(recorded);
    return {};
}

// The households registered for their helpers alone, marked once the later steps have given the
// table its column.
const store::schema::MovedTable kHelperHouseholds{
    "helpers' households", "SELECT id FROM households WHERE helpers_only != 0 ORDER BY rowid",
    "UPDATE households SET helpers_only = TRUE FROM unnest($1::text[]) AS r (id) WHERE households.id = r.id",
    "SELECT COUNT(*) FROM households WHERE helpers_only != 0", "SELECT COUNT(*) FROM households WHERE helpers_only"};

// The labels the later steps leave from the visits moved.
constexpr const char* kCountLabels = "SELECT COUNT(*) FROM visit_labels";
// The nonces a SQLite run kept for the next one, by digest: PostgreSQL keeps each by household and
// nonce, so they cannot go over, and requests signed up to their end may be taken again.
constexpr const char* kCountRunNonces = "SELECT COUNT(*), COALESCE(MAX(until), 0) FROM run_nonces WHERE until >= ?";

// Rows written by one statement: a few megabytes of parameters at most.
constexpr int kRowsAStatement = 500;

// Adds the value to a column's array text: quoted, its quotes and backslashes escaped, or NULL.
void addElement(std::string& array, const SQLite::Column& value) {
    array += array.empty() ? '{' : ',';
    if (value.isNull()) {
        array += "NULL";
        return;
    }
    const std::string text = value.getString();
    array += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') array += '\\';
        array += c;
    }
    array += '"';
}

// Writes the rows gathered so far in each column's array, and empties them.
PgOutcome<void> writeRows(PgConnection& c, const char* write, std::vector<std::string>& columns) {
    std::vector<store::pg::PgParam> arrays;
    for (std::string& column : columns) {
        arrays.emplace_back(std::move(column) + '}');
        column.clear();
    }
    if (auto written = c.execParams(write, arrays); !written) return failure(written);
    return {};
}

// Copies the table's rows, then reads both counts back: the number moved, once they agree.
PgOutcome<std::int64_t> moveTable(SQLite::Database& from, PgConnection& c,
                                  const store::schema::MovedTable& table) {
    SQLite::Statement read(from, table.read);
    std::vector<std::string> columns(static_cast<std::size_t>(read.getColumnCount()));
    int gathered = 0;
    while (read.executeStep()) {
        for (int column = 0; column < read.getColumnCount(); ++column)
            addElement(columns[static_cast<std::size_t>(column)], read.getColumn(column));
        if (++gathered < kRowsAStatement) continue;
        if (auto written = writeRows(c, table.write.c_str(), columns); !written)
            return std::unexpected(written.error());
        gathered = 0;
    }
    if (gathered > 0) {
        if (auto written = writeRows(c, table.write.c_str(), columns); !written)
            return std::unexpected(written.error());
    }
    const std::int64_t inFile = from.execAndGet(table.countSqlite).getInt64();
    auto counted = c.exec(table.countPostgres.c_str());
    if (!counted) return failure(counted);
    if (counted->integer(0, 0) != inFile) {
        return refusal(fmt::format("The {} did not all arrive ({} of {}); nothing was written.", table.name,
                                   counted->integer(0, 0), inFile));
    }
    return inFile;
}

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::expected<std::string, std::string> migrateStore(const fs::path& from, const std::string& to) {
    std::error_code error;
    if (!fs::is_regular_file(from, error))
        return std::unexpected(fmt::format("There is no store at {}.", from.string()));
    // A log beside the file holds writes not in it yet: a service has it open, or was stopped
    // before it could copy them in. One that closed leaves its log empty.
    const auto logBytes = fs::file_size(from.string() + "-wal", error);
    if (!error && logBytes > 0) {
        return std::unexpected(fmt::format(
            "The store {} has writes in its log: stop the service on it (start and stop it once, if it was "
            "killed) and migrate again.",
            from.string()));
    }
    auto connection = PgConnection::open(to);
    if (!connection) return std::unexpected(connection.error().message);
    const std::string database = PQdb(connection->native());
    try {
        SQLite::Database file(immutableUri(from), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        auto moved = store::pg::inTransaction(
            *connection, store::pg::Isolation::readCommitted, [&](PgConnection& c) -> PgOutcome<std::string> {
                if (auto made = makeSchema(c, database); !made) return std::unexpected(made.error());
                std::string said = "moved";
                for (const auto& table : store::schema::movedTables()) {
                    auto count = moveTable(file, c, table);
                    if (!count) return std::unexpected(count.error());
                    said += fmt::format("{} {} {}", said.size() > 5 ? "," : "", *count, table.name);
                }
                if (auto later = takeLaterSteps(c); !later) return std::unexpected(later.error());
                if (auto marked = moveTable(file, c, kHelperHouseholds); !marked)
                    return std::unexpected(marked.error());
                auto labels = c.exec(kCountLabels);
                if (!labels) return failure(labels);
                said += fmt::format(", {} visit_labels", labels->integer(0, 0));
                SQLite::Statement runNonces(file, kCountRunNonces);
                runNonces.bind(1, static_cast<std::int64_t>(nowMs()));
                runNonces.executeStep();
                if (const std::int64_t left = runNonces.getColumn(0).getInt64(); left > 0) {
                    const auto until = QDateTime::fromMSecsSinceEpoch(runNonces.getColumn(1).getInt64(), QTimeZone::utc());
                    said += fmt::format("; {} nonces of the last run stay behind, kept by a digest PostgreSQL does "
                                        "not read: start the service on it after {} UTC, when their requests are "
                                        "too old to be taken",
                                        left, until.toString(Qt::ISODate).toStdString());
                }
                return said;
            });
        if (!moved) return std::unexpected(moved.error().message);
        return *moved;
    } catch (const SQLite::Exception& e) {
        return std::unexpected(
            fmt::format("The store {} cannot be read ({}); nothing was written. A store of "
                        "an earlier version is brought up to date by starting the service "
                        "on it once.",
                        from.string(), e.what()));
    }
}

} // namespace kobble::service::program
