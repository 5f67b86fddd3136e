/*
 * Moves the household along with the clock. tick first catches up on pet days that have gone by,
 * then settles whatever has run out of time, such as a stale fight or an old stray. The catch-up
 * steps household.day forward one day at a time and runs the nightly pass for each, which writes
 * diaries, ages affronts, relationships and memories, and trims old records. socialTick is a
 * separate entry point for the pets' own initiatives. They all work on the shared household and
 * hand back the events they caused, in order.
 */
#include "brain/mind/Brain.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/belongings/Wardrobe.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/days/Activity.hpp"
#include "brain/mind/days/Diaries.hpp"
#include "brain/mind/days/Feuds.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/social/MoveOut.hpp"
#include "brain/mind/story/Fights.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/time/PetDay.hpp"
#include "brain/travel/Travel.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::brain {

namespace {

constexpr double nightlyEnergy = 40;
// Three days of 86400 seconds.
constexpr double affrontLife = 259200; // seconds an affront is remembered
constexpr int ignoredDaysForAffront = 3;
constexpr double ignoredTrust = -0.3;
constexpr double baseStep = 0.03;
constexpr double driftRate = 0.05;
constexpr double crushEnds = 20;
constexpr double crushCanStart = 50;
constexpr double crushOdds = 0.03;
constexpr double fadePerDay = 0.03;
constexpr int forgetAfterDays = 60;
constexpr int logDays = 14;
constexpr int activityDays = 21;
constexpr int cliffhangerDays = 3;

// The pet day a stream key is for: the decimal number after its last "#", if any.
std::optional<int> streamDay(std::string_view key) {
    const auto hash = key.rfind('#');
    if (hash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = key.substr(hash + 1);
    int day = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), day);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return day;
}

// An open grudge holds its salience while its owner's grudgeDecay multiplier is exactly 0. Once
// the grudge is resolved, or its owner is no longer in the household, it fades like other
// memories.
bool fades(const Memory& memory, const Household& household, const TraitBook& traits) {
    if (neverDecays(memory.kind) || memory.templateText.find("Did not forget") != std::string::npos) return false;
    if (memory.isGrudge && !memory.resolved) {
        const Pet* owner = household.pet(memory.owner);
        if (owner != nullptr && traits.multiplier(*owner, &content::TraitDefinition::grudgeDecay) == 0) return false;
    }
    return true;
}

} // namespace

BrainEvents Brain::tick() {
    BrainEvents events;
    // The day catch-up comes first because later steps, such as the stray check, compare against
    // household.day.
    if (const int today = currentDay(); household.day < today) append(events, dayTick(today));

    if (household.fight && now().since(household.fight->startedAt) > fightSettleSeconds) {
        const ActiveFight& fight = *household.fight;
        SurpriseInstance surprise;
        if (const auto found = activeSurprises.find(fight.id); found != activeSurprises.end()) {
            // Moved out before the erase, which destroys the map entry.
            surprise = std::move(found->second);
            activeSurprises.erase(found);
        } else {
            // The running scene is not saved: after a restart the stored fight would never end
            // and would block every later one, so it is settled by chance from what was stored.
            surprise = SurpriseInstance{.id = fight.id, .type = "fight", .roles = {{"a", fight.a}, {"b", fight.b}},
                                        .startedAt = fight.startedAt};
        }
        // Passing no outcome leaves the result open for resolve to settle.
        append(events, fights::resolve(*this, surprise, std::nullopt));
    }
    append(events, surprises::expire(*this));
    append(events, moveout::checkBoxReturn(*this));
    append(events, belongings::returnLoansOfAwayZida(*this));
    append(events, justice::tickCases(*this));
    chaos.settle(now());
    append(events, syncChaos());
    append(events, travel::expireStaleTrips(*this));
    append(events, travel::endDueVacations(*this));
    // A stray lasts for the pet day it is stamped with; the first tick on a later day drops it.
    if (household.stray && household.stray->day < household.day) household.stray.reset();
    append(events, simmers::cooledOff(*this));
    // A mood changes in place; no pet comes or goes meanwhile.
    for (const Pet& pet : household.zida) append(events, moods::refresh(*this, pet.id));
    return events;
}

// Going from day 10 to 13 runs three full nightly passes, for 11, 12 and 13, each followed by its
// own DayTick event. When the day is already reached the loop does nothing.
BrainEvents Brain::dayTick(int to) {
    BrainEvents events;
    while (household.day < to) {
        std::optional<DayActivity> ending;
        // Looked up before the day advances, and copied because runDayTick erases from
        // household.activity, which would leave a pointer into it dangling.
        if (const DayActivity* record = household.activityFor(household.day)) ending = *record;
        household.day += 1;
        household.lastDayTick = household.day;
        append(events, runDayTick(ending));
        events.push_back(event::DayTick{household.day});
    }
    // Streams of today and yesterday stay: on day 13 a key ending in "#12" is kept and "#11" goes.
    // Keys without a readable day are dropped as well.
    std::erase_if(household.rngStates, [&](const auto& entry) {
        const auto day = streamDay(entry.first);
        return !day || *day < household.day - 1;
    });
    return events;
}

