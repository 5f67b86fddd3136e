#pragma once

#include "core/Uuid.hpp"
#include "persistence/database/StoreError.hpp"
#include "persistence/stores/SendRecord.hpp"

#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Special deliveries on their way, oldest first; a send kept again replaces its record.
class SendStore {
public:
    explicit SendStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<void> keep(const SendRecord& send);
    [[nodiscard]] Result<std::vector<SendRecord>> all();
    [[nodiscard]] Result<void> forget(const core::Uuid& id);

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
