#pragma once

#include "service/store/SqliteSql.hpp"
#include "service/store/StoreTransaction.hpp"
#include "service/store/postgres/PostgresSql.hpp"

// The statements the store's logic runs, for both databases. Most are the same words in both;
// where the databases say a thing differently (an upsert, a row lock, the order rows came in, a
// time function, a batch of the sweep) the two stand side by side, SQLite's first.
namespace kobble::service::store::sql {

inline constexpr Statement kRegisterHousehold{
    .sqlite = "INSERT INTO households (id, public_key, display_name, summary, accepts, version, helpers_only, created) "
              "VALUES ($1, $2, $3, $4, $5, $6, $7, unixepoch()) ON CONFLICT (public_key) DO NOTHING",
    .postgres = "INSERT INTO households (id, public_key, display_name, summary, accepts, version, helpers_only, created) "
                "VALUES ($1, $2, $3, $4, $5, $6, $7, EXTRACT(EPOCH FROM now())::BIGINT) "
                "ON CONFLICT (public_key) DO NOTHING"};
// The helpers' household of the key $3 joins Friends under the name and summary, taking deliveries
// as $4 says.
inline constexpr Statement kJoinFriends{
    .sqlite = "UPDATE households SET display_name = $1, summary = $2, accepts = $4, helpers_only = 0, "
              "version = version + 1 WHERE public_key = $3 AND helpers_only != 0",
    .postgres = "UPDATE households SET display_name = $1, summary = $2, accepts = $4, helpers_only = FALSE, "
                "version = version + 1 WHERE public_key = $3 AND helpers_only"};
inline constexpr Statement kSelectHouseholdByKey = same("SELECT id FROM households WHERE public_key = $1");
inline constexpr Statement kSelectHousehold =
    same("SELECT id, public_key, display_name, summary, accepts, version, helpers_only FROM households WHERE id = $1");
inline constexpr Statement kUpdateProfile =
    same("UPDATE households SET display_name = $1, summary = $2 WHERE id = $3");
inline constexpr Statement kBumpWithFriends =
    same("UPDATE households SET version = version + 1 "
         "WHERE id = $1 OR id IN (SELECT friend FROM friendships WHERE owner = $1)");
inline constexpr Statement kBumpPair =
    same("UPDATE households SET version = version + 1 WHERE id IN ($1, $2)");
inline constexpr Statement kBumpOne = same("UPDATE households SET version = version + 1 WHERE id = $1");
inline constexpr Statement kDeleteHousehold = same("DELETE FROM households WHERE id = $1");
// What goes with a household, each by the household's id.
inline constexpr Statement kDeleteWithHousehold[] = {
    same("DELETE FROM nonces WHERE household = $1"),
    same("DELETE FROM invites WHERE household = $1"),
    same("DELETE FROM friendships WHERE owner = $1 OR friend = $1"),
    same("DELETE FROM deliveries WHERE sender = $1 OR recipient = $1"),
    same("DELETE FROM prekeys WHERE household = $1"),
    same("DELETE FROM visits WHERE sender = $1 OR host = $1"),
    same("DELETE FROM visit_labels WHERE low = $1 OR high = $1"),
};

inline constexpr Statement kInsertInvite =
    same("INSERT INTO invites (code, household, expires) VALUES ($1, $2, $3)");
inline constexpr Statement kSelectInvite = same("SELECT household, expires FROM invites WHERE code = $1");
// The second of two households accepting at once waits here, then finds the invitation gone.
inline constexpr Statement kLockInvite{
    .sqlite = kSelectInvite.sqlite,
    .postgres = "SELECT household, expires FROM invites WHERE code = $1 FOR UPDATE"};
inline constexpr Statement kDeleteInvite = same("DELETE FROM invites WHERE code = $1");

inline constexpr Statement kSelectSide =
    same("SELECT status, needs_confirmation FROM friendships WHERE owner = $1 AND friend = $2");
inline constexpr Statement kLockSide{
    .sqlite = kSelectSide.sqlite,
    .postgres =
        "SELECT status, needs_confirmation FROM friendships WHERE owner = $1 AND friend = $2 FOR UPDATE"};
inline constexpr Statement kUpsertSide = same(
    "INSERT INTO friendships (owner, friend, status, needs_confirmation, since) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (owner, friend) DO UPDATE SET status = excluded.status, "
    "needs_confirmation = excluded.needs_confirmation");
inline constexpr Statement kConfirmPair =
    same("UPDATE friendships SET status = 'accepted', needs_confirmation = FALSE "
         "WHERE (owner = $1 AND friend = $2) OR (owner = $2 AND friend = $1)");
inline constexpr Statement kDeleteSide = same("DELETE FROM friendships WHERE owner = $1 AND friend = $2");
// Oldest first: SQLite's rows keep the order they came in, PostgreSQL's a number of their own.
#define KOBBLE_SELECT_FRIENDS(order)                                                                         \
    "SELECT f.friend, f.status, f.needs_confirmation, h.display_name, h.summary, h.public_key "              \
    "FROM friendships f JOIN households h ON h.id = f.friend WHERE f.owner = $1 ORDER BY f.since, " order
inline constexpr Statement kSelectFriends{.sqlite = KOBBLE_SELECT_FRIENDS("f.rowid"),
                                          .postgres = KOBBLE_SELECT_FRIENDS("f.seq")};
#undef KOBBLE_SELECT_FRIENDS

inline constexpr Statement kInsertReport =
    same("INSERT INTO reports (reporter, about, context, reason, at) VALUES ($1, $2, $3, $4, $5)");

inline constexpr Statement kSetAccepts = same("UPDATE households SET accepts = $1 WHERE id = $2");
// A post holds its sender and its recipient, always in the same order so that two posts cannot
// hold one each: the limits and the mailbox are counted again behind it. A SQLite write holds the
// whole file from its start.
inline constexpr Statement kLockPostingPair{
    .postgres = "SELECT id FROM households WHERE id IN ($1, $2) ORDER BY id FOR UPDATE"};
inline constexpr Statement kCountWaiting =
    same("SELECT COUNT(*) FROM deliveries WHERE recipient = $1 AND expires > $2");
inline constexpr Statement kCountSends =
    same("SELECT COUNT(*) FILTER (WHERE at > $2), COUNT(*) FILTER (WHERE recipient = $3), COUNT(*) "
         "FROM sends WHERE sender = $1 AND at > $4");
inline constexpr Statement kSelectDeliveryBySender =
    same("SELECT id FROM deliveries WHERE sender = $1 AND nonce = $2");
inline constexpr Statement kInsertDelivery = same("INSERT INTO deliveries (id, sender, recipient, nonce, "
                                                  "envelope, expires) VALUES ($1, $2, $3, $4, $5, $6)");
inline constexpr Statement kInsertSend =
    same("INSERT INTO sends (sender, recipient, at) VALUES ($1, $2, $3)");
inline constexpr Statement kSealPrekey =
    same("UPDATE prekeys SET sealed_nonce = $1, sealed_delivery = $2 "
         "WHERE household = $3 AND id = $4 AND claimed_by = $5 AND sealed_nonce IS NULL");
inline constexpr Statement kSelectSealedDelivery =
    same("SELECT sealed_delivery FROM prekeys WHERE claimed_by = $1 AND sealed_nonce = $2");
#define KOBBLE_SELECT_WAITING(order)                                                                         \
    "SELECT id, sender, recipient, nonce, envelope, expires FROM deliveries "                                \
    "WHERE recipient = $1 AND expires > $2 ORDER BY " order
inline constexpr Statement kSelectWaiting{.sqlite = KOBBLE_SELECT_WAITING("rowid"),
                                          .postgres = KOBBLE_SELECT_WAITING("seq")};
#undef KOBBLE_SELECT_WAITING
inline constexpr Statement kDeleteDelivery = same("DELETE FROM deliveries WHERE recipient = $1 AND id = $2");

inline constexpr Statement kInsertPrekey{
    .sqlite = "INSERT OR IGNORE INTO prekeys (household, id, body, until) VALUES ($1, $2, $3, $4)",
    .postgres =
        "INSERT INTO prekeys (household, id, body, until) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING"};
inline constexpr Statement kCountPrekeys =
    same("SELECT COUNT(*) FROM prekeys WHERE household = $1 AND claimed_by IS NULL AND until > $2");
// Two claims at once on PostgreSQL take two prekeys, or one takes the last and the other none:
// each passes over a prekey another claim holds.
inline constexpr Statement kClaimPrekey{
    .sqlite =
        "UPDATE prekeys SET claimed_by = $2 WHERE rowid = (SELECT rowid FROM prekeys WHERE household = $1 "
        "AND claimed_by IS NULL AND until > $3 ORDER BY until LIMIT 1) RETURNING household, id, body, until",
    .postgres = "UPDATE prekeys SET claimed_by = $2 WHERE household = $1 AND id = (SELECT id FROM prekeys "
                "WHERE household = $1 AND claimed_by IS NULL AND until > $3 ORDER BY until LIMIT 1 "
                "FOR UPDATE SKIP LOCKED) RETURNING household, id, body, until"};
inline constexpr Statement kSelectClaimed = same(
    "SELECT 1 FROM prekeys WHERE household = $1 AND id = $2 AND claimed_by = $3 AND sealed_nonce IS NULL");

inline constexpr Statement kInsertVisit =
    same("INSERT INTO visits (id, sender, host, pet, start, end_at, extended, treats, ended, labels) "
         "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)");
// A visit's row as the store reads it back, with both households' names; one list, so every query
// hands the reader the same columns.
#define KOBBLE_VISIT_FIELDS                                                                                  \
    "v.id, v.sender, f.display_name, v.host, t.display_name, v.pet, v.start, v.end_at, v.extended, "         \
    "v.treats, v.ended, v.labels"
#define KOBBLE_VISIT_JOINS                                                                                   \
    " FROM visits v JOIN households f ON f.id = v.sender JOIN households t ON t.id = v.host "
#define KOBBLE_VISIT_COLUMNS "SELECT " KOBBLE_VISIT_FIELDS KOBBLE_VISIT_JOINS
inline constexpr Statement kSelectIncoming =
    same(KOBBLE_VISIT_COLUMNS "WHERE v.host = $1 AND v.end_at > $2 ORDER BY v.start");
inline constexpr Statement kSelectOutgoing =
    same(KOBBLE_VISIT_COLUMNS "WHERE v.sender = $1 AND v.end_at > $2 ORDER BY v.start");
inline constexpr Statement kSelectVisit = same(KOBBLE_VISIT_COLUMNS "WHERE v.id = $1");
// A change to a visit holds it: two hosts' processes cannot both lengthen it.
inline constexpr Statement kLockVisit{.sqlite = kSelectVisit.sqlite,
                                      .postgres = KOBBLE_VISIT_COLUMNS "WHERE v.id = $1 FOR UPDATE OF v"};
// Each side by its own index (SQLite's are on `ended = 0`): a household is never both. The last
// column only orders the rows.
#define KOBBLE_OPEN_VISITS(side, order, open)                                                                \
    "SELECT " KOBBLE_VISIT_FIELDS ", " order KOBBLE_VISIT_JOINS "WHERE v." side " = $1 AND " open
#define KOBBLE_ALL_OPEN_VISITS(order, open)                                                                  \
    KOBBLE_OPEN_VISITS("sender", order, open)                                                                \
    " UNION ALL " KOBBLE_OPEN_VISITS("host", order, open) " ORDER BY 7, 13"
inline constexpr Statement kSelectOpenVisits{.sqlite = KOBBLE_ALL_OPEN_VISITS("v.rowid AS r", "v.ended = 0"),
                                             .postgres = KOBBLE_ALL_OPEN_VISITS("v.seq", "NOT v.ended")};
#undef KOBBLE_ALL_OPEN_VISITS
#undef KOBBLE_OPEN_VISITS
#undef KOBBLE_VISIT_COLUMNS
#undef KOBBLE_VISIT_JOINS
#undef KOBBLE_VISIT_FIELDS
// PostgreSQL names the rows of a subquery it reads from.
#define KOBBLE_SELECT_VISIT_LABELS(named)                                                                    \
    "SELECT other, label FROM (SELECT high AS other, label, end_at, place FROM visit_labels WHERE low = $1 " \
    "UNION ALL SELECT low, label, end_at, place FROM visit_labels WHERE high = $1)" named                    \
    " ORDER BY end_at, place"
inline constexpr Statement kSelectVisitLabels{.sqlite = KOBBLE_SELECT_VISIT_LABELS(""),
                                              .postgres = KOBBLE_SELECT_VISIT_LABELS(" AS labelled")};
#undef KOBBLE_SELECT_VISIT_LABELS
inline constexpr Statement kExtendVisit =
    same("UPDATE visits SET end_at = end_at + $1, extended = TRUE WHERE id = $2");
inline constexpr Statement kTreatVisit = same("UPDATE visits SET treats = treats + 1 WHERE id = $1");
inline constexpr Statement kEndVisit{
    .sqlite = "UPDATE visits SET ended = 1, end_at = MIN(end_at, $1), labels = $2 WHERE id = $3",
    .postgres = "UPDATE visits SET ended = TRUE, end_at = LEAST(end_at, $1), labels = $2 WHERE id = $3"};
// Every visit between $2 and $3 that is on ends at $1, leaving no labels.
#define KOBBLE_BETWEEN " AND ((sender = $2 AND host = $3) OR (sender = $3 AND host = $2))"
inline constexpr Statement kEndVisitsBetween{
    .sqlite = "UPDATE visits SET ended = 1, end_at = MIN(end_at, $1) WHERE ended = 0" KOBBLE_BETWEEN,
    .postgres = "UPDATE visits SET ended = TRUE, end_at = LEAST(end_at, $1) WHERE NOT ended" KOBBLE_BETWEEN};
#undef KOBBLE_BETWEEN
// What the visit $1 left as it ended, each database reading the labels' JSON its own way.
inline constexpr Statement kLeaveLabels{.sqlite = sqlitesql::kLeaveLabels, .postgres = pgsql::kLeaveLabels};

// The sweep: each a batch of at most $2 rows older than $1, found by index; on PostgreSQL, rows
// another process's sweep holds are left to it. The nonces a SQLite run saved for the next and
// PostgreSQL's limits' buckets are each kept in one database alone.
#define KOBBLE_SWEEP_ROWID(table, older)                                                                     \
    "DELETE FROM " table " WHERE rowid IN (SELECT rowid FROM " table " WHERE " older " LIMIT $2)"
#define KOBBLE_SWEEP_HELD(table, key, columns, older)                                                        \
    "DELETE FROM " table " WHERE " key " IN (SELECT " columns " FROM " table " WHERE " older                 \
    " LIMIT $2 FOR UPDATE SKIP LOCKED)"
inline constexpr Statement kSweepPrekeys{
    KOBBLE_SWEEP_ROWID("prekeys", "until <= $1"),
    KOBBLE_SWEEP_HELD("prekeys", "(household, id)", "household, id", "until <= $1")};
// The sends past a day, which the limits count no more.
inline constexpr Statement kSweepSends{KOBBLE_SWEEP_ROWID("sends", "at <= $1"),
                                       KOBBLE_SWEEP_HELD("sends", "id", "id", "at <= $1")};
inline constexpr Statement kSweepDeliveries{KOBBLE_SWEEP_ROWID("deliveries", "expires <= $1"),
                                            KOBBLE_SWEEP_HELD("deliveries", "id", "id", "expires <= $1")};
inline constexpr Statement kSweepInvites{KOBBLE_SWEEP_ROWID("invites", "expires <= $1"),
                                         KOBBLE_SWEEP_HELD("invites", "code", "code", "expires <= $1")};
inline constexpr Statement kSweepNonces{
    "DELETE FROM nonces WHERE (household, nonce) IN (SELECT household, nonce FROM nonces WHERE seen < $1 "
    "LIMIT $2)",
    KOBBLE_SWEEP_HELD("nonces", "(household, nonce)", "household, nonce", "seen < $1")};
inline constexpr Statement kSweepRunNonces{
    .sqlite = "DELETE FROM run_nonces WHERE key IN (SELECT key FROM run_nonces WHERE until < $1 LIMIT $2)"};
inline constexpr Statement kSweepRateBuckets{
    .postgres = KOBBLE_SWEEP_HELD("rate_buckets", "key", "key", "full_at <= $1")};
// The web calls' claims whose lease ran out long before $1, of processes that died mid-call.
inline constexpr Statement kSweepWebCalls{.postgres = KOBBLE_SWEEP_HELD("web_calls", "key", "key", "until <= $1")};
// The batches of what runs out at $1.
inline constexpr Statement kSweeps[] = {kSweepPrekeys, kSweepDeliveries, kSweepInvites,
                                        kSweepNonces,  kSweepRunNonces,  kSweepRateBuckets};
#undef KOBBLE_SWEEP_HELD
#undef KOBBLE_SWEEP_ROWID
inline constexpr Statement kSweepVisits{
    .sqlite = "UPDATE visits SET ended = 1 WHERE rowid IN (SELECT rowid FROM visits WHERE ended = 0 AND "
              "end_at <= $1 LIMIT $2) RETURNING sender, host",
    .postgres = "UPDATE visits SET ended = TRUE WHERE id IN (SELECT id FROM visits WHERE NOT ended AND "
                "end_at <= $1 LIMIT $2 FOR UPDATE SKIP LOCKED) RETURNING sender, host"};

} // namespace kobble::service::store::sql
