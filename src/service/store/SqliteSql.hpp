#pragma once

// The SQLite store's own statements. Values are always bound to `?` parameters.
namespace kobble::service::store::sqlitesql {

// The labels ended visits left, the latest of each pair of households and pair of their pets.
#define KOBBLE_LEAVE_LABELS(which)                                                                           \
    "INSERT INTO visit_labels (low, high, pet, other_pet, label, end_at, place) "                            \
    "SELECT low, high, pet, other_pet, label, end_at, place FROM (SELECT *, ROW_NUMBER() OVER (PARTITION "   \
    "BY "                                                                                                    \
    "low, high, pet, other_pet ORDER BY end_at DESC, place DESC) AS latest FROM (SELECT MIN(v.sender, "      \
    "v.host) AS low, MAX(v.sender, v.host) AS high, COALESCE(json_extract(j.value, '$.pet'), '') AS pet, "   \
    "COALESCE(json_extract(j.value, '$.otherPet'), '') AS other_pet, j.value AS label, v.end_at AS end_at, " \
    "j.key AS place FROM visits v, json_each(v.labels) j WHERE v.labels != '[]'" which                       \
    ")) WHERE latest = 1 "                                                                                   \
    "ON CONFLICT (low, high, pet, other_pet) DO UPDATE SET label = excluded.label, end_at = "                \
    "excluded.end_at, "                                                                                      \
    "place = excluded.place WHERE excluded.end_at >= visit_labels.end_at"
// What every ended visit left, as the step that makes the labels' table finds them in a store made
// before.
inline constexpr const char* kLeaveAllLabels = KOBBLE_LEAVE_LABELS("");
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
inline constexpr const char* kSelectNonceGap = "SELECT from_at, until_at, ahead FROM nonce_gap";
inline constexpr const char* kClearNonceGap = "DELETE FROM nonce_gap";
inline constexpr const char* kInsertNonceGap = "INSERT INTO nonce_gap (from_at, until_at, ahead) VALUES (?, ?, ?)";

} // namespace kobble::service::store::sqlitesql
