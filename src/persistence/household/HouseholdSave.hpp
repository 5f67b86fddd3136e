#pragma once

#include "brain/life/justice/Rep.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"
#include "persistence/database/StoreError.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace SQLite {
class Database;
}

namespace kobble::persistence {

class DatabaseWriter;
struct SavedHousehold;

// The household in its tables, saved incrementally: each save writes only what changed since the
// last successful one.
class HouseholdSave {
public:
    // `now` stamps when a coat was first saved; it is read at each save.
    HouseholdSave(DatabaseWriter& writer, const std::function<core::Date()>& now)
        : writer_(writer), now_(now) {}

    // Writes what changed since the last successful save, after checking that the household
    // would load again; a household that would not is refused and nothing is written.
    [[nodiscard]] Result<void> save(const brain::Household& household, brain::Rep rep);
    // The stored household, or none in a database without one.
    [[nodiscard]] Result<std::optional<brain::Household>> load();
    // The reader itself, inside a read or write the caller holds.
    [[nodiscard]] static Result<std::optional<brain::Household>> read(SQLite::Database& db);
    // The coherence checks every loaded household passes.
    [[nodiscard]] static Result<void> validate(const brain::Household& household);

    // Forgets the remembered household and starts a new generation, so a save planned before the
    // tables were emptied or replaced rewrites everything. Called inside the write that does it.
    void startNewGeneration();

private:
    DatabaseWriter& writer_;
    const std::function<core::Date()>& now_;
    // What the last save wrote, and the household it came from: a save of an equal household
    // is known to change nothing without building its rows again.
    struct LastSave {
        std::shared_ptr<const SavedHousehold> rows;
        std::shared_ptr<const brain::Household> household;
        brain::Rep rep{};
    };
    std::mutex savedLock_; // guards the two fields below; never held across a transaction
    LastSave saved_;
    std::uint64_t generation_ = 0;
};

} // namespace kobble::persistence
