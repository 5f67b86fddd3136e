#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace kobble::persistence {

// The serialized access to one database. Write transactions run one at a time on the one writer
// connection. Reads of a file run on reader connections of their own, each inside one read
// transaction, so they see the last committed state without waiting for a running write; an
// in-memory database has only its one connection, and reads queue behind writes.
//
// The callables receive the connection and may throw; a throw rolls the transaction back.
class DatabaseWriter {
public:
    // Opens or creates a file with the write-ahead log, synchronous NORMAL, foreign keys on and a
    // page cache of 256 KiB on each of its connections.
    // Throws SQLite::Exception.
    static std::unique_ptr<DatabaseWriter> openFile(const std::filesystem::path& path);
    // A new, private, unnamed in-memory database with foreign keys on.
    static std::unique_ptr<DatabaseWriter> openMemory();
    // The same holding a copy of the pages `image()` gave. Throws SQLite::Exception.
    static std::unique_ptr<DatabaseWriter> openMemory(std::span<const unsigned char> pages);

    ~DatabaseWriter();

    template <class F>
    decltype(auto) write(F&& work) {
        std::lock_guard lock(writeLock_);
        SQLite::Transaction transaction(*writer_, SQLite::TransactionBehavior::IMMEDIATE);
        if constexpr (std::is_void_v<std::invoke_result_t<F, SQLite::Database&>>) {
            std::forward<F>(work)(*writer_);
            transaction.commit();
        } else {
            auto result = std::forward<F>(work)(*writer_);
            transaction.commit();
            return result;
        }
    }

    template <class F>
    decltype(auto) read(F&& work) {
        if (!path_) return write(std::forward<F>(work));
        Reader reader(*this);
        SQLite::Transaction transaction(reader.db(), SQLite::TransactionBehavior::DEFERRED);
        if constexpr (std::is_void_v<std::invoke_result_t<F, SQLite::Database&>>) {
            std::forward<F>(work)(reader.db());
            transaction.commit();
        } else {
            auto result = std::forward<F>(work)(reader.db());
            transaction.commit();
            return result;
        }
    }

    // Runs on the writer connection outside any transaction (the migrations open their own).
    template <class F>
    decltype(auto) exclusive(F&& work) {
        std::lock_guard lock(writeLock_);
        return std::forward<F>(work)(*writer_);
    }

    // The file, or none for an in-memory database.
    const std::optional<std::filesystem::path>& path() const { return path_; }
    // The database's pages as they stand, outside any transaction. Throws SQLite::Exception.
    std::vector<unsigned char> image();

private:
    // A reader connection borrowed from the pool for one read, returned after it.
    class Reader {
    public:
        explicit Reader(DatabaseWriter& owner);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        SQLite::Database& db() { return *db_; }

    private:
        DatabaseWriter& owner_;
        std::unique_ptr<SQLite::Database> db_;
    };

    DatabaseWriter(std::unique_ptr<SQLite::Database> writer, std::optional<std::filesystem::path> path);

    std::unique_ptr<SQLite::Database> writer_;
    std::optional<std::filesystem::path> path_; // none for an in-memory database
    std::mutex writeLock_;
    std::mutex poolLock_;
    std::vector<std::unique_ptr<SQLite::Database>> idleReaders_;
};

} // namespace kobble::persistence
