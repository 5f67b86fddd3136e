/*
 * Declares the store for daily mood answers, keyed by day strings that the caller supplies and
 * that must sort in date order.
 */
#pragma once

#include "brain/household/TodayChip.hpp"
#include "core/time/Date.hpp"
#include "persistence/database/StoreError.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// The user's answer to "How's today?", one per day key.
class MoodTapStore {
public:
    explicit MoodTapStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<void> save(std::string_view day, brain::TodayChip chip, core::Date at);
    // Includes `sinceDay` itself, and returns days in ascending order.
    [[nodiscard]] Result<std::vector<std::pair<std::string, brain::TodayChip>>>
    since(std::string_view sinceDay);
    // Removes days strictly before `beforeDay`; that day stays.
    [[nodiscard]] Result<void> prune(std::string_view beforeDay);
    [[nodiscard]] Result<void> clear();

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
