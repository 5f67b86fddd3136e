#pragma once

#include "service/store/StoreError.hpp"
#include "service/store/StoreRecords.hpp"
#include "service/store/StoreRules.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <type_traits>

// What the store's sources share: binding values, running statements, and turning what SQLite
// throws into values at each operation's edge.
namespace kobble::service::store::detail {

inline void bindAll(SQLite::Statement&, int) {}

template <class First, class... Rest>
void bindAll(SQLite::Statement& statement, int index, const First& first, const Rest&... rest) {
    if constexpr (std::is_convertible_v<First, std::string_view>) {
        statement.bind(index, std::string(std::string_view(first)));
    } else if constexpr (std::is_same_v<First, bool>) {
        statement.bind(index, first ? 1 : 0);
    } else {
        statement.bind(index, static_cast<std::int64_t>(first));
    }
    bindAll(statement, index + 1, rest...);
}

// A statement in use: one the store prepared once, reset and given back when done with so that
// it holds no read open, or one of its own while the store's is in use already.
class Reused {
public:
    Reused(SQLite::Statement& kept, bool& inUse) : statement_(&kept), inUse_(&inUse) { inUse = true; }
    explicit Reused(std::unique_ptr<SQLite::Statement> own) : own_(std::move(own)), statement_(own_.get()) {}
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;
    ~Reused() {
        if (!inUse_) return;
        statement_->tryReset();
        *inUse_ = false;
    }

    SQLite::Statement* operator->() const { return statement_; }
    SQLite::Statement& operator*() const { return *statement_; }

private:
    std::unique_ptr<SQLite::Statement> own_;
    SQLite::Statement* statement_;
    bool* inUse_ = nullptr;
};

// Runs a statement that returns no rows; answers how many rows it changed.
template <class... Values>
int run(Reused statement, const Values&... values) {
    bindAll(*statement, 1, values...);
    return statement->exec();
}

inline StoreError errorOf(const SQLite::Exception& e) {
    const int code = e.getErrorCode();
    // A commit the store's cap turned back (SqliteStore) is full as well.
    if (code == SQLITE_FULL || e.getExtendedErrorCode() == SQLITE_CONSTRAINT_COMMITHOOK)
        return {StoreError::Kind::full, "The store is full."};
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return {StoreError::Kind::damaged, e.what()};
    return {StoreError::Kind::unavailable, e.what()};
}

// Each operation runs here: what SQLite throws becomes a value at this edge.
template <class F>
auto guarded(F&& work) -> Result<std::invoke_result_t<F>> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            work();
            return {};
        } else {
            return work();
        }
    } catch (const SQLite::Exception& e) {
        return std::unexpected(errorOf(e));
    }
}

// A write: all of `work` or nothing.
template <class F>
auto written(SQLite::Database& db, F&& work) -> Result<std::invoke_result_t<F>> {
    return guarded([&] {
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            work();
            transaction.commit();
        } else {
            auto result = work();
            transaction.commit();
            return result;
        }
    });
}

} // namespace kobble::service::store::detail
