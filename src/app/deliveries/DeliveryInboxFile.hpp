#pragma once

#include "core/time/Date.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "persistence/database/StoreError.hpp"

#include <expected>
#include <filesystem>
#include <system_error>

namespace kobble::app {

// The delivery inbox on disk: one JSON file, readable by the user alone, replaced whole.
struct DeliveryInboxFile {
    DeliveryInboxFile() = delete;

    // $XDG_DATA_HOME/Kobble/Deliveries/inbox.json; makes the folder (0700) each time it is asked.
    [[nodiscard]] static std::expected<std::filesystem::path, std::error_code> path();
    // The inbox the file holds, pruned at `now`; a file that is missing, unreadable, larger than
    // `DeliveryInbox::maxFileBytes` or not an inbox gives the empty inbox and stays on disk until
    // the next save.
    static deliveries::DeliveryInbox load(const std::filesystem::path& file, core::Date now);
    // Writes the whole inbox atomically with mode 0600, making its folder (0700) when missing.
    [[nodiscard]] static persistence::Result<void> save(const std::filesystem::path& file,
                                                        const deliveries::DeliveryInbox& inbox);
    // Deletes the file; one that is already gone is no error.
    static void erase(const std::filesystem::path& file);
};

} // namespace kobble::app
