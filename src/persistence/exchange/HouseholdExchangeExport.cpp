#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/exchange/ExportColumns.hpp"
#include "persistence/exchange/HouseholdExchange.hpp"

#include <SQLiteCpp/Statement.h>
#include <cmath>
#include <ctime>
#include <sqlite3.h>
#include <string>
#include <system_error>

namespace kobble::persistence {
namespace {

constexpr int kFormat = 1;

// "2025-03-01T09:30:00Z".
std::string internetDate(core::Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.secondsSince1970));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// A JSON column's text nested as its value, when it is an object or array; anything else stays a
// string, so plain text that happens to look like JSON comes back unchanged.
core::Json textValue(std::string text, bool holdsJson) {
    if (holdsJson && !text.empty() && (text.front() == '{' || text.front() == '[')) {
        if (auto parsed = core::parseJson(text)) return *std::move(parsed);
    }
    return text;
}

core::Json columnValue(const SQLite::Column& column, bool holdsJson) {
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return column.getInt64();
    case SQLITE_FLOAT: {
        const double value = column.getDouble();
        if (!std::isfinite(value)) {
            throw detail::JsonFailure{{column.getName(), "Cannot write a number that is not finite."}};
        }
        return value;
    }
    case SQLITE_TEXT:
        return textValue(column.getString(), holdsJson);
    case SQLITE_BLOB: {
        const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
        return core::base64Encode({data, static_cast<std::size_t>(column.getBytes())});
    }
    default:
        return nullptr;
    }
}

core::Json tableRows(SQLite::Database& db, std::string_view table) {
    core::Json rows = core::Json::array();
    SQLite::Statement select(db, "SELECT * FROM " + std::string(table));
    while (select.executeStep()) {
        core::Json row = core::Json::object();
        for (int i = 0; i < select.getColumnCount(); ++i) {
            const std::string name = select.getColumnName(i);
            row[name] = columnValue(select.getColumn(i), detail::holdsJson(table, name));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

Result<std::string> HouseholdExchange::exportJSON() {
    const core::Date now = now_();
    return detail::guarded(detail::kSavedRecords, [&] {
        core::Json document = writer_.read([&](SQLite::Database& db) {
            core::Json out = core::Json::object();
            out["app"] = "Kobble";
            out["exportedAt"] = internetDate(now);
            out["format"] = kFormat;
            for (std::string_view table : exportTables)
                out[std::string(table)] = tableRows(db, table);
            return out;
        });
        // Keys come out sorted: the tree's objects are ordered maps. Compact, so that an imported
        // document comes back no larger; one over the import limit is refused here, since it could
        // never be imported again.
        std::string text = detail::orThrow(core::dumpJson(document));
        if (text.size() > maximumExportBytes) {
            throw detail::StoreFailure{StoreError(std::make_error_code(std::errc::file_too_large))};
        }
        return text;
    });
}

} // namespace kobble::persistence
