/*
 * Saves the household by writing only the difference from the last successful save. A save
 * compares with the remembered household, validates, builds the new rows, plans the changes, runs
 * them in one write and then remembers the result. A generation number, guarded with the
 * remembered state by one lock, shows when the tables were emptied or replaced in between. Loading
 * does not fill the remembered state, so the first save after a start rewrites everything.
 */
#include "persistence/household/HouseholdSave.hpp"

#include "brain/household/Household.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Json.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/household/HouseholdReader.hpp"
#include "persistence/household/HouseholdSql.hpp"
#include "persistence/household/SavedHousehold.hpp"

#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace kobble::persistence {
namespace {

using detail::orThrow;
using detail::run;

// Throws on a value that cannot be encoded, which ends the write it is called from.
template <class T>
std::string json(const T& value) {
    return orThrow(core::encodeText(value));
}

template <class Item, class Key, class Set>
void forEachChanged(const std::vector<Item>& items, const Set& changed, Key key, auto&& write) {
    // Walks the items, not the set, so new rows are inserted in the household's order. Reading
    // relationships by rowid, and breaking ties between memories by it, relies on that.
    if (changed.empty()) return;
    for (const Item& item : items) {
        if (changed.contains(key(item))) write(item);
    }
}

// Runs the plan's statements inside the caller's write transaction.
void writePlan(SQLite::Database& db, const SavedHousehold::Plan& plan, const brain::Household& household,
               const SavedHousehold::Row& row, core::Date now) {
    // A full plan lists every pet, relationship and memory as changed, so the steps below refill
    // what is deleted here. The household's own row stays, which keeps its first created value,
    // and so do the collected coats.
    if (plan.full) {
        SQLite::Statement others(db, sql::kDeleteOtherHouseholds);
        run(others, household.id);
        db.exec(sql::kDeleteAllPets);
        db.exec(sql::kDeleteAllRelationships);
        db.exec(sql::kDeleteAllMemories);
    }
    if (plan.household) {
        SQLite::Statement upsert(db, sql::kUpsertHousehold);
        run(upsert, row.id, household.created, row.day, row.chaos, row.rep, row.brb, row.state);
    }

    if (!plan.removedZida.empty()) {
        SQLite::Statement remove(db, sql::kDeletePet);
        for (const core::Uuid& id : plan.removedZida)
            run(remove, id);
    }
    if (!plan.changedZida.empty()) {
        SQLite::Statement upsert(db, sql::kUpsertPet);
        // Loops by index because the index is stored as the pet's position, which gives the order
        // on loading.
        for (std::size_t i = 0; i < household.zida.size(); ++i) {
            const brain::Pet& p = household.zida[i];
            if (!plan.changedZida.contains(p.id)) continue;
            // Arguments follow the column order of kUpsertPet. json(p) is the complete pet that
            // the reader decodes; the other columns repeat parts of it.
            run(upsert, p.id, p.name, std::string(core::enumId(p.kind)), p.coat, json(p.traits),
                json(p.learned), json(p.likes), json(p.dislikes), p.trust, p.energy, json(p.status),
                p.joinedDay, json(p.outfit), json(p.counters), json(p), static_cast<std::int64_t>(i));
        }
    }

    if (!plan.removedRelationships.empty()) {
        SQLite::Statement remove(db, sql::kDeleteRelationship);
        for (const auto& pair : plan.removedRelationships)
            run(remove, pair.from, pair.to);
    }
    if (!plan.changedRelationships.empty()) {
        SQLite::Statement upsert(db, sql::kUpsertRelationship);
        // A relationship is keyed by both ids in order, so each direction is a row of its own.
        forEachChanged(
            household.relationships, plan.changedRelationships,
            [](const brain::Relationship& r) {
                return SavedHousehold::Pair{r.from, r.to};
            },
            [&](const brain::Relationship& r) {
                run(upsert, r.from, r.to, r.affinity, r.base, r.topic, r.since, r.crush);
            });
    }

    if (!plan.removedMemories.empty()) {
        SQLite::Statement remove(db, sql::kDeleteMemory);
        for (const core::Uuid& id : plan.removedMemories)
            run(remove, id);
    }
    if (!plan.changedMemories.empty()) {
        SQLite::Statement upsert(db, sql::kUpsertMemory);
        forEachChanged(
            household.memories, plan.changedMemories, [](const brain::Memory& m) { return m.id; },
            [&](const brain::Memory& m) {
                run(upsert, m.id, m.owner, m.day, m.at, std::string(core::enumId(m.kind)), json(m.actors),
                    m.templateText, json(m.params), m.salience, m.isGrudge, m.resolved);
            });
    }

    if (!plan.newCoats.empty()) {
        SQLite::Statement insert(db, sql::kInsertCoat);
        for (const std::string& coat : plan.newCoats)
            run(insert, coat, now);
    }
}

} // namespace

