#pragma once

#include "persistence/database/AppDatabase.hpp"

#include <string_view>

namespace kobble::app {

// The items the pets hold are stored as one list under "heldItems". A list that cannot be read
// is copied to "heldItems.unreadable" before anything can write an empty list over it.
struct HeldItemsRecord {
    static constexpr std::string_view key = "heldItems";
    static constexpr std::string_view asideKey = "heldItems.unreadable";

    static void keepAsideIfUnreadable(persistence::AppDatabase& db);
};

} // namespace kobble::app
