#include "service/store/SqliteStore.hpp"

#include "protocol/Limits.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "service/store/SqliteRun.hpp"
#include "service/store/SqliteSql.hpp"
#include "service/store/StoreSchema.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fmt/format.h>
#include <limits>
#include <span>
#include <system_error>
#include <vector>

namespace kobble::service::store {
namespace {

using namespace detail;

// The shared memory beside the log.
constexpr std::int64_t kSharedMemoryBytes = 32 * 1024;
// The schema's steps; a file records how many it has taken in user_version.
const std::vector<std::vector<std::string>>& schemaSteps() {
    return schema::steps(schema::Dialect::sqlite);
}

int lastSchemaStep() {
    return static_cast<int>(schemaSteps().size());
}

std::unexpected<StoreError> damaged(const std::filesystem::path& file, std::string_view why) {
    return std::unexpected(StoreError{
        StoreError::Kind::damaged,
        fmt::format("The store {} cannot be used ({}). It was left as it is: restore it from a backup, "
                    "or move it away to start an empty store.",
                    file.string(), why)});
}

// The file as a URI SQLite opens read-only without locks or a log.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/-._~").contains(c)) {
            uri += c;
        } else {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return uri + "?immutable=1";
}

// Checks an existing store without a connection that could write it: one that can write would
// copy the log into a damaged file as it closes. Answers the schema steps the file has taken.
Result<int> checkedVersion(const std::filesystem::path& file) {
    std::error_code error;
    const bool hasLog = std::filesystem::exists(file.string() + "-wal", error);
    try {
        // Without a log there is nothing to read through: immutable makes no file beside the store.
        SQLite::Database db(hasLog ? file.string() : immutableUri(file),
                            hasLog ? SQLite::OPEN_READONLY : SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        const std::string check = db.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") return damaged(file, check);
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        if (version > lastSchemaStep() || version < 0)
            return damaged(file, "it was written by a newer version");
        if (version == 0) return damaged(file, "it is not a store of this service");
        return version;
    } catch (const SQLite::Exception& e) {
        const StoreError failure = errorOf(e);
        if (failure.kind == StoreError::Kind::damaged) return damaged(file, e.what());
        return std::unexpected(StoreError{
            failure.kind, fmt::format("The store {} cannot be opened: {}.", file.string(), e.what())});
    }
}

void migrate(SQLite::Database& db, int from) {
    for (int step = from; step < lastSchemaStep(); ++step) {
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        for (const std::string& statement : schemaSteps()[static_cast<std::size_t>(step)])
            db.exec(statement);
        db.exec(fmt::format("PRAGMA user_version = {}", step + 1));
        transaction.commit();
    }
}

// Writes the gap a run after a crash refuses in place of the one written before.
void writeGap(SQLite::Database& db, std::span<const NonceGap> gap) {
    db.exec(sqlitesql::kClearNonceGap);
    SQLite::Statement insert(db, sqlitesql::kInsertNonceGap);
    for (const NonceGap& band : gap) {
        bindAll(insert, 1, band.from, band.until, band.ahead);
        insert.exec();
        insert.reset();
    }
}

// What this run must not take again: every nonce the earlier runs saved, and after a crash the
// requests dated in the gap the crashed run left (all those dated before this run, for a store of a
// version that saved no gap). A band's requests were dated at most its `ahead` past the crashed
// run's clock, which had not passed this run's start. The gap is written again for this run, which
// took nothing yet, and the clean stop's record cleared, so a crash of this run is not taken for a
// clean stop.
NonceMemory rememberedNonces(SQLite::Database& db, bool made, Millis runSince) {
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    std::vector<NonceGap> refused;
    if (!made && db.execAndGet(sqlitesql::kSelectCleanStops).getInt64() == 0) {
        SQLite::Statement gap(db, sqlitesql::kSelectNonceGap);
        bool anyRow = false;
        while (gap.executeStep()) {
            anyRow = true;
            const Millis ahead = gap.getColumn(2).getInt64();
            const NonceGap band{.from = gap.getColumn(0).getInt64(),
                                .until = std::min(gap.getColumn(1).getInt64(), runSince + ahead),
                                .ahead = ahead};
            if (band.from < band.until) refused.push_back(band);
        }
        if (!anyRow) refused.push_back({.from = std::numeric_limits<Millis>::min(), .until = runSince});
    }
    NonceMemory memory(refused, protocol::kClockSkewSeconds * 1000);
    SQLite::Statement written(db, sqlitesql::kSelectKeptNonces);
    bindAll(written, 1, runSince);
    while (written.executeStep()) {
        memory.keep(NonceMemory::keyOf(written.getColumn(0).getString(), written.getColumn(1).getString()),
                    written.getColumn(2).getInt64());
    }
    SQLite::Statement kept(db, sqlitesql::kSelectRunNonces);
    bindAll(kept, 1, runSince);
    while (kept.executeStep()) {
        NonceMemory::Key key{};
        const SQLite::Column blob = kept.getColumn(0);
        if (blob.getBytes() != static_cast<int>(key.size())) continue;
        std::memcpy(key.data(), blob.getBlob(), key.size());
        memory.keep(key, kept.getColumn(1).getInt64());
    }
    db.exec(sqlitesql::kClearCleanStops);
    // A new store has no households to sign requests; its first nonce writes the gap. Another
    // keeps a row even when it refuses nothing, so that it is not taken for a store of a version
    // that saved no gap.
    if (made) {
        db.exec(sqlitesql::kClearNonceGap);
    } else if (refused.empty()) {
        writeGap(db, std::vector<NonceGap>{{}});
    } else {
        writeGap(db, refused);
    }
    transaction.commit();
    return memory;
}

} // namespace

Store::~Store() = default;

SqliteStore::SqliteStore(std::unique_ptr<SQLite::Database> db, const std::filesystem::path& file,
                         const SqliteOptions& options, std::int64_t logLimit, NonceMemory nonces)
    : SqlStore(std::make_unique<SqliteDatabase>(std::move(db))),
      db_(&static_cast<SqliteDatabase&>(database()).connection()), file_(file), maxBytes_(options.maxBytes),
      nonces_(std::move(nonces)), checkpointer_(file, logLimit, options.checkpointEvery) {
    if (maxBytes_) sqlite3_commit_hook(db_->getHandle(), &SqliteStore::refuseCommitPastCap, this);
}

SqliteStore::~SqliteStore() {
    if (maxBytes_) sqlite3_commit_hook(db_->getHandle(), nullptr, nullptr);
}

std::int64_t SqliteStore::bytesOnDisk() const {
    std::int64_t total = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file_.string() + suffix, error);
        if (!error) total += static_cast<std::int64_t>(size);
    }
    return total;
}

