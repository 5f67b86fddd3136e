#pragma once

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::fuzz {

// What an accepted backup or import must allow from then on: the household loads (or, when there
// is none, a new one is made) and saves again, every store reads, and the database exports, to a
// document that imports again when it held a household. Aborts naming the first that fails.
void requireUsable(persistence::AppDatabase& db);

} // namespace kobble::fuzz
