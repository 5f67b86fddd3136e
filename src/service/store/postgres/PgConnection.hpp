#pragma once

#include "service/store/StoreError.hpp"

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kobble::service::store::pg {

// A failed call: the store's error and, when the server answered, its SQLSTATE, by which a
// transaction knows whether to run again.
struct PgError {
    StoreError error;
    std::string sqlState;
    // The connection broke (the server restarted, say): the next call connects again.
    bool connectionLost = false;

    // A serialization failure or a deadlock: the transaction was rolled back and may run again.
    [[nodiscard]] bool retryable() const { return sqlState == "40001" || sqlState == "40P01"; }
};

template <class T>
using PgOutcome = std::expected<T, PgError>;

// Passes a failed call's error on.
template <class T>
std::unexpected<PgError> failure(PgOutcome<T>& outcome) {
    return std::unexpected(std::move(outcome.error()));
}

// The rows or the count a statement answered; owns its PGresult. Views it hands out live as long
// as it does.
class PgResult {
public:
    explicit PgResult(pg_result* result);

    [[nodiscard]] int rows() const;
    [[nodiscard]] int columns() const;
    [[nodiscard]] bool isNull(int row, int column) const;
    [[nodiscard]] std::string_view view(int row, int column) const;
    [[nodiscard]] std::string text(int row, int column) const { return std::string(view(row, column)); }
    [[nodiscard]] std::int64_t integer(int row, int column) const;
    // The server's `t` and `f`.
    [[nodiscard]] bool boolean(int row, int column) const { return view(row, column) == "t"; }
    // The rows an INSERT, UPDATE or DELETE touched.
    [[nodiscard]] std::int64_t affected() const;
    [[nodiscard]] pg_result* native() const { return result_.get(); }

private:
    struct Clear {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Clear> result_;
};

// One parameter as text, the form the server parses by the column it meets; none is NULL.
using PgParam = std::optional<std::string>;

template <class Value>
PgParam pgParam(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<Value>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<Value, PgParam>) {
        return value;
    } else {
        return std::string(std::string_view(value));
    }
}

// A connection to one database, owning its PGconn. Values always travel apart from the statement's
// text; the text is always one of the store's constants. One thread at a time.
class PgConnection {
public:
    // `conninfo` is a libpq connection string or URI. A failure's message never repeats it, so a
    // password in it stays out of logs.
    [[nodiscard]] static Result<PgConnection> open(const std::string& conninfo);

    // Runs one statement with its parameters as $1, $2, ...
    template <class... Values>
    [[nodiscard]] PgOutcome<PgResult> exec(const char* sql, const Values&... values) {
        return execParams(sql, {pgParam(values)...});
    }
    [[nodiscard]] PgOutcome<PgResult> execParams(const char* sql, const std::vector<PgParam>& params);

    // Connects again when the server dropped the connection; prepared statements start over.
    [[nodiscard]] PgOutcome<void> ensureOpen();

    // The PGconn, for what the wrapper does not cover (waiting on notifications).
    [[nodiscard]] pg_conn* native() const { return connection_.get(); }

private:
    struct Finish {
        void operator()(pg_conn* connection) const;
    };
    explicit PgConnection(pg_conn* connection);
    // The name of the server-side statement for this text, prepared on first use.
    [[nodiscard]] PgOutcome<const std::string*> prepared(const char* sql, int params);

    std::unique_ptr<pg_conn, Finish> connection_;
    // Keyed by the text's address, as each statement is one of the store's constants.
    std::unordered_map<const char*, std::string> statements_;
};

} // namespace kobble::service::store::pg
