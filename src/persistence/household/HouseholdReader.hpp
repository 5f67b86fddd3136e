#pragma once

#include "brain/household/Household.hpp"

#include <SQLiteCpp/Database.h>

#include <optional>

namespace kobble::persistence::detail {

// Rebuilds the household from its rows and checks it; none for a database without one. Throws
// PersistenceError for rows that do not form a coherent household, SQLite::Exception when the
// household table itself cannot be read.
std::optional<brain::Household> readHouseholdRows(SQLite::Database& db);

// The coherence every loaded household has. Throws PersistenceError::invalidData.
void checkHousehold(const brain::Household& household);

} // namespace kobble::persistence::detail
