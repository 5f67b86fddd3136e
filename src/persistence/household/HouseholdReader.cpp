/*
 * Rebuilds a household from its tables. The household row's state text gives the base object, and
 * pets, relationships, memories and coats are added to it from their own tables. Restored group,
 * opp and farewell data is then bounded, and the finished object has to pass the coherence check.
 * HouseholdSave runs that same check before writing, so a rule tightened here also makes saves
 * fail.
 */
#include "persistence/household/HouseholdReader.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/opps/RestoredOpp.hpp"
#include "brain/travel/FarewellLimits.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Json.hpp"
#include "core/Log.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/household/HouseholdSql.hpp"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <unordered_set>

namespace kobble::persistence::detail {
namespace {

// Being noreturn lets callers use a value right after the test that rejects it, as readMemories
// does with the memory kind.
[[noreturn]] void invalid(const char* reason) { throw PersistenceError::invalidData(reason); }

// Meant for COUNT queries, which give exactly one row even on an empty table, so the step's result
// needs no test.
std::int64_t count(SQLite::Database& db, const char* query) {
    SQLite::Statement statement(db, query);
    statement.executeStep();
    return statement.getColumn(0).getInt64();
}

void readPets(SQLite::Database& db, brain::Household& household) {
    SQLite::Statement select(db, sql::kSelectPets);
    while (select.executeStep()) {
        const Row row(select);
        // The pet comes whole from the JSON in data; the separate columns for name, trust and the
        // rest are not read back.
        brain::Pet pet = orThrow(core::decodeText<brain::Pet>(row.text("data")));
        // The key column and the id inside the JSON must agree, or later saves would address
        // another row than the one read.
        if (row.uuid("id", "pet id") != pet.id) invalid("pet id");
        household.zida.push_back(std::move(pet));
    }
}

void readRelationships(SQLite::Database& db, brain::Household& household) {
    SQLite::Statement select(db, sql::kSelectRelationships);
    while (select.executeStep()) {
        const Row row(select);
        brain::Relationship r;
        r.from = row.uuid("from_id", "relationship id");
        r.to = row.uuid("to_id", "relationship id");
        r.affinity = row.real("affinity");
        r.base = row.real("base");
        // Older files may lack the column; every topic then reads as none.
        if (row.has("topic")) r.topic = row.optionalText("topic");
        r.since = static_cast<int>(row.integer("since"));
        r.crush = row.flag("crush");
        household.relationships.push_back(std::move(r));
    }
}

void readMemories(SQLite::Database& db, brain::Household& household) {
    SQLite::Statement select(db, sql::kSelectMemories);
    while (select.executeStep()) {
        const Row row(select);
        // An id that names no known kind fails the whole load; the memory is not skipped.
        const auto kind = core::enumFromId<brain::MemoryKind>(row.text("kind"));
        if (!kind) invalid("memory kind");
        const core::Uuid id = row.uuid("id", "memory id");
        const core::Uuid owner = row.uuid("owner", "memory owner");
        household.memories.push_back(brain::Memory::make(
            id, owner, static_cast<int>(row.integer("day")), row.date("at"), *kind,
            orThrow(core::decodeText<std::vector<core::Uuid>>(row.text("actors"))), row.text("template"),
            orThrow(core::decodeText<std::map<std::string, std::string>>(row.text("params"))), row.real("salience"),
            row.flag("is_grudge"), row.flag("resolved")));
    }
}

brain::Household readRows(SQLite::Database& db, const std::string& idText, const std::string& state) {
    // The state text is written without pets, relationships and memories, so the readers below
    // append to empty lists.
    brain::Household household = orThrow(brain::decodeHousehold(state));
    const auto id = core::Uuid::parse(idText);
    if (!id || *id != household.id) invalid("household id");
    readPets(db, household);
    readRelationships(db, household);
    readMemories(db, household);
    // Bounding needs the rows in place and comes before the check, so the check sees the household
    // as the caller will get it.
    brain::group::boundRestored(household);
    brain::opps::boundRestoredOpp(household);
    brain::travel::boundRestoredFarewell(household);
    SQLite::Statement coats(db, sql::kSelectCoats);
    while (coats.executeStep()) household.collection.insert(Row(coats).text("coat_id"));
    checkHousehold(household);
    return household;
}

} // namespace

std::optional<brain::Household> readHouseholdRows(SQLite::Database& db) {
    std::vector<std::pair<std::string, std::string>> rows;
    SQLite::Statement select(db, sql::kSelectHouseholds);
    while (select.executeStep()) {
        const SQLite::Column id = select.getColumn(0);
        const SQLite::Column state = select.getColumn(1);
        rows.emplace_back(id.getString(), state.getString());
        // Both columns must hold a value; a NULL would otherwise pass as an empty string.
        if (id.isNull() || state.isNull()) invalid("household data");
    }
    if (rows.empty()) {
        // No household row is normal only when these tables are empty too. Leftover pets,
        // relationships, memories or episodes mean the household was lost, which must not look
        // like a new database. Coats are not counted.
        for (const char* query : {sql::kCountPets, sql::kCountRelationships, sql::kCountMemories, sql::kCountEpisodes}) {
            if (count(db, query) > 0) invalid("missing household");
        }
        return std::nullopt;
    }
    if (rows.size() > 1) invalid("household count");
    // From here on the caller sees only PersistenceError: specific reasons pass unchanged and the
    // rest, SQLite errors included, become invalid household data. The query above stays outside,
    // so its SQLite exception gets through as it is.
    try {
        return readRows(db, rows.front().first, rows.front().second);
    } catch (const PersistenceError&) {
        throw;
    } catch (const JsonFailure& failure) {
        // The user hears only that the household does not read; the log says where.
        core::log(core::LogLevel::warning, "household", "The household does not read: " + failure.error.describe());
        invalid("household data");
    } catch (...) {
        invalid("household data");
    }
}

void checkHousehold(const brain::Household& household) {
    // Filled first, because relationships and memories are tested against these ids.
    std::unordered_set<core::Uuid> pets;
    for (const brain::Pet& pet : household.zida) {
        // insert reports false for an id already present, so two pets with one id are refused.
        if (!pets.insert(pet.id).second) invalid("household state");
    }
    // Pets on vacation leave room for others, as when the household takes a pet in.
    if (household.countedZida().size() > static_cast<std::size_t>(brain::Household::petLimit) ||
        household.day < 1) {
        invalid("household state");
    }
    for (const brain::Pet& pet : household.zida) {
        // Both ends are allowed: trust 0 and 10 pass, 10.5 fails. NaN and infinity fail as well.
        const bool trusted = std::isfinite(pet.trust) && pet.trust >= 0 && pet.trust <= 10;
        const bool rested = std::isfinite(pet.energy) && pet.energy >= 0 && pet.energy <= 100;
        if (!trusted || !rested) invalid("pet state");
    }
    for (const brain::Relationship& r : household.relationships) {
        // A relationship joins two different pets of this household. Affinity and base have no
        // range here, only the demand to be finite.
        if (!pets.contains(r.from) || !pets.contains(r.to) || r.from == r.to || !std::isfinite(r.affinity) ||
            !std::isfinite(r.base)) {
            invalid("relationship state");
        }
    }
    for (const brain::Memory& m : household.memories) {
        // Only the owner has to be a present pet; the actors are not looked up.
        if (!pets.contains(m.owner) || !std::isfinite(m.salience)) invalid("memory state");
    }
}

} // namespace kobble::persistence::detail
