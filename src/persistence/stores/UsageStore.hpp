#pragma once

#include "persistence/database/StoreError.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Seconds of use per local day key ("2024-03-09") and application. Negative or non-finite
// seconds, or a sum that overflows, are refused.
class UsageStore {
public:
    explicit UsageStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<void> add(std::string_view day, std::string_view bundleID, double seconds);
    // The day's applications, most used first.
    [[nodiscard]] Result<std::vector<std::pair<std::string, double>>> of(std::string_view day);
    [[nodiscard]] Result<void> prune(std::string_view beforeDay);
    [[nodiscard]] Result<void> clear();

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
