#pragma once

// The SQLite store's own statements. Values are always bound to `?` parameters.
namespace kobble::service::store::sqlitesql {

// The schema, one step per entry; a file records how many steps it has taken in user_version.
inline constexpr const char* kSchemaStep1[] = {
    "CREATE TABLE households (id TEXT PRIMARY KEY, public_key TEXT NOT NULL UNIQUE, display_name TEXT NOT "
    "NULL, "
    "summary TEXT NOT NULL, accepts INTEGER NOT NULL DEFAULT 1, version INTEGER NOT NULL DEFAULT 1, "
    "created INTEGER NOT NULL)",
    "CREATE TABLE nonces (household TEXT NOT NULL, nonce TEXT NOT NULL, seen INTEGER NOT NULL, "
    "PRIMARY KEY (household, nonce)) WITHOUT ROWID",
    "CREATE INDEX nonces_seen ON nonces (seen)",
    "CREATE TABLE invites (code TEXT PRIMARY KEY, household TEXT NOT NULL, expires INTEGER NOT NULL)",
    "CREATE INDEX invites_household ON invites (household)",
    // One row per side: each household's view of the friendship.
    "CREATE TABLE friendships (owner TEXT NOT NULL, friend TEXT NOT NULL, status TEXT NOT NULL, "
    "needs_confirmation INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (owner, friend))",
    "CREATE INDEX friendships_friend ON friendships (friend)",
    "CREATE TABLE reports (id INTEGER PRIMARY KEY, reporter TEXT NOT NULL, about TEXT NOT NULL, "
    "context TEXT NOT NULL, reason TEXT NOT NULL, at INTEGER NOT NULL)",
};

// The mailbox: sealed deliveries, the sends the limits count, and the prekeys they are sealed to.
inline constexpr const char* kSchemaStep2[] = {
    "CREATE TABLE deliveries (id TEXT PRIMARY KEY, sender TEXT NOT NULL, recipient TEXT NOT NULL, "
    "nonce TEXT NOT NULL, envelope TEXT NOT NULL, expires INTEGER NOT NULL, UNIQUE (sender, nonce))",
    "CREATE INDEX deliveries_recipient ON deliveries (recipient, expires)",
    "CREATE TABLE sends (sender TEXT NOT NULL, recipient TEXT NOT NULL, at INTEGER NOT NULL)",
    "CREATE INDEX sends_sender ON sends (sender, at)",
    "CREATE TABLE prekeys (household TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, until INTEGER NOT "
    "NULL, "
    "claimed_by TEXT, PRIMARY KEY (household, id))",
};

inline constexpr const char* kSchemaStep3[] = {
    "CREATE TABLE visits (id TEXT PRIMARY KEY, sender TEXT NOT NULL, host TEXT NOT NULL, pet TEXT NOT NULL, "
    "start INTEGER NOT NULL, end_at INTEGER NOT NULL, extended INTEGER NOT NULL, treats INTEGER NOT NULL, "
    "ended INTEGER NOT NULL, labels TEXT NOT NULL)",
    "CREATE INDEX visits_sender ON visits (sender, end_at)",
    "CREATE INDEX visits_host ON visits (host, end_at)",
};

// A prekey seals one delivery: a second sealed to it is refused, and the first posted again after
// its recipient took it is answered with its receipt.
inline constexpr const char* kSchemaStep4[] = {
    "ALTER TABLE prekeys ADD COLUMN sealed_nonce TEXT",
    "ALTER TABLE prekeys ADD COLUMN sealed_delivery TEXT",
};

// What the sweep clears is found by index, and so are visits still open and those with labels.
inline constexpr const char* kSchemaStep5[] = {
    "CREATE INDEX prekeys_until ON prekeys (until)",
    "CREATE INDEX sends_at ON sends (at)",
    "CREATE INDEX deliveries_expires ON deliveries (expires)",
    "CREATE INDEX invites_expires ON invites (expires)",
    "CREATE INDEX visits_open ON visits (end_at) WHERE ended = 0",
    "CREATE INDEX visits_open_sender ON visits (sender) WHERE ended = 0",
    "CREATE INDEX visits_open_host ON visits (host) WHERE ended = 0",
    "CREATE INDEX visits_labelled_sender ON visits (sender) WHERE labels != '[]'",
    "CREATE INDEX visits_labelled_host ON visits (host) WHERE labels != '[]'",
    "CREATE INDEX prekeys_sealed ON prekeys (claimed_by, sealed_nonce) WHERE sealed_nonce IS NOT NULL",
};

// The nonces a run saved for the next one, and a row saying it stopped cleanly, which the next run
// clears at its start.
inline constexpr const char* kSchemaStep6[] = {
    "CREATE TABLE run_nonces (key BLOB PRIMARY KEY, until INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TABLE clean_stops (at INTEGER NOT NULL)",
};

// The labels ended visits left, one row for each pair of households and pair of their pets: the
// latest, by the visits' ends. A sync reads these alone, however many visits ended before.
#define KOBBLE_LEAVE_LABELS(which)                                                                           \
    "INSERT INTO visit_labels (low, high, pet, other_pet, label, end_at, place) "                            \
    "SELECT low, high, pet, other_pet, label, end_at, place FROM (SELECT *, ROW_NUMBER() OVER (PARTITION BY " \
    "low, high, pet, other_pet ORDER BY end_at DESC, place DESC) AS latest FROM (SELECT MIN(v.sender, "       \
    "v.host) AS low, MAX(v.sender, v.host) AS high, COALESCE(json_extract(j.value, '$.pet'), '') AS pet, "   \
    "COALESCE(json_extract(j.value, '$.otherPet'), '') AS other_pet, j.value AS label, v.end_at AS end_at, " \
    "j.key AS place FROM visits v, json_each(v.labels) j WHERE v.labels != '[]'" which ")) WHERE latest = 1 " \
    "ON CONFLICT (low, high, pet, other_pet) DO UPDATE SET label = excluded.label, end_at = excluded.end_at, " \
    "place = excluded.place WHERE excluded.end_at >= visit_labels.end_at"
// What every ended visit left, as the step below finds them in a store made before.
inline constexpr const char* kLeaveAllLabels = KOBBLE_LEAVE_LABELS("");
inline constexpr const char* kSchemaStep7[] = {
    "CREATE TABLE visit_labels (low TEXT NOT NULL, high TEXT NOT NULL, pet TEXT NOT NULL, other_pet TEXT NOT "
    "NULL, label TEXT NOT NULL, end_at INTEGER NOT NULL, place INTEGER NOT NULL, "
    "PRIMARY KEY (low, high, pet, other_pet)) WITHOUT ROWID",
    "CREATE INDEX visit_labels_high ON visit_labels (high)",
    kLeaveAllLabels,
    "DROP INDEX visits_labelled_sender",
    "DROP INDEX visits_labelled_host",
};
// A run saves its nonces as it goes, and with them the dates of the requests it may have taken since
// without saving them: a run after a crash refuses those, and no others.
inline constexpr const char* kSchemaStep8[] = {
    "CREATE TABLE nonce_gap (from_at INTEGER NOT NULL, until_at INTEGER NOT NULL)",
};
// What the visit ?1 left as it ended.
inline constexpr const char* kLeaveLabels = KOBBLE_LEAVE_LABELS(" AND v.id = ?1");
#undef KOBBLE_LEAVE_LABELS

// A kept nonce's `seen` is when it may go.
inline constexpr const char* kInsertNonce =
    "INSERT OR IGNORE INTO nonces (household, nonce, seen) VALUES (?, ?, ?)";
inline constexpr const char* kSelectKeptNonces = "SELECT household, nonce, seen FROM nonces WHERE seen >= ?";
inline constexpr const char* kSelectCleanStops = "SELECT COUNT(*) FROM clean_stops";
inline constexpr const char* kSelectRunNonces = "SELECT key, until FROM run_nonces WHERE until >= ?";
inline constexpr const char* kClearCleanStops = "DELETE FROM clean_stops";
inline constexpr const char* kInsertRunNonce = "INSERT OR REPLACE INTO run_nonces (key, until) VALUES (?, ?)";
inline constexpr const char* kInsertCleanStop = "INSERT INTO clean_stops (at) VALUES (?)";
inline constexpr const char* kSelectNonceGap = "SELECT from_at, until_at FROM nonce_gap";
inline constexpr const char* kClearNonceGap = "DELETE FROM nonce_gap";
inline constexpr const char* kInsertNonceGap = "INSERT INTO nonce_gap (from_at, until_at) VALUES (?, ?)";

} // namespace kobble::service::store::sqlitesql
