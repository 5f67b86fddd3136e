// An export document being imported.

#include "FuzzCheck.hpp"
#include "UsableDatabase.hpp"

#include "persistence/database/AppDatabase.hpp"

// Imports the input into a fresh in-memory database and, when the import is accepted, requires
// that the database is still usable afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    auto db = persistence::AppDatabase::inMemory();
    fuzz::require(db.has_value(), "an empty database opens");
    if (!(*db)->exchange().importJSON(fuzz::textOf(data, size))) return 0;
    fuzz::requireUsable(**db);
    return 0;
}
