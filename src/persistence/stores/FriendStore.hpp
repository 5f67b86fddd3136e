/*
 * Declares the store that lists, upserts and deletes friend rows through a writer it shares but
 * doesn't own.
 */
#pragma once

#include "persistence/database/StoreError.hpp"
#include "persistence/stores/FriendRecord.hpp"

#include <string_view>
#include <vector>

namespace kobble::persistence {

class DatabaseWriter;

// Friends, in the order they were added.
class FriendStore {
public:
    explicit FriendStore(DatabaseWriter& writer) : writer_(writer) {}

    [[nodiscard]] Result<std::vector<FriendRecord>> all();
    [[nodiscard]] Result<void> save(const FriendRecord& record);
    [[nodiscard]] Result<void> remove(std::string_view id);
    [[nodiscard]] Result<void> removeAll();

private:
    // Held by reference, so the writer must outlive this store; nothing is cached here between
    // calls.
    DatabaseWriter& writer_;
};

} // namespace kobble::persistence
