/*
 * Adds up seconds of use per day and application in app_usage, and lists, prunes or clears them.
 * An addition is checked twice, once on the seconds passed in and once on the new total that the
 * statement returns, so neither a bad value nor a bad sum is kept. Failures come back as a Result.
 */
#include "persistence/stores/UsageStore.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

#include <SQLiteCpp/Statement.h>
#include <cmath>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;

// One statement, so two additions for the same pair never lose one another.
constexpr const char* kAddUsage =
    "INSERT INTO app_usage (day, bundle_id, seconds) VALUES (?, ?, ?) "
    "ON CONFLICT(day, bundle_id) DO UPDATE SET seconds = seconds + excluded.seconds RETURNING seconds";
constexpr const char* kSelectUsage =
    "SELECT bundle_id, seconds FROM app_usage WHERE day = ? ORDER BY seconds DESC";
// Days compare as text, which matches date order for zero-padded year-month-day keys. The given
// day itself stays: pruning before "2024-03-09" deletes "2024-03-08" and keeps "2024-03-09".
constexpr const char* kPruneUsage = "DELETE FROM app_usage WHERE day < ?";
constexpr const char* kClearUsage = "DELETE FROM app_usage";

// Zero passes; NaN, either infinity and negative numbers do not.
bool isUsableSeconds(double seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

} // namespace

Result<void> UsageStore::add(std::string_view day, std::string_view bundleID, double seconds) {
    // Refused before the database is touched.
    if (!isUsableSeconds(seconds))
        return std::unexpected(StoreError(PersistenceError::invalidData("app usage")));
    return guarded(kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement add(db, kAddUsage);
            // The step both runs the upsert and fetches the returned total: with 40 stored and 20
            // added it yields 60. The total needs its own check, since two finite numbers can add
            // up to infinity.
            detail::bindAll(add, day, bundleID, seconds);
            // A sum that overflows would make the table unreadable: refuse it and roll back.
            if (!add.executeStep() || !isUsableSeconds(add.getColumn(0).getDouble())) {
                throw PersistenceError::invalidData("app usage");
            }
        });
    });
}

Result<std::vector<std::pair<std::string, double>>> UsageStore::of(std::string_view day) {
    return guarded(kSavedRecords, [&] {
        return writer_.read([&](SQLite::Database& db) {
            std::vector<std::pair<std::string, double>> out;
            // A day without rows gives an empty list, not an error.
            SQLite::Statement select(db, kSelectUsage);
            detail::bindAll(select, day);
            while (select.executeStep()) {
                const detail::Row row(select);
                out.emplace_back(row.text("bundle_id"), row.real("seconds"));
            }
            return out;
        });
    });
}

Result<void> UsageStore::prune(std::string_view beforeDay) {
    return detail::writeOne(writer_, kPruneUsage, beforeDay);
}

Result<void> UsageStore::clear() {
    return guarded(kSavedRecords, [&] { writer_.write([](SQLite::Database& db) { db.exec(kClearUsage); }); });
}

} // namespace kobble::persistence
