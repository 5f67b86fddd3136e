#pragma once

#include "core/time/Date.hpp"
#include "persistence/database/StoreError.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kobble::persistence {

class DatabaseWriter;
class HouseholdSave;

// The household export: every row of the household tables as one pretty-printed JSON document
// with sorted keys, and its import. Only the columns that hold JSON are nested.
class HouseholdExchange {
public:
    // `now` stamps when an export was made; an import starts the household save's new generation.
    HouseholdExchange(DatabaseWriter& writer, HouseholdSave& household,
                      const std::function<core::Date()>& now)
        : writer_(writer), household_(household), now_(now) {}

    static constexpr std::array<std::string_view, 15> exportTables{
        "household",      "pet",        "relationship",    "memory",         "episode",
        "event_progress", "collection", "helper_settings", "helper_history", "app_usage",
        "mood_tap",       "reminder",   "friend",          "note_message",   "kv"};
    // Keys of the key-value table that an import never writes.
    static constexpr std::array<std::string_view, 1> neverImported{"heldItems"};
    // Larger documents are refused before they are parsed.
    static constexpr std::size_t maximumExportBytes = std::size_t{128} << 20;

    [[nodiscard]] Result<std::string> exportJSON();
    static bool isExport(std::string_view document);
    // Replaces the household tables with the export's rows in one write transaction that ends
    // with the checks of AppDatabase::validateContents (a household required); any failure
    // changes nothing.
    [[nodiscard]] Result<void> importJSON(std::string_view document);
    // Whether the export would import into an empty database and pass the checks; the real
    // database is never touched.
    [[nodiscard]] static Result<void> validateExport(std::string_view document);

private:
    DatabaseWriter& writer_;
    HouseholdSave& household_;
    const std::function<core::Date()>& now_;
};

} // namespace kobble::persistence
