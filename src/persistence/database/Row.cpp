/*
 * Reads typed values from a statement's current row and binds typed values to its parameters. The
 * readers go through column(), which checks that the name exists, and then test SQLite's storage
 * type themselves, because SQLite would otherwise convert silently, for instance text to the
 * number 0. The bindValue overloads do the reverse, and bindAll picks one for each argument by its
 * type.
 */
#include "persistence/database/Row.hpp"

#include "core/text/Utf8.hpp"
#include "persistence/database/DateText.hpp"
#include "persistence/database/Failure.hpp"

#include <sqlite3.h>

namespace kobble::persistence::detail {

bool Row::has(std::string_view column) const {
    for (int i = 0; i < statement_.getColumnCount(); ++i) {
        if (column == statement_.getColumnName(i)) return true;
    }
    return false;
}

// The check comes first so that an absent column is reported as a ColumnFailure with its name, not
// as SQLiteCpp's own exception.
SQLite::Column Row::column(const char* name) const {
    if (!has(name)) throw ColumnFailure{name};
    return statement_.getColumn(name);
}

std::string Row::text(const char* name) const {
    const SQLite::Column c = column(name);
    if (c.getType() != SQLITE_TEXT) throw ColumnFailure{name};
    std::string value = c.getString();
    // Refused rather than repaired: a repaired id would no longer match what refers to it.
    if (!core::isUtf8(value)) throw ColumnFailure{name};
    return value;
}

std::optional<std::string> Row::optionalText(const char* name) const {
    const SQLite::Column c = column(name);
    if (c.isNull()) return std::nullopt;
    return text(name);
}

std::int64_t Row::integer(const char* name) const {
    const SQLite::Column c = column(name);
    if (c.getType() != SQLITE_INTEGER) throw ColumnFailure{name};
    return c.getInt64();
}

double Row::real(const char* name) const {
    const SQLite::Column c = column(name);
    // Whole numbers are accepted as well: a stored integer 3 reads as 3.0.
    if (c.getType() != SQLITE_FLOAT && c.getType() != SQLITE_INTEGER) throw ColumnFailure{name};
    return c.getDouble();
}

bool Row::flag(const char* name) const {
    const auto value = optionalFlag(name);
    if (!value) throw ColumnFailure{name};
    return *value;
}

std::optional<bool> Row::optionalFlag(const char* name) const {
    const SQLite::Column c = column(name);
    if (c.isNull()) return std::nullopt;
    if (c.getType() != SQLITE_INTEGER) throw ColumnFailure{name};
    const auto value = c.getInt64();
    // Other integers are refused instead of being taken as true: 2 throws.
    if (value != 0 && value != 1) throw ColumnFailure{name};
    return value == 1;
}

core::Date Row::date(const char* name) const {
    const auto value = parseDateText(text(name));
    if (!value) throw ColumnFailure{name};
    return *value;
}

std::vector<std::uint8_t> Row::bytes(const char* name) const {
    const SQLite::Column c = column(name);
    if (c.getType() != SQLITE_BLOB) throw ColumnFailure{name};
    const auto* data = static_cast<const std::uint8_t*>(c.getBlob());
    // SQLite gives a null pointer for an empty blob; with a length of 0 the range is empty, and so
    // is the vector.
    return std::vector<std::uint8_t>(data, data + c.getBytes());
}

// NULL and malformed text both throw the caller's reason, but an absent column or a value that is
// not text still throws ColumnFailure from optionalText.
core::Uuid Row::uuid(const char* name, std::string_view reason) const {
    const auto value = optionalText(name);
    const auto id = value ? core::Uuid::parse(*value) : std::nullopt;
    if (!id) throw PersistenceError::invalidData(std::string(reason));
    return *id;
}

void bindValue(SQLite::Statement& s, int index, std::string_view value) {
    // Copied into a string because a view need not end in a null character.
    s.bind(index, std::string(value));
}

void bindValue(SQLite::Statement& s, int index, const std::string& value) { s.bind(index, value); }
// Without this overload a string literal would bind as a flag: pointer to bool is a standard
// conversion and outranks building a string or view.
void bindValue(SQLite::Statement& s, int index, const char* value) { s.bind(index, value); }
void bindValue(SQLite::Statement& s, int index, std::int64_t value) { s.bind(index, value); }
// Without this overload a plain int would be ambiguous between the 64-bit, double and bool ones.
void bindValue(SQLite::Statement& s, int index, int value) { s.bind(index, static_cast<std::int64_t>(value)); }
void bindValue(SQLite::Statement& s, int index, double value) { s.bind(index, value); }
void bindValue(SQLite::Statement& s, int index, bool value) { s.bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
void bindValue(SQLite::Statement& s, int index, const core::Uuid& value) { s.bind(index, value.text()); }

void bindValue(SQLite::Statement& s, int index, core::Date value) {
    const auto text = formatDateText(value);
    // A date that cannot be written as text stops the write instead of being stored as NULL.
    if (!text) throw PersistenceError::invalidData("date out of range");
    s.bind(index, *text);
}

void bindValue(SQLite::Statement& s, int index, std::span<const std::uint8_t> value) {
    // SQLite binds NULL for a null pointer, so empty data needs one that is not.
    static constexpr std::uint8_t kNoBytes = 0;
    s.bind(index, value.empty() ? &kNoBytes : value.data(), static_cast<int>(value.size()));
}

void bindValue(SQLite::Statement& s, int index, std::nullopt_t) { s.bind(index); }

} // namespace kobble::persistence::detail
