#pragma once

#include "persistence/database/StoreError.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::app {

// Why the household could not be saved, as far as it changes what the user may be told: the
// note says the saved household is safe only where that is known.
struct SaveTrouble {
    enum class Kind {
        fileSound, // nothing was written, or the check found the file sound
        diskFull,
        readOnly,
        damaged,   // the file failed its check: it is kept aside and never written again
        unchecked, // the write failed and the file could not be checked
    };

    Kind kind = Kind::fileSound;
    std::filesystem::path file;                // damaged: the household file
    std::optional<std::filesystem::path> keptAs; // damaged: its copy, when one could be made
    std::string detail;                        // for the log: what the check or the copy said

    // Looks at a failed write: a failure that may have come from damage has the file checked,
    // and a damaged file copied aside. Touches the disk; runs where the write ran.
    [[nodiscard]] static SaveTrouble examine(persistence::AppDatabase& db, const persistence::StoreError& failure,
                                             std::chrono::system_clock::time_point now);

    // The note the user sees, in the application's language.
    std::string text() const;
};

} // namespace kobble::app
