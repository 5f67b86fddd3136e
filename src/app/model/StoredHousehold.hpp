#pragma once

#include "brain/household/Household.hpp"
#include "episodes/record/Episode.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

// What the household database holds when the program starts, read in order and stopping at the
// first failure; what was read before it is kept. It touches nothing but the database, so the
// program can read it on another thread while the desktop is set up. The failure is told by
// whoever takes the read, once the log reaches the diagnostics a user can send.
struct StoredHousehold {
    using Opener = std::function<persistence::Result<std::shared_ptr<persistence::AppDatabase>>()>;

    std::shared_ptr<persistence::AppDatabase> db; // none when it could not be opened
    std::optional<brain::Household> household;
    bool settingsRead = false;
    std::optional<std::string> settings; // the stored settings text; none when never saved
    std::optional<episodes::Episode> latestEpisode;
    std::optional<std::string> failure; // what went wrong first, as the log says it
    std::optional<persistence::StoreError> error; // the first failure itself

    [[nodiscard]] static StoredHousehold read(const Opener& open);
    // What the user is told of a household that could not be read, in the application's language:
    // what is known of the file (empty, damaged, from a newer Kobble) and what to do.
    std::string failureText() const;
};

} // namespace kobble::app
