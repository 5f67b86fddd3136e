#pragma once

#include <span>

// The PostgreSQL store's statements. Values are always bound to $n parameters.
namespace kobble::service::store::pgsql {

// Where a database records the schema steps it has taken; a database with tables and without
// this one belongs to another program.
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

// The schema, one step per entry; the steps a database has taken are in kobble_service_schema.
inline constexpr const char* kSchemaStep1[] = {
    "CREATE TABLE households (id TEXT PRIMARY KEY, public_key TEXT NOT NULL UNIQUE, display_name TEXT NOT "
    "NULL, summary TEXT NOT NULL, accepts BOOLEAN NOT NULL DEFAULT TRUE, version BIGINT NOT NULL DEFAULT 1, "
    "created BIGINT NOT NULL)",
    // `seen` is when the nonce may go.
    "CREATE TABLE nonces (household TEXT NOT NULL, nonce TEXT NOT NULL, seen BIGINT NOT NULL, "
    "PRIMARY KEY (household, nonce))",
    "CREATE INDEX nonces_seen ON nonces (seen)",
    "CREATE TABLE invites (code TEXT PRIMARY KEY, household TEXT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX invites_household ON invites (household)",
    "CREATE INDEX invites_expires ON invites (expires)",
    // One row per side: each household's view of the friendship. `seq` keeps the order they came in.
    "CREATE TABLE friendships (owner TEXT NOT NULL, friend TEXT NOT NULL, status TEXT NOT NULL, "
    "needs_confirmation BOOLEAN NOT NULL, since BIGINT NOT NULL, seq BIGINT GENERATED ALWAYS AS IDENTITY, "
    "PRIMARY KEY (owner, friend))",
    "CREATE INDEX friendships_friend ON friendships (friend)",
    "CREATE TABLE reports (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, reporter TEXT NOT NULL, "
    "about TEXT NOT NULL, context TEXT NOT NULL, reason TEXT NOT NULL, at BIGINT NOT NULL)",
    // The mailbox: sealed deliveries, the sends the limits count, and the prekeys they are sealed to.
    "CREATE TABLE deliveries (id TEXT PRIMARY KEY, seq BIGINT GENERATED ALWAYS AS IDENTITY, sender TEXT NOT "
    "NULL, recipient TEXT NOT NULL, nonce TEXT NOT NULL, envelope TEXT NOT NULL, expires BIGINT NOT NULL, "
    "UNIQUE (sender, nonce))",
    "CREATE INDEX deliveries_recipient ON deliveries (recipient, expires)",
    "CREATE INDEX deliveries_expires ON deliveries (expires)",
    "CREATE TABLE sends (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, sender TEXT NOT NULL, "
    "recipient TEXT NOT NULL, at BIGINT NOT NULL)",
    "CREATE INDEX sends_sender ON sends (sender, at)",
    "CREATE INDEX sends_at ON sends (at)",
    // A prekey seals one delivery: a second sealed to it is refused, and the first posted again after
    // its recipient took it is answered with its receipt.
    "CREATE TABLE prekeys (household TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, until BIGINT NOT "
    "NULL, claimed_by TEXT, sealed_nonce TEXT, sealed_delivery TEXT, PRIMARY KEY (household, id))",
    "CREATE INDEX prekeys_until ON prekeys (until)",
    "CREATE INDEX prekeys_free ON prekeys (household, until) WHERE claimed_by IS NULL",
    "CREATE INDEX prekeys_sealed ON prekeys (claimed_by, sealed_nonce) WHERE sealed_nonce IS NOT NULL",
    "CREATE TABLE visits (id TEXT PRIMARY KEY, seq BIGINT GENERATED ALWAYS AS IDENTITY, sender TEXT NOT "
    "NULL, "
    "host TEXT NOT NULL, pet TEXT NOT NULL, start BIGINT NOT NULL, end_at BIGINT NOT NULL, extended BOOLEAN "
    "NOT NULL, treats BIGINT NOT NULL, ended BOOLEAN NOT NULL, labels TEXT NOT NULL)",
    "CREATE INDEX visits_sender ON visits (sender, end_at)",
    "CREATE INDEX visits_host ON visits (host, end_at)",
    "CREATE INDEX visits_open ON visits (end_at) WHERE NOT ended",
    "CREATE INDEX visits_open_sender ON visits (sender) WHERE NOT ended",
    "CREATE INDEX visits_open_host ON visits (host) WHERE NOT ended",
    "CREATE INDEX visits_labelled_sender ON visits (sender) WHERE labels <> '[]'",
    "CREATE INDEX visits_labelled_host ON visits (host) WHERE labels <> '[]'",
};

// The request limits' buckets, for every process on the database; one full again is as good as
// none, and the sweep clears it.
inline constexpr const char* kSchemaStep2[] = {
    "CREATE TABLE rate_buckets (key TEXT PRIMARY KEY, tokens DOUBLE PRECISION NOT NULL, at BIGINT NOT NULL, "
    "full_at BIGINT NOT NULL)",
    "CREATE INDEX rate_buckets_full ON rate_buckets (full_at)",
};

// The labels ended visits left, one row for each pair of households and pair of their pets: the
// latest, by the visits' ends. A sync reads these alone, however many visits ended before.
#define KOBBLE_LEAVE_LABELS(which)                                                                           \
    "INSERT INTO visit_labels (low, high, pet, other_pet, label, end_at, place) "                            \
    "SELECT DISTINCT ON (low, high, pet, other_pet) low, high, pet, other_pet, label, end_at, place FROM "   \
    "(SELECT LEAST(v.sender, v.host) AS low, GREATEST(v.sender, v.host) AS high, COALESCE(j.value->>'pet', " \
    "'') AS pet, COALESCE(j.value->>'otherPet', '') AS other_pet, j.value::text AS label, v.end_at AS "      \
    "end_at, j.place AS place FROM visits v, json_array_elements(v.labels::json) WITH ORDINALITY AS "        \
    "j(value, place) WHERE v.labels <> '[]'" which ") AS left_labels ORDER BY low, high, pet, other_pet, "   \
    "end_at DESC, place DESC ON CONFLICT (low, high, pet, other_pet) DO UPDATE SET label = EXCLUDED.label, " \
    "end_at = EXCLUDED.end_at, place = EXCLUDED.place WHERE EXCLUDED.end_at >= visit_labels.end_at"
inline constexpr const char* kSchemaStep3[] = {
    "CREATE TABLE visit_labels (low TEXT NOT NULL, high TEXT NOT NULL, pet TEXT NOT NULL, other_pet TEXT NOT "
    "NULL, label TEXT NOT NULL, end_at BIGINT NOT NULL, place BIGINT NOT NULL, "
    "PRIMARY KEY (low, high, pet, other_pet))",
    "CREATE INDEX visit_labels_high ON visit_labels (high)",
    KOBBLE_LEAVE_LABELS(""),
    "DROP INDEX visits_labelled_sender",
    "DROP INDEX visits_labelled_host",
};
// What the visit $1 left as it ended.
inline constexpr const char* kLeaveLabels = KOBBLE_LEAVE_LABELS(" AND v.id = $1");
#undef KOBBLE_LEAVE_LABELS

// The live links each process holds, by key, for the caps every process counts against; a
// process's row says when it last renewed them, and its holds go with it.
inline constexpr const char* kSchemaStep4[] = {
    "CREATE TABLE link_processes (process TEXT PRIMARY KEY, seen BIGINT NOT NULL)",
    "CREATE INDEX link_processes_seen ON link_processes (seen)",
    "CREATE TABLE link_holds (process TEXT NOT NULL REFERENCES link_processes (process) ON DELETE CASCADE, "
    "key TEXT NOT NULL, held BIGINT NOT NULL, PRIMARY KEY (process, key))",
    "CREATE INDEX link_holds_key ON link_holds (key)",
};

// The web routes' answers, for every process on the database: the one that asks the upstream for a
// query keeps what it read here for the others. A call under way holds its query's row in
// web_calls until it ends or lapses; `stored` orders the answers for the bounds.
inline constexpr const char* kSchemaStep5[] = {
    "CREATE TABLE web_answers (key TEXT PRIMARY KEY, body TEXT NOT NULL, fresh_until BIGINT NOT NULL, "
    "stale BOOLEAN NOT NULL, weight BIGINT NOT NULL, stored BIGINT NOT NULL)",
    "CREATE INDEX web_answers_stored ON web_answers (stored, key)",
    "CREATE TABLE web_calls (key TEXT PRIMARY KEY, until BIGINT NOT NULL)",
};

// A household that registered for its helpers alone is marked, until it joins Friends with its key.
inline constexpr const char* kSchemaStep6[] = {
    "ALTER TABLE households ADD COLUMN helpers_only BOOLEAN NOT NULL DEFAULT FALSE",
};

// The steps in order; a database that took the first n of them records n.
inline constexpr std::span<const char* const> kSchema[] = {kSchemaStep1, kSchemaStep2, kSchemaStep3,
                                                           kSchemaStep4, kSchemaStep5, kSchemaStep6};

// Every column of the store's own tables, as the catalog names its type.
inline constexpr const char* kSelectColumns =
    "SELECT table_name, column_name, data_type FROM information_schema.columns "
    "WHERE table_schema = current_schema()";

inline constexpr const char* kDatabaseSize = "SELECT pg_database_size(current_database())";

inline constexpr const char* kRegisterHousehold =
    "INSERT INTO households (id, public_key, display_name, summary, accepts, version, helpers_only, created) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7, EXTRACT(EPOCH FROM now())::BIGINT) ON CONFLICT (public_key) DO NOTHING";
// The helpers' household of the key $3 joins Friends under the name and summary, taking deliveries
// as $4 says.
inline constexpr const char* kJoinFriends =
    "UPDATE households SET display_name = $1, summary = $2, accepts = $4, helpers_only = FALSE, "
    "version = version + 1 WHERE public_key = $3 AND helpers_only";
inline constexpr const char* kSelectHouseholdByKey = "SELECT id FROM households WHERE public_key = $1";
inline constexpr const char* kSelectHousehold =
    "SELECT id, public_key, display_name, summary, accepts, version, helpers_only FROM households WHERE id = $1";
inline constexpr const char* kUpdateProfile =
    "UPDATE households SET display_name = $1, summary = $2 WHERE id = $3";
inline constexpr const char* kBumpWithFriends =
    "UPDATE households SET version = version + 1 "
    "WHERE id = $1 OR id IN (SELECT friend FROM friendships WHERE owner = $1)";
inline constexpr const char* kBumpPair = "UPDATE households SET version = version + 1 WHERE id IN ($1, $2)";
inline constexpr const char* kBumpOne = "UPDATE households SET version = version + 1 WHERE id = $1";
inline constexpr const char* kDeleteHousehold = "DELETE FROM households WHERE id = $1";
inline constexpr const char* kDeleteHouseholdNonces = "DELETE FROM nonces WHERE household = $1";
inline constexpr const char* kDeleteHouseholdInvites = "DELETE FROM invites WHERE household = $1";
inline constexpr const char* kDeleteHouseholdFriendships =
    "DELETE FROM friendships WHERE owner = $1 OR friend = $1";
inline constexpr const char* kDeleteHouseholdDeliveries =
    "DELETE FROM deliveries WHERE sender = $1 OR recipient = $1";
inline constexpr const char* kDeleteHouseholdPrekeys = "DELETE FROM prekeys WHERE household = $1";
inline constexpr const char* kDeleteHouseholdVisits = "DELETE FROM visits WHERE sender = $1 OR host = $1";
inline constexpr const char* kDeleteHouseholdLabels = "DELETE FROM visit_labels WHERE low = $1 OR high = $1";

// A nonce is taken when it is new or the one kept ran out ($4 is now); a row back means taken.
// Its commit does not wait for the disk (`synchronous_commit` off for this statement alone): every
// process sees it at once, a write the request goes on to make flushes it with its own commit, and
// only a crash of the server within a fraction of a second could lose the nonce of a request that
// wrote nothing.
inline constexpr const char* kUseNonce =
    "WITH unflushed AS (SELECT set_config('synchronous_commit', 'off', true)) "
    "INSERT INTO nonces (household, nonce, seen) SELECT $1, $2, $3 FROM unflushed "
    "ON CONFLICT (household, nonce) DO UPDATE SET seen = EXCLUDED.seen WHERE nonces.seen < $4 RETURNING 1";

// A bucket is made full when there is none, then held until the turn's commit: a turn taken in
// another process at once waits for this one's.
inline constexpr const char* kMakeRateBucket = "INSERT INTO rate_buckets (key, tokens, at, full_at) VALUES "
                                               "($1, $2, $3, $3) ON CONFLICT (key) DO NOTHING";
inline constexpr const char* kLockRateBucket =
    "SELECT tokens, at, full_at FROM rate_buckets WHERE key = $1 FOR UPDATE";
inline constexpr const char* kPutRateBucket =
    "INSERT INTO rate_buckets (key, tokens, at, full_at) VALUES ($1, $2, $3, $4) ON CONFLICT (key) DO UPDATE "
    "SET tokens = EXCLUDED.tokens, at = EXCLUDED.at, full_at = EXCLUDED.full_at";

inline constexpr const char* kInsertInvite =
    "INSERT INTO invites (code, household, expires) VALUES ($1, $2, $3)";
inline constexpr const char* kSelectInvite = "SELECT household, expires FROM invites WHERE code = $1";
// The second of two households accepting at once waits here, then finds the invitation gone.
inline constexpr const char* kLockInvite =
    "SELECT household, expires FROM invites WHERE code = $1 FOR UPDATE";
inline constexpr const char* kDeleteInvite = "DELETE FROM invites WHERE code = $1";

inline constexpr const char* kSelectSide =
    "SELECT status, needs_confirmation FROM friendships WHERE owner = $1 AND friend = $2";
inline constexpr const char* kLockSide =
    "SELECT status, needs_confirmation FROM friendships WHERE owner = $1 AND friend = $2 FOR UPDATE";
inline constexpr const char* kUpsertSide =
    "INSERT INTO friendships (owner, friend, status, needs_confirmation, since) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (owner, friend) DO UPDATE SET status = EXCLUDED.status, "
    "needs_confirmation = EXCLUDED.needs_confirmation";
inline constexpr const char* kConfirmPair =
    "UPDATE friendships SET status = 'accepted', needs_confirmation = FALSE "
    "WHERE (owner = $1 AND friend = $2) OR (owner = $2 AND friend = $1)";
inline constexpr const char* kDeleteSide = "DELETE FROM friendships WHERE owner = $1 AND friend = $2";
inline constexpr const char* kSelectFriends =
    "SELECT f.friend, f.status, f.needs_confirmation, h.display_name, h.summary, h.public_key "
    "FROM friendships f JOIN households h ON h.id = f.friend WHERE f.owner = $1 ORDER BY f.since, f.seq";

inline constexpr const char* kInsertReport =
    "INSERT INTO reports (reporter, about, context, reason, at) VALUES ($1, $2, $3, $4, $5)";

inline constexpr const char* kSetAccepts = "UPDATE households SET accepts = $1 WHERE id = $2";
// A post holds its sender and its recipient, always in the same order so that two posts cannot
// hold one each: the limits and the mailbox are counted again behind it.
inline constexpr const char* kLockPostingPair =
    "SELECT id FROM households WHERE id IN ($1, $2) ORDER BY id FOR UPDATE";
inline constexpr const char* kCountWaiting =
    "SELECT COUNT(*) FROM deliveries WHERE recipient = $1 AND expires > $2";
inline constexpr const char* kCountSends =
    "SELECT COUNT(*) FILTER (WHERE at > $2), COUNT(*) FILTER (WHERE recipient = $3), COUNT(*) "
    "FROM sends WHERE sender = $1 AND at > $4";
inline constexpr const char* kSelectDeliveryBySender =
    "SELECT id FROM deliveries WHERE sender = $1 AND nonce = $2";
inline constexpr const char* kInsertDelivery = "INSERT INTO deliveries (id, sender, recipient, nonce, "
                                               "envelope, expires) VALUES ($1, $2, $3, $4, $5, $6)";
inline constexpr const char* kInsertSend = "INSERT INTO sends (sender, recipient, at) VALUES ($1, $2, $3)";
inline constexpr const char* kSealPrekey =
    "UPDATE prekeys SET sealed_nonce = $1, sealed_delivery = $2 "
    "WHERE household = $3 AND id = $4 AND claimed_by = $5 AND sealed_nonce IS NULL";
inline constexpr const char* kSelectSealedDelivery =
    "SELECT sealed_delivery FROM prekeys WHERE claimed_by = $1 AND sealed_nonce = $2";
inline constexpr const char* kSelectWaiting =
    "SELECT id, sender, recipient, nonce, envelope, expires FROM deliveries "
    "WHERE recipient = $1 AND expires > $2 ORDER BY seq";
inline constexpr const char* kDeleteDelivery = "DELETE FROM deliveries WHERE recipient = $1 AND id = $2";

inline constexpr const char* kInsertPrekey =
    "INSERT INTO prekeys (household, id, body, until) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING";
inline constexpr const char* kCountPrekeys =
    "SELECT COUNT(*) FROM prekeys WHERE household = $1 AND claimed_by IS NULL AND until > $2";
// Two claims at once take two prekeys, or one takes the last and the other none: each passes over
// a prekey another claim holds.
inline constexpr const char* kClaimPrekey =
    "UPDATE prekeys SET claimed_by = $2 WHERE household = $1 AND id = (SELECT id FROM prekeys "
    "WHERE household = $1 AND claimed_by IS NULL AND until > $3 ORDER BY until LIMIT 1 FOR UPDATE SKIP "
    "LOCKED) "
    "RETURNING household, id, body, until";
inline constexpr const char* kSelectClaimed =
    "SELECT 1 FROM prekeys WHERE household = $1 AND id = $2 AND claimed_by = $3 AND sealed_nonce IS NULL";

inline constexpr const char* kInsertVisit =
    "INSERT INTO visits (id, sender, host, pet, start, end_at, extended, treats, ended, labels) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)";
// A visit's row as the store reads it back, with both households' names; one list, so every query
// hands the reader the same columns.
#define KOBBLE_VISIT_FIELDS                                                                                  \
    "v.id, v.sender, f.display_name, v.host, t.display_name, v.pet, v.start, v.end_at, v.extended, "         \
    "v.treats, v.ended, v.labels"
#define KOBBLE_VISIT_JOINS                                                                                   \
    " FROM visits v JOIN households f ON f.id = v.sender JOIN households t ON t.id = v.host "
#define KOBBLE_VISIT_COLUMNS "SELECT " KOBBLE_VISIT_FIELDS KOBBLE_VISIT_JOINS
inline constexpr const char* kSelectIncoming =
    KOBBLE_VISIT_COLUMNS "WHERE v.host = $1 AND v.end_at > $2 ORDER BY v.start";
inline constexpr const char* kSelectOutgoing =
    KOBBLE_VISIT_COLUMNS "WHERE v.sender = $1 AND v.end_at > $2 ORDER BY v.start";
inline constexpr const char* kSelectVisit = KOBBLE_VISIT_COLUMNS "WHERE v.id = $1";
// A change to a visit holds it: two hosts' processes cannot both lengthen it.
inline constexpr const char* kLockVisit = KOBBLE_VISIT_COLUMNS "WHERE v.id = $1 FOR UPDATE OF v";
// Each side by its own index: a household is never both. The last column only orders the rows.
#define KOBBLE_OPEN_VISITS(side)                                                                             \
    "SELECT " KOBBLE_VISIT_FIELDS ", v.seq" KOBBLE_VISIT_JOINS "WHERE v." side " = $1 AND NOT v.ended"
inline constexpr const char* kSelectOpenVisits =
    KOBBLE_OPEN_VISITS("sender") " UNION ALL " KOBBLE_OPEN_VISITS("host") " ORDER BY 7, 13";
#undef KOBBLE_OPEN_VISITS
#undef KOBBLE_VISIT_COLUMNS
#undef KOBBLE_VISIT_JOINS
#undef KOBBLE_VISIT_FIELDS
inline constexpr const char* kSelectVisitLabels =
    "SELECT other, label FROM (SELECT high AS other, label, end_at, place FROM visit_labels WHERE low = $1 "
    "UNION ALL SELECT low, label, end_at, place FROM visit_labels WHERE high = $1) AS labelled "
    "ORDER BY end_at, place";
inline constexpr const char* kExtendVisit =
    "UPDATE visits SET end_at = end_at + $1, extended = TRUE WHERE id = $2";
inline constexpr const char* kTreatVisit = "UPDATE visits SET treats = treats + 1 WHERE id = $1";
inline constexpr const char* kEndVisit =
    "UPDATE visits SET ended = TRUE, end_at = LEAST(end_at, $1), labels = $2 WHERE id = $3";

// The live links' holds. A key's count is taken under a lock of that key for the transaction, so
// that two processes holding the last link of one key at once never both get it; keys are locked
// in order.
inline constexpr const char* kLockLinkKey = "SELECT pg_advisory_xact_lock(hashtextextended($1, 1))";
inline constexpr const char* kRenewLinkProcess =
    "INSERT INTO link_processes (process, seen) VALUES ($1, $2) ON CONFLICT (process) DO UPDATE "
    "SET seen = EXCLUDED.seen";
// The links held against $1 by processes seen since $2.
inline constexpr const char* kCountLinkHolds =
    "SELECT COALESCE(SUM(h.held), 0) FROM link_holds h JOIN link_processes p ON p.process = h.process "
    "WHERE h.key = $1 AND p.seen >= $2";
inline constexpr const char* kAddLinkHold =
    "INSERT INTO link_holds (process, key, held) VALUES ($1, $2, 1) ON CONFLICT (process, key) DO UPDATE "
    "SET held = link_holds.held + 1";
inline constexpr const char* kLowerLinkHold =
    "UPDATE link_holds SET held = held - 1 WHERE process = $1 AND key = $2 AND held > 1";
inline constexpr const char* kDropLinkHold = "DELETE FROM link_holds WHERE process = $1 AND key = $2 AND held <= 1";
inline constexpr const char* kDropLinkProcess = "DELETE FROM link_processes WHERE process = $1";
// Processes not seen since $1, and with them their holds.
inline constexpr const char* kSweepLinkProcesses =
    "DELETE FROM link_processes WHERE process IN (SELECT process FROM link_processes WHERE seen < $1 "
    "LIMIT $2 FOR UPDATE SKIP LOCKED)";

// The web routes' shared answers.
inline constexpr const char* kFindWebAnswer = "SELECT body, fresh_until, stale FROM web_answers WHERE key = $1";
inline constexpr const char* kKeepWebAnswer =
    "INSERT INTO web_answers (key, body, fresh_until, stale, weight, stored) VALUES ($1, $2, $3, $4, $5, "
    "(EXTRACT(EPOCH FROM clock_timestamp()) * 1000000)::BIGINT) "
    "ON CONFLICT (key) DO UPDATE SET body = EXCLUDED.body, fresh_until = EXCLUDED.fresh_until, "
    "stale = EXCLUDED.stale, weight = EXCLUDED.weight, stored = EXCLUDED.stored";
inline constexpr const char* kDropWebAnswer = "DELETE FROM web_answers WHERE key = $1";
// Past $1 answers or $2 bytes, those stored longest ago go.
inline constexpr const char* kBoundWebAnswers =
    "DELETE FROM web_answers WHERE key IN (SELECT key FROM (SELECT key, ROW_NUMBER() OVER newest AS place, "
    "SUM(weight) OVER newest AS heavier FROM web_answers WINDOW newest AS (ORDER BY stored DESC, key DESC)) "
    "AS kept WHERE place > $1 OR heavier > $2)";
// A row when the call is this process's until $2: no other process holds it past $3.
inline constexpr const char* kClaimWebCall =
    "INSERT INTO web_calls (key, until) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET until = EXCLUDED.until "
    "WHERE web_calls.until <= $3 RETURNING until";
inline constexpr const char* kReleaseWebCall = "DELETE FROM web_calls WHERE key = $1 AND until = $2";

// The sweep: each a batch of at most $2 rows, found by index; rows another process's sweep holds
// are left to it.
inline constexpr const char* kSweepPrekeys =
    "DELETE FROM prekeys WHERE (household, id) IN (SELECT household, id FROM prekeys WHERE until <= $1 "
    "LIMIT $2 FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepSends =
    "DELETE FROM sends WHERE id IN (SELECT id FROM sends WHERE at <= $1 LIMIT $2 FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepDeliveries =
    "DELETE FROM deliveries WHERE id IN (SELECT id FROM deliveries WHERE expires <= $1 LIMIT $2 "
    "FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepInvites =
    "DELETE FROM invites WHERE code IN (SELECT code FROM invites WHERE expires <= $1 LIMIT $2 "
    "FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepNonces =
    "DELETE FROM nonces WHERE (household, nonce) IN (SELECT household, nonce FROM nonces WHERE seen < $1 "
    "LIMIT $2 FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepRateBuckets =
    "DELETE FROM rate_buckets WHERE key IN (SELECT key FROM rate_buckets WHERE full_at <= $1 LIMIT $2 "
    "FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepWebCalls =
    "DELETE FROM web_calls WHERE key IN (SELECT key FROM web_calls WHERE until <= $1 LIMIT $2 "
    "FOR UPDATE SKIP LOCKED)";
inline constexpr const char* kSweepVisits =
    "UPDATE visits SET ended = TRUE WHERE id IN (SELECT id FROM visits WHERE NOT ended AND end_at <= $1 "
    "LIMIT $2 FOR UPDATE SKIP LOCKED) RETURNING sender, host";

} // namespace kobble::service::store::pgsql
