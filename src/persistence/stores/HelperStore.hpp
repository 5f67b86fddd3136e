/*
 * Declares the store for helper settings and alert history, which share a writer but have no calls
 * that touch both. Deleting the settings leaves the history in place.
 */
#pragma once

#include "core/time/Date.hpp"
#include "persistence/database/StoreError.hpp"
#include "persistence/stores/HelperHistoryRecord.hpp"
#include "persistence/stores/HelperSettingRecord.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Helper settings and the short log of delivered helper alerts.
class HelperStore {
public:
    // Only the reference is kept, so the writer must outlive the store.
    explicit HelperStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<std::map<std::string, HelperSettingRecord>> settings();
    [[nodiscard]] Result<void> saveSetting(const HelperSettingRecord& record);
    [[nodiscard]] Result<void> deleteSettings();
    // Adding also trims the log by age and by count, so it can delete earlier entries.
    [[nodiscard]] Result<void> addHistory(std::string_view helperID, core::Date at, std::string_view title,
                                          std::string_view body);
    [[nodiscard]] Result<std::vector<HelperHistoryRecord>> history(std::int64_t limit);

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
