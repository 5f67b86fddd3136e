#pragma once

#include "persistence/database/StoreError.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Folder bookmarks, at most one per purpose.
class BookmarkStore {
public:
    explicit BookmarkStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<std::optional<std::vector<std::uint8_t>>> of(std::string_view purpose);
    // No data removes the purpose's bookmark.
    [[nodiscard]] Result<void> save(const std::optional<std::vector<std::uint8_t>>& data,
                                    std::string_view purpose);

private:
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
