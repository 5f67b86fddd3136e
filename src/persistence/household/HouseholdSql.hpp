/*
 * Holds the SQL that saves and loads a household. Upserts and deletes are run by writePlan in
 * HouseholdSave, selects and counts by HouseholdReader. Parameters are bound by position, so a
 * changed column list needs the same change in the matching call there.
 */
#pragma once

// The statements of the household's tables. Values are always bound to `?` parameters.
namespace kobble::persistence::sql {

// Spares the current household's row, so that its created value survives a full rewrite.
inline constexpr const char* kDeleteOtherHouseholds = "DELETE FROM household WHERE id != ?";
inline constexpr const char* kDeleteAllPets = "DELETE FROM pet";
inline constexpr const char* kDeleteAllRelationships = "DELETE FROM relationship";
inline constexpr const char* kDeleteAllMemories = "DELETE FROM memory";

// `created` and `settings` keep their first values.
inline constexpr const char* kUpsertHousehold =
    "INSERT INTO household (id, created, day, chaos, rep, brb, state) VALUES (?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET day = excluded.day, chaos = excluded.chaos, rep = excluded.rep, "
    "brb = excluded.brb, state = excluded.state";

// Removes one pet only; its relationships and memories have their own deletes in the plan.
inline constexpr const char* kDeletePet = "DELETE FROM pet WHERE id = ?";
// Sixteen columns, sixteen parameters. data holds the whole pet as JSON and position its index in
// the household.
inline constexpr const char* kUpsertPet =
    "INSERT INTO pet (id, name, kind, coat, traits, learned, likes, dislikes, trust, energy, status, joined_day, "
    "outfit, counters, data, position) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET name = excluded.name, kind = excluded.kind, coat = excluded.coat, "
    "traits = excluded.traits, learned = excluded.learned, likes = excluded.likes, dislikes = excluded.dislikes, "
    "trust = excluded.trust, energy = excluded.energy, status = excluded.status, joined_day = excluded.joined_day, "
    "outfit = excluded.outfit, counters = excluded.counters, data = excluded.data, position = excluded.position";

// Both ids are needed, as the pair is directed: from A to B is another row than from B to A.
inline constexpr const char* kDeleteRelationship = "DELETE FROM relationship WHERE from_id = ? AND to_id = ?";
// An update on conflict keeps the row and its rowid, so a changed relationship holds its place in
// kSelectRelationships. Replacing the row would move it to the end.
inline constexpr const char* kUpsertRelationship =
    "INSERT INTO relationship (from_id, to_id, affinity, base, topic, since, crush) VALUES (?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(from_id, to_id) DO UPDATE SET affinity = excluded.affinity, base = excluded.base, "
    "topic = excluded.topic, since = excluded.since, crush = excluded.crush";

inline constexpr const char* kDeleteMemory = "DELETE FROM memory WHERE id = ?";
// Updates in place for the same reason: the rowid decides between memories with an equal time.
inline constexpr const char* kUpsertMemory =
    "INSERT INTO memory (id, owner, day, at, kind, actors, template, params, salience, is_grudge, resolved) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET owner = excluded.owner, day = excluded.day, at = excluded.at, "
    "kind = excluded.kind, actors = excluded.actors, template = excluded.template, params = excluded.params, "
    "salience = excluded.salience, is_grudge = excluded.is_grudge, resolved = excluded.resolved";

// A coat keeps the time it was first saved.
inline constexpr const char* kInsertCoat = "INSERT OR IGNORE INTO collection (coat_id, found_at) VALUES (?, ?)";

// The reader takes these by index, id as 0 and state as 1.
inline constexpr const char* kSelectHouseholds = "SELECT id, state FROM household";
inline constexpr const char* kCountPets = "SELECT COUNT(*) FROM pet";
inline constexpr const char* kCountRelationships = "SELECT COUNT(*) FROM relationship";
inline constexpr const char* kCountMemories = "SELECT COUNT(*) FROM memory";
// Used only to tell a lost household from a new database.
inline constexpr const char* kCountEpisodes = "SELECT COUNT(*) FROM episode";
// Brings pets back in the order they were saved.
inline constexpr const char* kSelectPets = "SELECT id, data FROM pet ORDER BY position";
// Selects all columns, because naming topic would fail on a file whose table lacks it.
inline constexpr const char* kSelectRelationships = "SELECT * FROM relationship ORDER BY rowid";
// Several memories are often written in the same millisecond: the row order breaks the tie.
inline constexpr const char* kSelectMemories = "SELECT * FROM memory ORDER BY at, rowid";
// Needs no order, since the coats go into a sorted collection.
inline constexpr const char* kSelectCoats = "SELECT coat_id FROM collection";

} // namespace kobble::persistence::sql