Result<void> HouseholdSave::save(const brain::Household& household, brain::Rep rep) {
    LastSave last;
    std::uint64_t generation = 0;
    {
        // Takes a consistent copy and lets go of the lock. The shared pointers keep the old rows
        // alive even if a new generation clears saved_ meanwhile.
        std::lock_guard lock(savedLock_);
        last = saved_;
        generation = generation_;
    }
    // Most saves come from the one-second loop with nothing changed.
    if (last.household && last.rep == rep && *last.household == household) return {};

    // A household that would not load again is never written over the last good one.
    if (auto valid = validate(household); !valid) return valid;
    // Encoding the state can fail; that is reported before any write begins.
    auto row = SavedHousehold::rowOf(household, rep);
    if (!row) return std::unexpected(StoreError(std::move(row.error())));
    auto next = std::make_shared<const SavedHousehold>(SavedHousehold::of(household, *row));

    // With nothing remembered the old rows are null and the plan is full.
    SavedHousehold::Plan plan = SavedHousehold::Plan::make(last.rows.get(), *next);
    auto source = std::make_shared<const brain::Household>(household);
    // An empty plan skips the write but is still remembered below, so the next equal save ends at
    // the quick comparison.
    if (!plan.isEmpty()) {
        auto written = detail::guarded(detail::kSavedRecords, [&] {
            writer_.write([&](SQLite::Database& db) {
                {
                    // An erase or import since the plan was made emptied the tables under it.
                    std::lock_guard lock(savedLock_);
                    // Tested inside the write, because startNewGeneration is called inside a write
                    // too. Say the plan was made in generation 4 and an import has made it 5: the
                    // plan becomes a full one and the local number becomes 5, so the result can be
                    // remembered afterwards.
                    if (generation_ != generation) {
                        plan = SavedHousehold::Plan::make(nullptr, *next);
                        generation = generation_;
                    }
                }
                writePlan(db, plan, household, *row, now_());
            });
        });
        // saved_ is left as it was, so the next save plans from the last successful one again.
        if (!written) return written;
    }

    std::lock_guard lock(savedLock_);
    // If the tables were replaced after this write, the numbers differ and these rows no longer
    // describe them. Nothing is remembered then, and the next save is full.
    if (generation_ == generation) saved_ = LastSave{std::move(next), std::move(source), rep};
    return {};
}

Result<std::optional<brain::Household>> HouseholdSave::load() {
    // Leaves saved_ untouched.
    return detail::guarded(detail::kSavedRecords, [&] {
        return writer_.read([](SQLite::Database& db) { return detail::readHouseholdRows(db); });
    });
}

Result<std::optional<brain::Household>> HouseholdSave::read(SQLite::Database& db) {
    // Does not go through writer_, since the caller is already inside a transaction.
    return detail::guarded(detail::kSavedRecords, [&] { return detail::readHouseholdRows(db); });
}

Result<void> HouseholdSave::validate(const brain::Household& household) {
    return detail::guarded(detail::kSavedRecords, [&] { detail::checkHousehold(household); });
}

void HouseholdSave::startNewGeneration() {
    // Clearing and counting up happen under one lock, so a save never sees the new number with the
    // old rows.
    std::lock_guard lock(savedLock_);
    saved_ = {};
    ++generation_;
}

} // namespace kobble::persistence