// Expects household.day to be the new day already, with yesterday holding the record of the day
// that just ended. No record counts as the user not coming by.
BrainEvents Brain::runDayTick(const std::optional<DayActivity>& yesterday) {
    const int day = household.day;
    const bool userCameBy = yesterday && yesterday->showedUp();
    const core::Date at = now();
    // Written before anything below fades or removes memories, since a page picks its lines by
    // their salience.
    writeDiaries(household, day - 1, userCameBy);
    phones::tidyRumors(*this);
    BrainEvents events = group::tidyCrews(*this);
    append(events, group::tidyTruces(*this));
    append(events, belongings::tidyBelongings(*this));
    append(events, justice::tidyCases(*this));
    append(events, phones::tidyPhones(*this));
    append(events, travel::tidyTrips(*this));
    justice::tidyRecords(*this);
    opps::petitionDayTick(*this);
    travel::tidyFarewells(*this);

    for (Pet& pet : household.zida) {
        // Pets in the box or visiting skip the night: they gain no energy, and their ignoredDays
        // stands still until they are back.
        if (pet.status.is<PetStatus::InBox>() || pet.status.is<PetStatus::Visiting>()) {
            pet.counters = DailyCounters{};
            continue;
        }
        // Only days when the user came by without touching the pet add up. A day the user was away
        // leaves the count as it is.
        if (pet.counters.interacted)
            pet.ignoredDays = 0;
        else if (userCameBy)
            pet.ignoredDays += 1;
        // Cleared only after interacted has been read above.
        pet.counters = DailyCounters{};
        pet.energy = std::min(100.0, pet.energy + nightlyEnergy);
        std::erase_if(pet.affronts, [&](const Affront& a) { return at.since(a.at) > affrontLife; });
        // The third ignored day in a row brings an affront alone; from the fourth on trust drops
        // as well, by 0.3 times the pet's ignoredDecay multiplier. The comfort pet is exempt from
        // both.
        if (userCameBy && pet.ignoredDays >= ignoredDaysForAffront && household.comfortPetID != pet.id) {
            const core::Uuid id = pet.id;
            if (pet.ignoredDays > ignoredDaysForAffront)
                if (auto e = changeTrust(id, ignoredTrust * traits->multiplier(pet, &content::TraitDefinition::ignoredDecay),
                                         true))
                    events.push_back(std::move(*e));
            pet.affronts.push_back(Affront{AffrontKind::ignored, at});
        }
    }

    // The base first moves toward the affinity, then the affinity drifts toward the new base. With
    // base 0, affinity 50, volatility 1 and a drift multiplier of 1, the base becomes 1.5 and the
    // affinity 50 - 48.5 * 0.05 = 47.575. Without an instinct between the two the base stays put.
    for (Relationship& r : household.relationships) {
        const Pet* from = household.pet(r.from);
        const Pet* to = household.pet(r.to);
        if (from != nullptr && to != nullptr)
            if (const auto relation = instinct(*from, *to))
                r.base = std::clamp(r.base + (r.affinity - r.base) * std::clamp(baseStep * relation->volatility, 0.0, 1.0),
                                    -100.0, 100.0);
        // A large drift setting may reach the target but never carry past it.
        const double rate =
            std::clamp(from != nullptr ? driftRate * traits->multiplier(*from, &content::TraitDefinition::affinityDrift)
                                       : driftRate,
                       0.0, 1.0);
        // Taken before the drift, so since moves only when the drift carries the affinity into
        // another label.
        const RelationshipLabel before = brain::label(r.affinity);
        r.affinity += (r.base - r.affinity) * rate;
        if (brain::label(r.affinity) != before) r.since = day;
        // The gap between the two limits keeps a crush from flickering: at affinity 30 an existing
        // one lasts but a new one cannot start. The roll comes last in the condition, so only
        // pairs at 50 or more without a crush draw.
        if (r.crush && r.affinity < crushEnds) {
            r.crush = false;
            events.push_back(event::CrushEnded{r.from, r.to});
        } else if (!r.crush && r.affinity >= crushCanStart &&
                   roll("crush", [](core::PCG32& g) { return g.unit(); }) < crushOdds) {
            r.crush = true;
            events.push_back(event::CrushStarted{r.from, r.to});
        }
    }

    // Runs after the drift, so feuds are judged by tonight's affinities.
    append(events, feuds::coolOff(*this));
    household.grievances.reset();
    // At 0.03 a night, a salience of 0.4 reaches zero on the fourteenth night.
    for (Memory& memory : household.memories)
        if (fades(memory, household, *traits)) memory.salience = std::max(0.0, memory.salience - fadePerDay);
    // Being faded is not enough: the memory must also be more than 60 days old, so recent ones can
    // still be looked up at zero salience.
    std::erase_if(household.memories, [&](const Memory& m) {
        return m.salience <= 0 && !neverDecays(m.kind) && day - m.day > forgetAfterDays;
    });
    // On day 100 the records of day 86 stay and those of day 85 go.
    std::erase_if(household.log, [&](const InteractionRecord& r) { return r.day < day - logDays; });
    // Must keep at least the fortnight that evaluateLearnedTraits looks back on below.
    std::erase_if(household.activity, [&](const DayActivity& a) { return a.day < day - activityDays; });
    if (household.cliffhanger && day - household.cliffhanger->day > cliffhangerDays) household.cliffhanger.reset();
    belongings::morningOutfits(*this);
    append(events, activity::evaluateLearnedTraits(*this));
    return events;
}

BrainEvents Brain::socialTick() {
    // While the context is unavailable or blocked nothing is attempted, not even the move-out
    // check.
    if (!context.available || context.blocked) return {};
    BrainEvents events = moveout::checkMoveOut(*this);
    append(events, phones::phoneTick(*this));
    append(events, travel::tripTick(*this));
    append(events, travel::guestTick(*this));
    append(events, opps::petitionTick(*this));
    return events;
}

} // namespace kobble::brain
