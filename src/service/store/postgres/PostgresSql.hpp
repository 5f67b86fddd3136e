#pragma once

#include "service/store/StoreTransaction.hpp"

// The PostgreSQL store's statements. Values are always bound to $n parameters.
namespace kobble::service::store::pgsql {

// Where a database records the schema steps it has taken; a database with tables and without
// this one belongs to another program.
inline constexpr const char* kSchemaTable = "kobble_service_schema";
inline constexpr const char* kMakeSchemaTable =
    "CREATE TABLE kobble_service_schema (version INTEGER NOT NULL)";
inline constexpr const char* kSelectSchemaTable = "SELECT to_regclass('kobble_service_schema') IS NOT NULL";
inline constexpr const char* kCountOwnTables =
    "SELECT COUNT(*) FROM pg_catalog.pg_tables WHERE schemaname = current_schema()";
inline constexpr const char* kSelectSchemaVersion =
    "SELECT COALESCE(MAX(version), 0) FROM kobble_service_schema";
inline constexpr const char* kInsertSchemaVersion = "INSERT INTO kobble_service_schema (version) VALUES ($1)";
inline constexpr const char* kUpdateSchemaVersion = "UPDATE kobble_service_schema SET version = $1";
// Two processes opening a new database at once: one makes the schema, the other waits for it. The
// key is "kobbserv" read as a number.
inline constexpr const char* kLockSchema = "SELECT pg_advisory_xact_lock(7741514459455517302)";

// The labels ended visits left, the latest of each pair of households and pair of their pets.
#define KOBBLE_LEAVE_LABELS(which)                                                                           \
    "INSERT INTO visit_labels (low, high, pet, other_pet, label, end_at, place) "                            \
    "SELECT DISTINCT ON (low, high, pet, other_pet) low, high, pet, other_pet, label, end_at, place FROM "   \
    "(SELECT LEAST(v.sender, v.host) AS low, GREATEST(v.sender, v.host) AS high, COALESCE(j.value->>'pet', " \
    "'') AS pet, COALESCE(j.value->>'otherPet', '') AS other_pet, j.value::text AS label, v.end_at AS "      \
    "end_at, j.place AS place FROM visits v, json_array_elements(v.labels::json) WITH ORDINALITY AS "        \
    "j(value, place) WHERE v.labels <> '[]'" which ") AS left_labels ORDER BY low, high, pet, other_pet, "   \
    "end_at DESC, place DESC ON CONFLICT (low, high, pet, other_pet) DO UPDATE SET label = EXCLUDED.label, " \
    "end_at = EXCLUDED.end_at, place = EXCLUDED.place WHERE EXCLUDED.end_at >= visit_labels.end_at"
// What the visit $1 left as it ended.
inline constexpr const char* kLeaveLabels = KOBBLE_LEAVE_LABELS(" AND v.id = $1");
// What every ended visit left, as the step that makes the labels' table finds them.
inline constexpr const char* kLeaveAllLabels = KOBBLE_LEAVE_LABELS("");
#undef KOBBLE_LEAVE_LABELS

// Every column of the store's own tables, as the catalog names its type.
inline constexpr const char* kSelectColumns =
    "SELECT table_name, column_name, data_type FROM information_schema.columns "
    "WHERE table_schema = current_schema()";

// Every primary ('p') and unique ('u') key of the store's own tables, with its columns in order.
inline constexpr const char* kSelectKeys =
    "SELECT c.conrelid::regclass::text, c.contype::text, string_agg(a.attname, ', ' ORDER BY k.ord) "
    "FROM pg_constraint c CROSS JOIN LATERAL unnest(c.conkey) WITH ORDINALITY AS k (attnum, ord) "
    "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.attnum "
    "WHERE c.connamespace = current_schema()::regnamespace AND c.contype IN ('p', 'u') "
    "GROUP BY c.oid, c.conrelid, c.contype";
// Every index of the store's own tables, by table and name.
inline constexpr const char* kSelectIndexes =
    "SELECT tablename, indexname FROM pg_indexes WHERE schemaname = current_schema()";

inline constexpr const char* kDatabaseSize = "SELECT pg_database_size(current_database())";

// A nonce is taken when it is new or the one kept ran out ($4 is now); a row back means taken.
// Its commit does not wait for the disk (`synchronous_commit` off for this statement alone): every
// process sees it at once, a write the request goes on to make flushes it with its own commit, and
// only a crash of the server within a fraction of a second could lose the nonce of a request that
// wrote nothing.
inline constexpr Statement kUseNonce = postgresOnly(
    "WITH unflushed AS (SELECT set_config('synchronous_commit', 'off', true)) "
    "INSERT INTO nonces (household, nonce, seen) SELECT $1, $2, $3 FROM unflushed "
    "ON CONFLICT (household, nonce) DO UPDATE SET seen = EXCLUDED.seen WHERE nonces.seen < $4 RETURNING 1");

// A bucket is made full when there is none, then held until the turn's commit: a turn taken in
// another process at once waits for this one's.
inline constexpr Statement kMakeRateBucket =
    postgresOnly("INSERT INTO rate_buckets (key, tokens, at, full_at) VALUES "
                 "($1, $2, $3, $3) ON CONFLICT (key) DO NOTHING");
inline constexpr Statement kLockRateBucket =
    postgresOnly("SELECT tokens, at, full_at FROM rate_buckets WHERE key = $1 FOR UPDATE");
inline constexpr Statement kReadRateBucket =
    postgresOnly("SELECT tokens, at, full_at FROM rate_buckets WHERE key = $1");
inline constexpr Statement kPutRateBucket = postgresOnly(
    "INSERT INTO rate_buckets (key, tokens, at, full_at) VALUES ($1, $2, $3, $4) ON CONFLICT (key) DO UPDATE "
    "SET tokens = EXCLUDED.tokens, at = EXCLUDED.at, full_at = EXCLUDED.full_at");

// The live links' holds. A key's count is taken under a lock of that key for the transaction, so
// that two processes holding the last link of one key at once never both get it; keys are locked
// in order.
inline constexpr Statement kLockLinkKey =
    postgresOnly("SELECT pg_advisory_xact_lock(hashtextextended($1, 1))");
inline constexpr Statement kRenewLinkProcess =
    postgresOnly("INSERT INTO link_processes (process, seen) VALUES ($1, $2) ON CONFLICT (process) DO UPDATE "
                 "SET seen = EXCLUDED.seen");
// The links held against $1 by processes seen since $2.
inline constexpr Statement kCountLinkHolds = postgresOnly(
    "SELECT COALESCE(SUM(h.held), 0) FROM link_holds h JOIN link_processes p ON p.process = h.process "
    "WHERE h.key = $1 AND p.seen >= $2");
inline constexpr Statement kAddLinkHold = postgresOnly(
    "INSERT INTO link_holds (process, key, held) VALUES ($1, $2, 1) ON CONFLICT (process, key) DO UPDATE "
    "SET held = link_holds.held + 1");
inline constexpr Statement kLowerLinkHold =
    postgresOnly("UPDATE link_holds SET held = held - 1 WHERE process = $1 AND key = $2 AND held > 1");
inline constexpr Statement kDropLinkHold =
    postgresOnly("DELETE FROM link_holds WHERE process = $1 AND key = $2 AND held <= 1");
inline constexpr Statement kDropLinkProcess = postgresOnly("DELETE FROM link_processes WHERE process = $1");
// Processes not seen since $1, and with them their holds.
inline constexpr Statement kSweepLinkProcesses = postgresOnly(
    "DELETE FROM link_processes WHERE process IN (SELECT process FROM link_processes WHERE seen < $1 "
    "LIMIT $2 FOR UPDATE SKIP LOCKED)");

// The web routes' shared answers.
inline constexpr Statement kFindWebAnswer =
    postgresOnly("SELECT body, fresh_until, stale, fetched FROM web_answers WHERE key = $1");
inline constexpr Statement kKeepWebAnswer = postgresOnly(
    "INSERT INTO web_answers (key, body, fresh_until, stale, weight, fetched, stored) VALUES ($1, $2, $3, $4, $5, "
    "$6, (EXTRACT(EPOCH FROM clock_timestamp()) * 1000000)::BIGINT) "
    "ON CONFLICT (key) DO UPDATE SET body = EXCLUDED.body, fresh_until = EXCLUDED.fresh_until, "
    "stale = EXCLUDED.stale, weight = EXCLUDED.weight, fetched = EXCLUDED.fetched, stored = EXCLUDED.stored");
inline constexpr Statement kDropWebAnswer = postgresOnly("DELETE FROM web_answers WHERE key = $1");
// Past $1 answers or $2 bytes, those stored longest ago go.
inline constexpr Statement kBoundWebAnswers = postgresOnly(
    "DELETE FROM web_answers WHERE key IN (SELECT key FROM (SELECT key, ROW_NUMBER() OVER newest AS place, "
    "SUM(weight) OVER newest AS heavier FROM web_answers WINDOW newest AS (ORDER BY stored DESC, key DESC)) "
    "AS kept WHERE place > $1 OR heavier > $2)");
// A row when the call is this process's until $2: no other process holds it past $3.
inline constexpr Statement kClaimWebCall =
    postgresOnly("INSERT INTO web_calls (key, until) VALUES ($1, $2) ON CONFLICT "
                 "(key) DO UPDATE SET until = EXCLUDED.until "
                 "WHERE web_calls.until <= $3 RETURNING until");
inline constexpr Statement kReleaseWebCall =
    postgresOnly("DELETE FROM web_calls WHERE key = $1 AND until = $2");

} // namespace kobble::service::store::pgsql
