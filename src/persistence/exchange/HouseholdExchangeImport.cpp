/*
 * Turns an exported JSON document into the rows of the database, replacing what the tables hold.
 * The document's size and shape are checked before any table is touched. Then one write empties
 * the tables, fills them from the document's arrays, checks the result as a whole and tells the
 * household save that its remembered rows are out of date. Checking an export without importing it
 * takes the same path against an in-memory database, so both apply the same rules.
 */
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Graphemes.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/exchange/HouseholdExchange.hpp"
#include "persistence/household/HouseholdSave.hpp"

#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

namespace kobble::persistence {
namespace {

// Counted in graphemes, not bytes, and inclusive: 100 passes and 101 does not.
constexpr int kMaximumKeyCharacters = 100;
// Measured on the value's JSON text in bytes, also inclusive.
constexpr std::size_t kMaximumValueBytes = 1000000;

std::optional<core::Json> parsedExport(std::string_view document) {
    // Checked before parsing, so an oversized document costs no parse.
    if (document.size() > HouseholdExchange::maximumExportBytes) return std::nullopt;
    auto parsed = core::parseJson(document);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const core::Json& j = *parsed;
    const auto app = j.find("app");
    const auto format = j.find("format");
    const auto household = j.find("household");
    // Each member is looked up and tested before it is used, since any of them may be absent or of
    // another type. Only the array's presence is settled here; whether its rows form a household
    // is decided after they are inserted.
    if (app == j.end() || *app != "Kobble" || format == j.end() || !format->is_number() || *format != 1 ||
        household == j.end() || !household->is_array() || household->empty()) {
        return std::nullopt;
    }
    return *std::move(parsed);
}

// The key-value rows an import writes: a short key that is not held back, and a value that is
// JSON (or JSON text) of bounded size.
bool mayBeImported(const core::Json& row) {
    // Refused rows are skipped by insertRows without failing the import.
    const auto key = row.find("key");
    const auto value = row.find("value");
    if (key == row.end() || !key->is_string() || value == row.end() || value->is_null()) return false;
    const auto& name = key->get_ref<const std::string&>();
    // The count gets a limit of 101, one past the maximum, which is enough to tell a key that fits
    // from one that is too long.
    if (name.empty() || core::graphemeCount(name, kMaximumKeyCharacters + 1) > kMaximumKeyCharacters)
        return false;
    if (std::ranges::find(HouseholdExchange::neverImported, name) != HouseholdExchange::neverImported.end())
        return false;
    // A string is taken as JSON text and has to parse: the string 12 passes, while the bare word
    // hello does not, because as JSON it would need quotes of its own.
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        return text.size() <= kMaximumValueBytes && core::parseJson(text).has_value();
    }
    // Null and strings are already dealt with, so this leaves out the remaining kinds, such as
    // binary.
    if (!value->is_number() && !value->is_boolean() && !value->is_structured()) return false;
    auto text = core::dumpJson(*value);
    return text && text->size() <= kMaximumValueBytes;
}

// One member as a column value of the column's declared type.
void bindMember(SQLite::Statement& insert, int index, const core::Json& value, const std::string& type) {
    // The JSON value's own type picks the binding; the declared column type matters only for
    // strings.
    switch (value.type()) {
    case core::Json::value_t::boolean:
        detail::bindValue(insert, index, value.get<bool>());
        return;
    case core::Json::value_t::number_float:
        detail::bindValue(insert, index, value.get<double>());
        return;
    case core::Json::value_t::number_integer:
        detail::bindValue(insert, index, value.get<std::int64_t>());
        return;
    // SQLite integers are signed 64-bit. A value such as 5 is bound as an integer, while
    // 9223372036854775808, one past the largest, becomes a double and may lose low digits.
    case core::Json::value_t::number_unsigned: {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            detail::bindValue(insert, index, static_cast<std::int64_t>(number));
        } else {
            detail::bindValue(insert, index, static_cast<double>(number));
        }
        return;
    }
    case core::Json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        // Matches because columnsOf upper-cases declared types. Text that is not Base64 falls
        // through and is bound as text.
        if (type == "BLOB") {
            if (auto bytes = core::base64Decode(text)) {
                detail::bindValue(insert, index, std::span<const std::uint8_t>(*bytes));
                return;
            }
        }
        detail::bindValue(insert, index, text);
        return;
    }
    case core::Json::value_t::object:
    case core::Json::value_t::array:
        if (auto text = core::dumpJson(value)) {
            detail::bindValue(insert, index, *text);
            return;
        }
        break;
    default:
        break;
    }
    // Reached by null, by kinds without a case and by an object or array that cannot be dumped;
    // all are stored as NULL.
    detail::bindValue(insert, index, std::nullopt);
}

