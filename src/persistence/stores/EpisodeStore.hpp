#pragma once

#include "core/Uuid.hpp"
#include "episodes/record/Episode.hpp"
#include "persistence/database/StoreError.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Episodes, newest first by creation and then by number.
class EpisodeStore {
public:
    explicit EpisodeStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<void> save(const episodes::Episode& episode, std::string_view title);
    [[nodiscard]] Result<void> markShared(const core::Uuid& id);
    [[nodiscard]] Result<std::optional<episodes::Episode>> latest();
    // A negative limit gives every episode.
    [[nodiscard]] Result<std::vector<episodes::Episode>> newest(std::int64_t limit);

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
