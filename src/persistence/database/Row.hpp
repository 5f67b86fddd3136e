#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::persistence::detail {

// The current row of a statement, read by column name. A value that is missing, NULL where one
// is required, of another kind, or text that is not UTF-8 throws ColumnFailure; a text that is
// not a UUID throws PersistenceError::invalidData with the reason the caller names.
class Row {
public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}

    bool has(std::string_view column) const;

    std::string text(const char* column) const;
    std::optional<std::string> optionalText(const char* column) const;
    std::int64_t integer(const char* column) const;
    double real(const char* column) const;
    bool flag(const char* column) const;
    std::optional<bool> optionalFlag(const char* column) const;
    core::Date date(const char* column) const;
    std::vector<std::uint8_t> bytes(const char* column) const;
    core::Uuid uuid(const char* column, std::string_view reason) const;

private:
    SQLite::Column column(const char* name) const;

    SQLite::Statement& statement_;
};

// Binding values by the column conventions: UUIDs as upper-case text, dates as UTC text with
// milliseconds, flags as 0 and 1, absent values as NULL.
void bindValue(SQLite::Statement& s, int index, std::string_view value);
void bindValue(SQLite::Statement& s, int index, const std::string& value);
void bindValue(SQLite::Statement& s, int index, const char* value);
void bindValue(SQLite::Statement& s, int index, std::int64_t value);
void bindValue(SQLite::Statement& s, int index, int value);
void bindValue(SQLite::Statement& s, int index, double value);
void bindValue(SQLite::Statement& s, int index, bool value);
void bindValue(SQLite::Statement& s, int index, const core::Uuid& value);
void bindValue(SQLite::Statement& s, int index, core::Date value);
void bindValue(SQLite::Statement& s, int index, std::span<const std::uint8_t> value);
void bindValue(SQLite::Statement& s, int index, std::nullopt_t);

template <class T>
void bindValue(SQLite::Statement& s, int index, const std::optional<T>& value) {
    if (value) {
        bindValue(s, index, *value);
    } else {
        bindValue(s, index, std::nullopt);
    }
}

// Resets the statement and binds the values to its `?` parameters in order.
template <class... Values>
void bindAll(SQLite::Statement& s, const Values&... values) {
    s.reset();
    int index = 0;
    (bindValue(s, ++index, values), ...);
}

// Binds and runs a statement that returns no rows.
template <class... Values>
void run(SQLite::Statement& s, const Values&... values) {
    bindAll(s, values...);
    s.exec();
}

} // namespace kobble::persistence::detail
