#pragma once

namespace kobble::service::program::migration {

// A table moved from the SQLite store to the PostgreSQL one: its rows read in the order they came
// in (the order lists keep), and written with the same values, bound to parameters. Columns
// PostgreSQL numbers itself (an order kept, a report's id) are numbered again as the rows come.
struct MovedTable {
    const char* name;
    const char* read;
    const char* write;
    const char* countSqlite;
    const char* countPostgres;
};

#define KOBBLE_MOVED_COUNTS(table) "SELECT COUNT(*) FROM " table, "SELECT COUNT(*) FROM " table

inline constexpr MovedTable kMovedTables[] = {
    {"households",
     "SELECT id, public_key, display_name, summary, accepts, version, created FROM households ORDER BY rowid",
     "INSERT INTO households (id, public_key, display_name, summary, accepts, version, created) "
     "VALUES ($1, $2, $3, $4, $5, $6, $7)",
     KOBBLE_MOVED_COUNTS("households")},
    {"friendships",
     "SELECT owner, friend, status, needs_confirmation, since FROM friendships ORDER BY since, rowid",
     "INSERT INTO friendships (owner, friend, status, needs_confirmation, since) VALUES ($1, $2, $3, $4, $5)",
     KOBBLE_MOVED_COUNTS("friendships")},
    {"invitations", "SELECT code, household, expires FROM invites ORDER BY rowid",
     "INSERT INTO invites (code, household, expires) VALUES ($1, $2, $3)", KOBBLE_MOVED_COUNTS("invites")},
    {"nonces", "SELECT household, nonce, seen FROM nonces ORDER BY household, nonce",
     "INSERT INTO nonces (household, nonce, seen) VALUES ($1, $2, $3)", KOBBLE_MOVED_COUNTS("nonces")},
    {"reports", "SELECT reporter, about, context, reason, at FROM reports ORDER BY id",
     "INSERT INTO reports (reporter, about, context, reason, at) VALUES ($1, $2, $3, $4, $5)",
     KOBBLE_MOVED_COUNTS("reports")},
    {"deliveries", "SELECT id, sender, recipient, nonce, envelope, expires FROM deliveries ORDER BY rowid",
     "INSERT INTO deliveries (id, sender, recipient, nonce, envelope, expires) VALUES ($1, $2, $3, $4, $5, "
     "$6)",
     KOBBLE_MOVED_COUNTS("deliveries")},
    {"sends", "SELECT sender, recipient, at FROM sends ORDER BY rowid",
     "INSERT INTO sends (sender, recipient, at) VALUES ($1, $2, $3)", KOBBLE_MOVED_COUNTS("sends")},
    {"prekeys",
     "SELECT household, id, body, until, claimed_by, sealed_nonce, sealed_delivery FROM prekeys ORDER BY "
     "rowid",
     "INSERT INTO prekeys (household, id, body, until, claimed_by, sealed_nonce, sealed_delivery) "
     "VALUES ($1, $2, $3, $4, $5, $6, $7)",
     KOBBLE_MOVED_COUNTS("prekeys")},
    {"visits",
     "SELECT id, sender, host, pet, start, end_at, extended, treats, ended, labels FROM visits ORDER BY "
     "rowid",
     "INSERT INTO visits (id, sender, host, pet, start, end_at, extended, treats, ended, labels) "
     "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
     KOBBLE_MOVED_COUNTS("visits")},
};

#undef KOBBLE_MOVED_COUNTS

} // namespace kobble::service::program::migration
