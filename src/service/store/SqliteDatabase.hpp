#pragma once

#include "service/store/StoreTransaction.hpp"

#include <memory>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace kobble::service::store {

// The store's logic over one SQLite connection. A write is one IMMEDIATE transaction, which holds
// the whole file from its start: no other write, of this process or another, comes between its
// statements. A read runs its statements on their own.
class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(std::unique_ptr<SQLite::Database> connection);
    ~SqliteDatabase() override;

    Result<void> transact(Access access, const std::function<Result<void>(Transaction&)>& work) override;

    [[nodiscard]] SQLite::Database& connection() { return *connection_; }

private:
    class Statements;

    // The statement of this text, prepared on first use and kept for the next. Keyed by the text's
    // address, as each statement is one of the store's constants.
    [[nodiscard]] SQLite::Statement& prepared(const char* text);

    std::unique_ptr<SQLite::Database> connection_;
    // After the connection: they are finalized before it closes.
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

} // namespace kobble::service::store
