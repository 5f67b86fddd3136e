#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "persistence/database/StoreError.hpp"
#include "persistence/stores/NoteRecord.hpp"
#include "persistence/stores/NoteState.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Notes with friends, oldest first.
class NoteStore {
public:
    explicit NoteStore(DatabaseWriter& writer) : writer_(writer) {}

    // Keeps at most `keepPerFriend` of the friend's notes, the newest (negative: no limit).
    [[nodiscard]] Result<void> save(const NoteRecord& note, std::int64_t keepPerFriend);
    [[nodiscard]] Result<std::vector<NoteRecord>> all();
    [[nodiscard]] Result<void> setState(const core::Uuid& id, NoteState state);
    [[nodiscard]] Result<void> markRead(std::string_view friendID);
    [[nodiscard]] Result<void> prune(core::Date before);
    [[nodiscard]] Result<void> removeFor(std::string_view friendID);
    [[nodiscard]] Result<void> clear();

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
