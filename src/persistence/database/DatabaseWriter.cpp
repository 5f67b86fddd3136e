#include "persistence/database/DatabaseWriter.hpp"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

namespace kobble::persistence {
namespace {

// Long enough to outlast any one transaction of ours held by another process.
constexpr int kBusyTimeoutMs = 5000;
// Readers kept open between reads; more may be opened while reads overlap.
constexpr std::size_t kIdleReaderLimit = 4;

constexpr const char* kJournalWal = "PRAGMA journal_mode = WAL";
constexpr const char* kSynchronousNormal = "PRAGMA synchronous = NORMAL";
constexpr const char* kForeignKeysOn = "PRAGMA foreign_keys = ON";
// The pages each connection keeps, in KiB (negative: by size). SQLite's default of 2000 KiB let
// the writer and every pooled reader keep each page it ever read, so the program grew for hours
// as the household's saves and reads reached more of the file; the pages beyond these are read
// again from the system's file cache.
constexpr const char* kCacheSize = "PRAGMA cache_size = -256";

void requireWal(SQLite::Database& db) {
    SQLite::Statement mode(db, kJournalWal);
    if (!mode.executeStep() || mode.getColumn(0).getString() != "wal") {
        throw SQLite::Exception("the database cannot use a write-ahead log", SQLITE_CANTOPEN);
    }
}

} // namespace

std::unique_ptr<DatabaseWriter> DatabaseWriter::openFile(const std::filesystem::path& path) {
    auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    requireWal(*db);
    db->exec(kSynchronousNormal);
    db->exec(kForeignKeysOn);
    db->exec(kCacheSize);
    return std::unique_ptr<DatabaseWriter>(new DatabaseWriter(std::move(db), path));
}

std::unique_ptr<DatabaseWriter> DatabaseWriter::openMemory() {
    auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db->exec(kForeignKeysOn);
    return std::unique_ptr<DatabaseWriter>(new DatabaseWriter(std::move(db), std::nullopt));
}

std::unique_ptr<DatabaseWriter> DatabaseWriter::openMemory(std::span<const unsigned char> pages) {
    auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    const auto size = static_cast<sqlite3_int64>(pages.size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(pages.size()));
    if (!copy) throw SQLite::Exception("no memory for the database's pages", SQLITE_NOMEM);
    std::memcpy(copy, pages.data(), pages.size());
    // The connection owns the copy from here, also when the call fails.
    const int loaded = sqlite3_deserialize(db->getHandle(), "main", copy, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (loaded != SQLITE_OK) throw SQLite::Exception(db->getHandle(), loaded);
    db->exec(kForeignKeysOn);
    return std::unique_ptr<DatabaseWriter>(new DatabaseWriter(std::move(db), std::nullopt));
}

std::vector<unsigned char> DatabaseWriter::image() {
    std::lock_guard lock(writeLock_);
    sqlite3_int64 size = 0;
    unsigned char* pages = sqlite3_serialize(writer_->getHandle(), "main", &size, 0);
    if (!pages) throw SQLite::Exception("the database's pages could not be copied", SQLITE_NOMEM);
    std::vector<unsigned char> copy(pages, pages + size);
    sqlite3_free(pages);
    return copy;
}

DatabaseWriter::DatabaseWriter(std::unique_ptr<SQLite::Database> writer, std::optional<std::filesystem::path> path)
    : writer_(std::move(writer)), path_(std::move(path)) {}

DatabaseWriter::~DatabaseWriter() = default;

DatabaseWriter::Reader::Reader(DatabaseWriter& owner) : owner_(owner) {
    {
        std::lock_guard lock(owner_.poolLock_);
        if (!owner_.idleReaders_.empty()) {
            db_ = std::move(owner_.idleReaders_.back());
            owner_.idleReaders_.pop_back();
            return;
        }
    }
    db_ = std::make_unique<SQLite::Database>(*owner_.path_, SQLite::OPEN_READONLY, kBusyTimeoutMs);
    db_->exec(kForeignKeysOn);
    db_->exec(kCacheSize);
}

DatabaseWriter::Reader::~Reader() {
    std::lock_guard lock(owner_.poolLock_);
    if (owner_.idleReaders_.size() < kIdleReaderLimit) owner_.idleReaders_.push_back(std::move(db_));
}

} // namespace kobble::persistence
