#pragma once

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::fuzz {

// What an accepted backup or import must allow from then on: the household loads and saves again,
// every store reads, and the database exports to a document that imports again. Aborts naming the
// first that fails.
void requireUsable(persistence::AppDatabase& db);

} // namespace kobble::fuzz