// Column names with their declared types, upper-cased.
std::map<std::string, std::string> columnsOf(SQLite::Database& db, std::string_view table) {
    std::map<std::string, std::string> out;
    SQLite::Statement info(db, "PRAGMA table_info(" + std::string(table) + ")");
    while (info.executeStep()) {
        std::string type = info.getColumn("type").getString();
        // The lambda takes unsigned char because toupper is undefined for negative values other
        // than EOF.
        std::ranges::transform(type, type.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        out.emplace(info.getColumn("name").getString(), std::move(type));
    }
    return out;
}

// Quoting lets a column name that is also an SQL keyword work. Names arrive here only after being
// found among the table's own columns.
std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Inserts the table's rows; rows of the same columns share one prepared statement.
void insertRows(SQLite::Database& db, std::string_view table, const core::Json& rows) {
    const auto columns = columnsOf(db, table);
    std::map<std::vector<std::string>, SQLite::Statement> statements;
    for (const core::Json& row : rows) {
        if (!row.is_object() || (table == "kv" && !mayBeImported(row))) continue;
        std::vector<std::string> names; // sorted: the tree's objects are ordered maps
        // Members without a matching column are dropped, so only the table's own column names
        // enter the SQL. A column the row does not mention gets its default.
        for (const auto& [name, value] : row.items()) {
            if (columns.contains(name)) names.push_back(name);
        }
        auto statement = statements.find(names);
        if (statement == statements.end()) {
            std::string sql = "INSERT INTO " + std::string(table);
            // SQLite has no form with an empty column list, so a row without known members needs
            // its own syntax.
            if (names.empty()) {
                sql += " DEFAULT VALUES";
            } else {
                std::string list, marks;
                // For the names id and state in household this builds: INSERT INTO household
                // ("id", "state") VALUES (?, ?).
                for (const std::string& name : names) {
                    list += (list.empty() ? "" : ", ") + quoted(name);
                    marks += marks.empty() ? "?" : ", ?";
                }
                sql += " (" + list + ") VALUES (" + marks + ")";
            }
            statement = statements.try_emplace(names, db, sql).first;
        }
        SQLite::Statement& insert = statement->second;
        // A statement that has run must be reset before it can be bound and run again.
        insert.reset();
        insert.clearBindings();
        // Parameters count from 1, names from 0. Looking up the const row is valid because each
        // name came from this same row.
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            bindMember(insert, i + 1, row[names[i]], columns.at(names[i]));
        }
        insert.exec();
    }
}

} // namespace

bool HouseholdExchange::isExport(std::string_view document) {
    // Tells only that size and header fit; the rows can still fail an import.
    return parsedExport(document).has_value();
}

Result<void> HouseholdExchange::importJSON(std::string_view document) {
    // parsedExport would refuse this too, but then the caller would hear notAnExport instead of
    // the size error.
    if (document.size() > maximumExportBytes) {
        return std::unexpected(StoreError(std::make_error_code(std::errc::file_too_large)));
    }
    const auto parsed = parsedExport(document);
    if (!parsed) return std::unexpected(StoreError(ImportError::notAnExport));
    auto imported = detail::guarded(detail::kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            db.exec("DELETE FROM bookmark");
            // Tables empty in the reverse of the order they are filled, as foreign keys require
            // when later tables refer to earlier ones. Each one is emptied, even if the document
            // does not mention it.
            for (std::string_view table : exportTables | std::views::reverse)
                db.exec("DELETE FROM " + std::string(table));
            for (std::string_view table : exportTables) {
                const auto rows = parsed->find(std::string(table));
                if (rows != parsed->end() && rows->is_array()) insertRows(db, table, *rows);
            }
            // Runs after the last table is filled, since rows are judged together. The throw
            // leaves the write before the new generation starts.
            if (auto valid = AppDatabase::validateContents(db, true); !valid)
                throw detail::StoreFailure{std::move(valid.error())};
            // Has to happen inside this write: a save that planned its changes against the old
            // rows then sees another generation and rewrites everything.
            household_.startNewGeneration();
        });
    });
    return imported;
}

Result<void> HouseholdExchange::validateExport(std::string_view document) {
    // Runs the real import on a throwaway database, so the stored household stays untouched.
    auto db = AppDatabase::inMemory();
    if (!db) return std::unexpected(std::move(db.error()));
    return (*db)->exchange().importJSON(document);
}

} // namespace kobble::persistence