// The database's page cap bounds the file alone; the log may hold many copies of a page.
int SqliteStore::refuseCommitPastCap(void* store) {
    const auto* self = static_cast<const SqliteStore*>(store);
    return !self->uncapped_ && self->bytesOnDisk() >= *self->maxBytes_ ? 1 : 0;
}

Result<std::unique_ptr<SqliteStore>> SqliteStore::open(const std::filesystem::path& folder,
                                                       const SqliteOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return std::unexpected(
            StoreError{StoreError::Kind::unavailable, fmt::format("The data folder {} cannot be made: {}.",
                                                                  folder.string(), error.message())});
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    const std::filesystem::path file = folder / fileName;
    const bool existed = std::filesystem::exists(file, error);
    // SQLite would take an empty file for a new store and write over it.
    if (existed && std::filesystem::file_size(file, error) == 0) return damaged(file, "the file is empty");

    int version = 0;
    if (existed) {
        auto checked = checkedVersion(file);
        if (!checked) return std::unexpected(checked.error());
        version = *checked;
    }
    try {
        // One thread uses this connection: SQLite's own locks around each call would only cost.
        const int flags = SQLite::OPEN_NOMUTEX |
                          (existed ? SQLite::OPEN_READWRITE : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        auto db = std::make_unique<SQLite::Database>(file.string(), flags);
        db->exec("PRAGMA journal_mode = WAL");
        // In WAL mode a commit is in the file's log before it returns; FULL flushes the log to the
        // disk too, so neither a killed process nor a power cut loses a write answered for. It
        // costs about half a millisecond a write here.
        db->exec("PRAGMA synchronous = FULL");
        // Checkpoints run apart, off the requests' way (Checkpointer).
        db->exec("PRAGMA wal_autocheckpoint = 0");
        db->setBusyTimeout(5000);
        const std::int64_t logLimit =
            options.maxBytes ? std::min(SqliteStore::logLimit, *options.maxBytes / 8) : SqliteStore::logLimit;
        // A log that starts over is cut back to this, not left at the largest it grew to.
        db->exec(fmt::format("PRAGMA journal_size_limit = {}", logLimit));
        if (options.maxBytes) {
            const std::int64_t pageSize = db->execAndGet("PRAGMA page_size").getInt64();
            const std::int64_t room = *options.maxBytes - logLimit - kSharedMemoryBytes;
            db->exec(fmt::format("PRAGMA max_page_count = {}", std::max<std::int64_t>(1, room / pageSize)));
        }
        migrate(*db, version);
        NonceMemory nonces = rememberedNonces(*db, !existed, options.runSince);
        // The steps' pages leave the log at once: a new store starts with room under its cap.
        if (version < lastSchemaStep()) db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        return std::unique_ptr<SqliteStore>(
            new SqliteStore(std::move(db), file, options, logLimit, std::move(nonces)));
    } catch (const SQLite::Exception& e) {
        const StoreError failure = errorOf(e);
        if (failure.kind == StoreError::Kind::damaged) return damaged(file, e.what());
        return std::unexpected(StoreError{
            failure.kind, fmt::format("The store {} cannot be opened: {}.", file.string(), e.what())});
    }
}

Result<bool> SqliteStore::useNonce(std::string_view household, std::string_view nonce, Millis signedAt,
                                   Millis keepUntil, Millis now) {
    switch (nonces_.use(household, nonce, signedAt, keepUntil, now)) {
    case NonceMemory::Taken::refused:
        return false;
    case NonceMemory::Taken::kept:
        return true;
    case NonceMemory::Taken::toSave:
        break;
    }
    if (auto saved = saveNonces(now, false); !saved) return std::unexpected(saved.error());
    return true;
}

// A few bytes a nonce, and as many as the window's requests: they are not held to the cap, so a
// full store still takes requests and stops cleanly.
Result<void> SqliteStore::saveNonces(Millis now, bool stopping) {
    uncapped_ = true;
    std::vector<NonceGap> gap = nonces_.gapAfterSave(now);
    auto saved = written(*db_, [&] {
        SQLite::Statement insert(*db_, sqlitesql::kInsertRunNonce);
        for (const auto& [key, until] : nonces_.unsaved()) {
            insert.bind(1, key.data(), static_cast<int>(key.size()));
            insert.bind(2, until);
            insert.exec();
            insert.reset();
        }
        writeGap(*db_, gap);
        if (!stopping) return;
        SQLite::Statement stopped(*db_, sqlitesql::kInsertCleanStop);
        bindAll(stopped, 1, now);
        stopped.exec();
    });
    uncapped_ = false;
    if (saved) nonces_.saved(now, std::move(gap));
    return saved;
}

Result<void> SqliteStore::keepForNextRun(Millis now) {
    return saveNonces(now, true);
}

Result<double> SqliteStore::takeTurn(std::span<const RateTurn> turns, Millis now) {
    return rates_.take(turns, now);
}

Result<double> SqliteStore::turnWait(std::span<const RateTurn> turns, Millis now) {
    return rates_.wait(turns, now);
}

Result<bool> SqliteStore::holdLink(std::span<const LinkHold> holds, Millis) {
    return holdAll(links_, holds);
}

Result<void> SqliteStore::releaseLink(std::span<const std::string> keys) {
    releaseAll(links_, keys);
    return {};
}

// One process holds the store: its links are in its memory and go with it.
Result<void> SqliteStore::renewLinks(Millis) {
    return {};
}

Result<void> SqliteStore::releaseAllLinks() {
    links_.clear();
    return {};
}

// The nonces taken since the last save go down first, when no request since saved them.
Result<bool> SqliteStore::sweep(Millis now) {
    if (nonces_.saveDue(now)) {
        if (auto saved = saveNonces(now, false); !saved) return std::unexpected(saved.error());
    }
    return SqlStore::sweep(now);
}

} // namespace kobble::service::store
