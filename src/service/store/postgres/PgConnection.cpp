/*
 * Wraps libpq so that the store gets owned connections, owned results and errors as values. A
 * statement goes through execParams, which asks prepared for its server-side name, sends the
 * parameters as text and answers a PgResult, or a PgError built by errorOf. Running a statement
 * does not reconnect: ensureOpen has to come first, as the helpers in PgTransaction.hpp arrange,
 * so a connection that breaks inside a transaction surfaces as an error.
 */
#include "service/store/postgres/PgConnection.hpp"

#include <charconv>
#include <fmt/format.h>
#include <libpq-fe.h>

namespace kobble::service::store::pg {
namespace {

// libpq ends its messages with a newline, which would break up the sentence they are put into.
// Null gives an empty string.
std::string trimmed(const char* message) {
    std::string text = message != nullptr ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Anything not listed counts as unavailable, conflicts such as 40001 included. errorOf keeps the
// SQLSTATE beside the kind, so retryable() can still tell those apart.
StoreError::Kind kindOf(std::string_view sqlState) {
    if (sqlState == "53100") return StoreError::Kind::full;
    if (sqlState == "XX001" || sqlState == "XX002") return StoreError::Kind::damaged;
    return StoreError::Kind::unavailable;
}

// The server's own words without the statement's values (a DETAIL line can quote them).
PgError errorOf(const PGresult* result, PGconn* connection) {
    const bool lost = PQstatus(connection) == CONNECTION_BAD;
    // libpq answers a null result when it could not make one at all, so only the connection has a
    // message. The SQLSTATE stays empty, which makes the error not retryable.
    if (result == nullptr) {
        return {
            {StoreError::Kind::unavailable, "PostgreSQL: " + trimmed(PQerrorMessage(connection))}, {}, lost};
    }
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    std::string sqlState = state != nullptr ? state : "";
    std::string message = primary != nullptr ? primary : trimmed(PQerrorMessage(connection));
    // Braced initialisers run left to right, so kindOf reads sqlState before it is moved from.
    return {{kindOf(sqlState), "PostgreSQL: " + message}, std::move(sqlState), lost};
}

// Without a processor of its own, libpq prints the server's notices to stderr.
void ignoreNotice(void*, const char*) {}

} // namespace

void PgResult::Clear::operator()(pg_result* result) const {
    PQclear(result);
}

PgResult::PgResult(pg_result* result) : result_(result) {}

int PgResult::rows() const {
    return PQntuples(result_.get());
}

int PgResult::columns() const {
    return PQnfields(result_.get());
}

bool PgResult::isNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

// A NULL comes back as an empty view, the same as an empty text; only isNull tells them apart.
std::string_view PgResult::view(int row, int column) const {
    return {PQgetvalue(result_.get(), row, column),
            static_cast<std::size_t>(PQgetlength(result_.get(), row, column))};
}

// Text that does not start with a number, a NULL included, leaves the 0 in place, and no error is
// reported.
std::int64_t PgResult::integer(int row, int column) const {
    const std::string_view text = view(row, column);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int64_t PgResult::affected() const {
    // libpq answers an empty string for commands that have no row count, such as BEGIN, and that
    // reads as 0.
    const char* count = PQcmdTuples(result_.get());
    std::int64_t value = 0;
    std::from_chars(count, count + std::char_traits<char>::length(count), value);
    return value;
}

void PgConnection::Finish::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

PgConnection::PgConnection(pg_conn* connection) : connection_(connection) {
    PQsetNoticeProcessor(connection, ignoreNotice, nullptr);
}

Result<PgConnection> PgConnection::open(const std::string& conninfo) {
    // Parsed first, so that a malformed address is told apart from a server that is not there.
    // libpq's own words on a malformed one quote it, password and all: they are not passed on.
    char* parseError = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &parseError);
    PQfreemem(parseError);
    if (options == nullptr) {
        return std::unexpected(
            StoreError{StoreError::Kind::unavailable,
                       "The PostgreSQL address cannot be read: it is not a libpq URI or connection string."});
    }
    // The parsed options served only as the check; PQconnectdb parses the string again itself.
    PQconninfoFree(options);
    PgConnection connection(PQconnectdb(conninfo.c_str()));
    if (PQstatus(connection.native()) != CONNECTION_OK) {
        return std::unexpected(StoreError{
            StoreError::Kind::unavailable,
            fmt::format("PostgreSQL cannot be reached: {}", trimmed(PQerrorMessage(connection.native())))});
    }
    return connection;
}

// PQstatus reads libpq's local state and asks the server nothing, so a dropped connection is
// noticed here only after a call on it has failed.
PgOutcome<void> PgConnection::ensureOpen() {
    if (PQstatus(native()) == CONNECTION_OK) return {};
    // Prepared statements belong to the server session and end with it. A name kept across the
    // reset would refer to a statement the new session does not have.
    statements_.clear();
    PQreset(native());
    if (PQstatus(native()) == CONNECTION_OK) return {};
    // connectionLost stays false here, so outsideTransaction does not run its work a second time
    // when reconnecting has just failed.
    return std::unexpected(PgError{
        {StoreError::Kind::unavailable, "PostgreSQL cannot be reached: " + trimmed(PQerrorMessage(native()))},
        {}});
}

PgOutcome<const std::string*> PgConnection::prepared(const char* sql, int params) {
    // The pointer handed out stays good as the map grows, since unordered_map does not move its
    // elements; ensureOpen's clear ends it. Equal texts at two addresses are prepared twice.
    if (const auto kept = statements_.find(sql); kept != statements_.end()) return &kept->second;
    // With s0 and s1 kept, the next name is s2. Entries leave the map only all together, so a name
    // in use is not given out again, and a failed prepare leaves its name free.
    std::string name = fmt::format("s{}", statements_.size());
    const PgResult result(PQprepare(native(), name.c_str(), sql, params, nullptr));
    if (PQresultStatus(result.native()) != PGRES_COMMAND_OK) {
        return std::unexpected(errorOf(result.native(), native()));
    }
    return &statements_.emplace(sql, std::move(name)).first->second;
}

PgOutcome<PgResult> PgConnection::execParams(const char* sql, const std::vector<PgParam>& params) {
    const int count = static_cast<int>(params.size());
    const auto name = prepared(sql, count);
    if (!name) return std::unexpected(name.error());
    // These pointers reach into the strings of params, which must outlive the call below. A null
    // pointer is how libpq is told of an SQL NULL.
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const PgParam& param : params)
        values.push_back(param ? param->c_str() : nullptr);
    // The final 0 asks for results as text, which PgResult::integer and boolean rely on.
    PgResult result(PQexecPrepared(native(), (*name)->c_str(), count, values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.native());
    // PQresultStatus reports a null result as a fatal error, so that case also lands in errorOf,
    // which handles it.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        return std::unexpected(errorOf(result.native(), native()));
    }
    return result;
}

} // namespace kobble::service::store::pg
