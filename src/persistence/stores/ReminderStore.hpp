#pragma once

#include "persistence/database/StoreError.hpp"
#include "persistence/stores/ReminderRecord.hpp"

#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Reminders. A repeat rule other than the three known ones is refused.
class ReminderStore {
public:
    explicit ReminderStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<void> save(const ReminderRecord& reminder);
    [[nodiscard]] Result<std::vector<ReminderRecord>> pending();

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
