#pragma once

// The store's statements. Values are always bound to `?` parameters.
namespace kobble::service::store::sql {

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
// A household that registered for its helpers alone is marked, until it joins Friends with its key.
inline constexpr const char* kSchemaStep9[] = {
    "ALTER TABLE households ADD COLUMN helpers_only INTEGER NOT NULL DEFAULT 0",
};
// What the visit ?1 left as it ended.
inline constexpr const char* kLeaveLabels = KOBBLE_LEAVE_LABELS(" AND v.id = ?1");
#undef KOBBLE_LEAVE_LABELS

inline constexpr const char* kRegisterHousehold =
    "INSERT INTO households (id, public_key, display_name, summary, accepts, version, helpers_only, created) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, unixepoch()) ON CONFLICT(public_key) DO NOTHING";
// The helpers' household of the key ?3 joins Friends under the name and summary, taking deliveries
// as ?4 says.
inline constexpr const char* kJoinFriends =
    "UPDATE households SET display_name = ?1, summary = ?2, accepts = ?4, helpers_only = 0, version = version + 1 "
    "WHERE public_key = ?3 AND helpers_only != 0";
inline constexpr const char* kSelectHouseholdByKey = "SELECT id FROM households WHERE public_key = ?";
inline constexpr const char* kSelectHousehold =
    "SELECT id, public_key, display_name, summary, accepts, version, helpers_only FROM households WHERE id = ?";
inline constexpr const char* kUpdateProfile =
    "UPDATE households SET display_name = ?, summary = ? WHERE id = ?";
inline constexpr const char* kBumpWithFriends =
    "UPDATE households SET version = version + 1 "
    "WHERE id = ?1 OR id IN (SELECT friend FROM friendships WHERE owner = ?1)";
inline constexpr const char* kBumpPair = "UPDATE households SET version = version + 1 WHERE id IN (?, ?)";
inline constexpr const char* kDeleteHousehold = "DELETE FROM households WHERE id = ?";
inline constexpr const char* kDeleteHouseholdNonces = "DELETE FROM nonces WHERE household = ?";
inline constexpr const char* kDeleteHouseholdInvites = "DELETE FROM invites WHERE household = ?";
inline constexpr const char* kDeleteHouseholdFriendships =
    "DELETE FROM friendships WHERE owner = ?1 OR friend = ?1";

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

inline constexpr const char* kInsertInvite =
    "INSERT INTO invites (code, household, expires) VALUES (?, ?, ?)";
inline constexpr const char* kSelectInvite = "SELECT household, expires FROM invites WHERE code = ?";
inline constexpr const char* kDeleteInvite = "DELETE FROM invites WHERE code = ?";

inline constexpr const char* kSelectSide =
    "SELECT status, needs_confirmation FROM friendships WHERE owner = ? AND friend = ?";
inline constexpr const char* kUpsertSide =
    "INSERT INTO friendships (owner, friend, status, needs_confirmation, since) VALUES (?, ?, ?, ?, ?) "
    "ON CONFLICT(owner, friend) DO UPDATE SET status = excluded.status, "
    "needs_confirmation = excluded.needs_confirmation";
inline constexpr const char* kConfirmPair =
    "UPDATE friendships SET status = 'accepted', needs_confirmation = 0 "
    "WHERE (owner = ?1 AND friend = ?2) OR (owner = ?2 AND friend = ?1)";
inline constexpr const char* kDeleteSide = "DELETE FROM friendships WHERE owner = ? AND friend = ?";
inline constexpr const char* kSelectFriends =
    "SELECT f.friend, f.status, f.needs_confirmation, h.display_name, h.summary, h.public_key "
    "FROM friendships f JOIN households h ON h.id = f.friend WHERE f.owner = ? ORDER BY f.since, f.rowid";

inline constexpr const char* kDeleteHouseholdDeliveries =
    "DELETE FROM deliveries WHERE sender = ?1 OR recipient = ?1";
inline constexpr const char* kDeleteHouseholdPrekeys = "DELETE FROM prekeys WHERE household = ?";
inline constexpr const char* kSetAccepts = "UPDATE households SET accepts = ? WHERE id = ?";

inline constexpr const char* kCountWaiting =
    "SELECT COUNT(*) FROM deliveries WHERE recipient = ? AND expires > ?";
inline constexpr const char* kCountSends =
    "SELECT COUNT(*) FILTER (WHERE at > ?2), COUNT(*) FILTER (WHERE recipient = ?3), COUNT(*) "
    "FROM sends WHERE sender = ?1 AND at > ?4";
inline constexpr const char* kSelectDeliveryBySender =
    "SELECT id FROM deliveries WHERE sender = ? AND nonce = ?";
inline constexpr const char* kInsertDelivery =
    "INSERT INTO deliveries (id, sender, recipient, nonce, envelope, expires) VALUES (?, ?, ?, ?, ?, ?)";
inline constexpr const char* kInsertSend = "INSERT INTO sends (sender, recipient, at) VALUES (?, ?, ?)";
inline constexpr const char* kBumpOne = "UPDATE households SET version = version + 1 WHERE id = ?";
inline constexpr const char* kSelectWaiting = "SELECT id, sender, recipient, nonce, envelope, expires FROM "
                                              "deliveries WHERE recipient = ? AND expires > ? "
                                              "ORDER BY rowid";
inline constexpr const char* kDeleteDelivery = "DELETE FROM deliveries WHERE recipient = ? AND id = ?";

inline constexpr const char* kInsertPrekey =
    "INSERT OR IGNORE INTO prekeys (household, id, body, until) VALUES (?, ?, ?, ?)";
inline constexpr const char* kCountPrekeys =
    "SELECT COUNT(*) FROM prekeys WHERE household = ? AND claimed_by IS NULL AND until > ?";
inline constexpr const char* kClaimPrekey =
    "UPDATE prekeys SET claimed_by = ?2 WHERE rowid = (SELECT rowid FROM prekeys WHERE household = ?1 "
    "AND claimed_by IS NULL AND until > ?3 ORDER BY until LIMIT 1) RETURNING household, id, body, until";
inline constexpr const char* kSelectClaimed =
    "SELECT 1 FROM prekeys WHERE household = ? AND id = ? AND claimed_by = ? AND sealed_nonce IS NULL";
inline constexpr const char* kSealPrekey =
    "UPDATE prekeys SET sealed_nonce = ?, sealed_delivery = ? "
    "WHERE household = ? AND id = ? AND claimed_by = ? AND sealed_nonce IS NULL";
inline constexpr const char* kSelectSealedDelivery =
    "SELECT sealed_delivery FROM prekeys WHERE claimed_by = ? AND sealed_nonce = ?";

inline constexpr const char* kInsertVisit =
    "INSERT INTO visits (id, sender, host, pet, start, end_at, extended, treats, ended, labels) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// A visit's row as the store reads it back, with both households' names; one list, so every query
// hands the reader the same columns.
#define KOBBLE_VISIT_FIELDS                                                                                  \
    "v.id, v.sender, f.display_name, v.host, t.display_name, v.pet, v.start, v.end_at, v.extended, "          \
    "v.treats, v.ended, v.labels"
#define KOBBLE_VISIT_JOINS " FROM visits v JOIN households f ON f.id = v.sender JOIN households t ON t.id = v.host "
#define KOBBLE_VISIT_COLUMNS "SELECT " KOBBLE_VISIT_FIELDS KOBBLE_VISIT_JOINS
inline constexpr const char* kSelectIncoming =
    KOBBLE_VISIT_COLUMNS "WHERE v.host = ? AND v.end_at > ? ORDER BY v.start";
inline constexpr const char* kSelectOutgoing =
    KOBBLE_VISIT_COLUMNS "WHERE v.sender = ? AND v.end_at > ? ORDER BY v.start";
inline constexpr const char* kSelectVisit = KOBBLE_VISIT_COLUMNS "WHERE v.id = ?";
// Each side by its own index: a household is never both. The last column only orders the rows.
#define KOBBLE_OPEN_VISITS(side)                                                                             \
    "SELECT " KOBBLE_VISIT_FIELDS ", v.rowid AS r" KOBBLE_VISIT_JOINS "WHERE v." side " = ?1 AND v.ended = 0"
inline constexpr const char* kSelectOpenVisits =
    KOBBLE_OPEN_VISITS("sender") " UNION ALL " KOBBLE_OPEN_VISITS("host") " ORDER BY 7, 13";
#undef KOBBLE_OPEN_VISITS
#undef KOBBLE_VISIT_COLUMNS
#undef KOBBLE_VISIT_JOINS
#undef KOBBLE_VISIT_FIELDS
inline constexpr const char* kSelectVisitLabels =
    "SELECT other, label FROM (SELECT high AS other, label, end_at, place FROM visit_labels WHERE low = ?1 "
    "UNION ALL SELECT low, label, end_at, place FROM visit_labels WHERE high = ?1) ORDER BY end_at, place";
inline constexpr const char* kExtendVisit =
    "UPDATE visits SET end_at = end_at + ?, extended = 1 WHERE id = ?";
inline constexpr const char* kTreatVisit = "UPDATE visits SET treats = treats + 1 WHERE id = ?";
inline constexpr const char* kEndVisit =
    "UPDATE visits SET ended = 1, end_at = MIN(end_at, ?), labels = ? WHERE id = ?";
inline constexpr const char* kDeleteHouseholdVisits = "DELETE FROM visits WHERE sender = ?1 OR host = ?1";
inline constexpr const char* kDeleteHouseholdLabels = "DELETE FROM visit_labels WHERE low = ?1 OR high = ?1";

inline constexpr const char* kInsertReport =
    "INSERT INTO reports (reporter, about, context, reason, at) VALUES (?, ?, ?, ?, ?)";

// The sweep: each a batch of at most ?2 rows, found by index.
inline constexpr const char* kSweepPrekeys =
    "DELETE FROM prekeys WHERE rowid IN (SELECT rowid FROM prekeys WHERE until <= ?1 LIMIT ?2)";
inline constexpr const char* kSweepSends =
    "DELETE FROM sends WHERE rowid IN (SELECT rowid FROM sends WHERE at <= ?1 LIMIT ?2)";
inline constexpr const char* kSweepDeliveries =
    "DELETE FROM deliveries WHERE rowid IN (SELECT rowid FROM deliveries WHERE expires <= ?1 LIMIT ?2)";
inline constexpr const char* kSweepInvites =
    "DELETE FROM invites WHERE rowid IN (SELECT rowid FROM invites WHERE expires <= ?1 LIMIT ?2)";
inline constexpr const char* kSweepNonces =
    "DELETE FROM nonces WHERE (household, nonce) IN (SELECT household, nonce FROM nonces WHERE seen < ?1 "
    "LIMIT ?2)";
inline constexpr const char* kSweepRunNonces =
    "DELETE FROM run_nonces WHERE key IN (SELECT key FROM run_nonces WHERE until < ?1 LIMIT ?2)";
inline constexpr const char* kSweepVisits =
    "UPDATE visits SET ended = 1 WHERE rowid IN (SELECT rowid FROM visits WHERE ended = 0 AND end_at <= ?1 "
    "LIMIT ?2) RETURNING sender, host";

} // namespace kobble::service::store::sql
