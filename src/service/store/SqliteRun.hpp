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

// What the SQLite store's sources share: binding values, and turning what SQLite throws into values
// at each operation's edge.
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
