#pragma once

namespace kobble::service::program::migration {

// A table moved from the SQLite store to the PostgreSQL one: its rows read in the order they came
// in (the order lists keep), and written many at a time with the same values, each column bound as
// one array parameter and the rows kept in their order. Columns PostgreSQL numbers itself (an
// order kept, a report's id) are numbered again as the rows come.
struct MovedTable {
    const char* name;
    const char* read;
    const char* write;
    const char* countSqlite;
    const char* countPostgres;
};

#define KOBBLE_MOVE_INTO(table, columns, arrays)                                                             \
    "INSERT INTO " table " (" columns ") SELECT " columns " FROM unnest(" arrays                             \
    ") WITH ORDINALITY AS r (" columns ", n) ORDER BY n"
#define KOBBLE_MOVED_COUNTS(table) "SELECT COUNT(*) FROM " table, "SELECT COUNT(*) FROM " table

inline constexpr MovedTable kMovedTables[] = {
    {"households",
     "SELECT id, public_key, display_name, summary, accepts, version, created FROM households ORDER BY rowid",
     KOBBLE_MOVE_INTO(
         "households", "id, public_key, display_name, summary, accepts, version, created",
         "$1::text[], $2::text[], $3::text[], $4::text[], $5::boolean[], $6::bigint[], $7::bigint[]"),
     KOBBLE_MOVED_COUNTS("households")},
    {"friendships",
     "SELECT owner, friend, status, needs_confirmation, since FROM friendships ORDER BY since, rowid",
     KOBBLE_MOVE_INTO("friendships", "owner, friend, status, needs_confirmation, since",
                      "$1::text[], $2::text[], $3::text[], $4::boolean[], $5::bigint[]"),
     KOBBLE_MOVED_COUNTS("friendships")},
    {"invitations", "SELECT code, household, expires FROM invites ORDER BY rowid",
     KOBBLE_MOVE_INTO("invites", "code, household, expires", "$1::text[], $2::text[], $3::bigint[]"),
     KOBBLE_MOVED_COUNTS("invites")},
    {"nonces", "SELECT household, nonce, seen FROM nonces ORDER BY household, nonce",
     KOBBLE_MOVE_INTO("nonces", "household, nonce, seen", "$1::text[], $2::text[], $3::bigint[]"),
     KOBBLE_MOVED_COUNTS("nonces")},
    {"reports", "SELECT reporter, about, context, reason, at FROM reports ORDER BY id",
     KOBBLE_MOVE_INTO("reports", "reporter, about, context, reason, at",
                      "$1::text[], $2::text[], $3::text[], $4::text[], $5::bigint[]"),
     KOBBLE_MOVED_COUNTS("reports")},
    {"deliveries", "SELECT id, sender, recipient, nonce, envelope, expires FROM deliveries ORDER BY rowid",
     KOBBLE_MOVE_INTO("deliveries", "id, sender, recipient, nonce, envelope, expires",
                      "$1::text[], $2::text[], $3::text[], $4::text[], $5::text[], $6::bigint[]"),
     KOBBLE_MOVED_COUNTS("deliveries")},
    {"sends", "SELECT sender, recipient, at FROM sends ORDER BY rowid",
     KOBBLE_MOVE_INTO("sends", "sender, recipient, at", "$1::text[], $2::text[], $3::bigint[]"),
     KOBBLE_MOVED_COUNTS("sends")},
    {"prekeys",
     "SELECT household, id, body, until, claimed_by, sealed_nonce, sealed_delivery FROM prekeys ORDER BY "
     "rowid",
     KOBBLE_MOVE_INTO("prekeys", "household, id, body, until, claimed_by, sealed_nonce, sealed_delivery",
                      "$1::text[], $2::text[], $3::text[], $4::bigint[], $5::text[], $6::text[], $7::text[]"),
     KOBBLE_MOVED_COUNTS("prekeys")},
    {"visits",
     "SELECT id, sender, host, pet, start, end_at, extended, treats, ended, labels FROM visits ORDER BY "
     "rowid",
     KOBBLE_MOVE_INTO(
         "visits", "id, sender, host, pet, start, end_at, extended, treats, ended, labels",
         "$1::text[], $2::text[], $3::text[], $4::text[], $5::bigint[], $6::bigint[], $7::boolean[], "
         "$8::bigint[], $9::boolean[], $10::text[]"),
     KOBBLE_MOVED_COUNTS("visits")},
};

#undef KOBBLE_MOVED_COUNTS
#undef KOBBLE_MOVE_INTO

// The households registered for their helpers alone, marked once the later schema steps have
// given the table its column.
inline constexpr MovedTable kHelperHouseholds = {
    "helpers' households", "SELECT id FROM households WHERE helpers_only != 0 ORDER BY rowid",
    "UPDATE households SET helpers_only = TRUE FROM unnest($1::text[]) AS r (id) WHERE households.id = r.id",
    "SELECT COUNT(*) FROM households WHERE helpers_only != 0", "SELECT COUNT(*) FROM households WHERE helpers_only"};

} // namespace kobble::service::program::migration
