/*
 * Turns the user's petting, treats, lifting and throwing into changes to the household and a list
 * of events for the caller. Petting and treats share one path: mark the interaction, check sides,
 * try to comfort a simmer, raise trust, count and log, choose an effect and a line, then check
 * jealousy and bring the mood up to date. Counters are read for the gain before they are raised,
 * and the simmer's outcome steers gain, effect and line alike.
 */
#include "brain/mind/Brain.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/social/MoveOut.hpp"
#include "brain/mind/social/Sides.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

constexpr double coldShoulderTrust = 5;     // below this a grudge can turn the pet away
constexpr int coldShoulderGrudgeDays = 7;   // grudges at most this many pet days old
constexpr double coldShoulderPause = 600;   // seconds before the next cold shoulder
constexpr double recentWindow = 60;         // seconds a petting counts as recent
constexpr int petsForALot = 3;              // recent pets (this one included) that are "a lot"
constexpr int pettedALotCount = 10;         // the pet of the day that writes the memory
constexpr double simmeringShare = 0.3;      // share of a gain a still-simmering pet feels
constexpr int boxTreatsPerDay = 2;
constexpr double throwPenaltyFloor = -0.6;
constexpr double throwPenaltyStep = -0.2;
constexpr int firstPenalisedThrow = 3;

bool isHomeOutOrVacation(const Pet& pet) {
    // Works by exclusion, so a status added later lets petting through unless it is named here.
    return !pet.status.is<PetStatus::InBox>() && !pet.status.is<PetStatus::Visiting>();
}

// The stage effect of a petting or treat: the pet's own when all is well, else the simmer's.
StageEffect effectFor(std::optional<simmers::Comfort> outcome, bool apart, StageEffect usual) {
    // An empty outcome also compares unequal, so it gets the usual effect just as a cooled simmer
    // does.
    if (outcome != simmers::Comfort::stillSimmering) return usual;
    return apart ? StageEffect::sparkle : StageEffect::steam;
}

} // namespace

// The index has to be valid, as it is not checked here; callers take it from household.index().
// The pet handled last becomes the resident pet.
void Brain::markInteraction(std::size_t index) {
    Pet& pet = household.zida[index];
    pet.counters.interacted = true;
    pet.ignoredDays = 0;
    household.residentPetID = pet.id;
}

BrainEvents Brain::pet(const core::Uuid& petID, bool bypassColdShoulder) {
    const auto index = household.index(petID);
    if (!index || !isHomeOutOrVacation(household.zida[*index])) return {};
    const core::Date at = now();
    BrainEvents events;
    // Read before endTimeOut() runs, because the answer is needed again below as one of the
    // reasons passed to comfort().
    const bool endedTimeOut = isOnStool(petID);
    if (endedTimeOut) append(events, justice::endTimeOut(*this, TimeOutEnd::petted, petID, std::nullopt));
    markInteraction(*index);
    append(events, sides::checkSiding(*this, petID));

    const bool comfortPet = comfortpet::is(household, petID);
    {
        const Pet& pet = household.zida[*index];
        const bool mayTurnAway = !pet.coldShoulderUntil || *pet.coldShoulderUntil < at;
        // Turning away needs low trust, a recent grudge and no pause still running; a comfort pet
        // or a bypass skips it. The return comes after markInteraction() and checkSiding() but
        // before the gain, count and log entry, so a refused petting still resets the ignored days
        // yet earns nothing.
        if (!bypassColdShoulder && !comfortPet && pet.trust < coldShoulderTrust && mayTurnAway) {
            const Memory* latest = nullptr;
            const auto grudges = userGrudges(petID);
            for (const Memory& grudge : grudges) {
                if (household.day - grudge.day > coldShoulderGrudgeDays) continue;
                if (latest == nullptr || grudge.at > latest->at) latest = &grudge;
            }
            if (latest != nullptr) {
                // The first actor besides the pet is taken as the other party; a grudge that names
                // nobody else leaves the parameter out.
                const auto other = std::ranges::find_if(latest->actors, [&](const core::Uuid& a) { return a != petID; });
                const std::optional<core::Uuid> otherID =
                    other == latest->actors.end() ? std::nullopt : std::optional{*other};
                // The test above is strict: after a refusal at second 0, a petting at second 600
                // is still let through and one at 601 can be refused again.
                household.zida[*index].coldShoulderUntil = at.adding(coldShoulderPause);
                events.push_back(BrainEvent::emote(petID, Mood::angry));
                std::map<std::string, std::string> params;
                if (otherID) params["other"] = Memory::petParam(*otherID);
                events.push_back(BrainEvent::speak(petID, "petted.cold", std::move(params)));
                events.push_back(event::MemoryMoment{MemoryMoment{moment::ColdShoulder{petID, otherID}}});
                return events;
            }
        }
    }

    const bool apart = simmers::isApart(*this, petID);
    const bool calms = traits->flag(household.zida[*index], &content::TraitDefinition::pettingCalms);
    const auto outcome = simmers::comfort(*this, petID, endedTimeOut || comfortPet || calms);
    const bool simmering = outcome == simmers::Comfort::stillSimmering;

    // The counter does not include this petting yet, so the first five earn 0.3 times the trait
    // multiplier and the sixth onward 0.05. A pet that still simmers feels 0.3 of that: 0.09 for
    // an early one at multiplier 1.
    const double gain = household.zida[*index].counters.zida > 4
                            ? 0.05
                            : 0.3 * traits->multiplier(household.zida[*index], &content::TraitDefinition::trustGainPet);
    if (auto e = changeTrust(petID, simmering ? gain * simmeringShare : gain, true)) events.push_back(std::move(*e));

    Pet& pet = household.zida[*index];
    pet.counters.zida += 1;
    // Old times go first and this petting is added after, so the size includes it and the third
    // within a minute can give petted.alot. A time exactly 60 seconds old is dropped.
    std::erase_if(pet.counters.recentZida, [&](core::Date t) { return !(at.since(t) < recentWindow); });
    pet.counters.recentZida.push_back(at);
    if (!simmering) pet.lastPositiveAt = at;
    household.log.push_back(InteractionRecord{household.day, InteractionRecord::Kind::pet, petID, std::nullopt});
    events.push_back(BrainEvent::effect(petID, effectFor(outcome, apart, StageEffect::hearts)));

    // The order ranks the lines: a comfort pet's own comes before those of a simmer, and
    // petted.calm is reached only with neither in play and a mood that sorts after happy in the
    // enum.
    std::string key;
    if (comfortPet)
        key = comfortpet::key("pat", pet);
    else if (outcome == simmers::Comfort::cooled)
        key = "petted.thaw";
    else if (simmering)
        key = apart ? "space.brush" : "petted.shrug";
    else if (calms && pet.mood > Mood::happy)
        key = "petted.calm";
    else
        key = pet.counters.recentZida.size() < petsForALot ? "petted" : "petted.alot";
    events.push_back(BrainEvent::speak(petID, std::move(key)));

    // Equality writes the memory at the tenth petting and not again at the eleventh. One of the
    // texts says 10 outright, so it has to change with the constant.
    if (pet.counters.zida == pettedALotCount)
        rememberInto(events, petID, MemoryKind::pettedALot, {petID},
                     comfortPet ? "So many pats today. I'm basically a warm pillow." : "You petted it 10 times in one day.",
                     {}, 0.3);
    append(events, sides::checkJealousy(*this, petID));
    append(events, outcome ? simmers::changed(*this, petID) : moods::refresh(*this, petID));
    return events;
}

// Has no cold shoulder and does not itself end a time-out. A boxed pet is passed on to boxTreat(),
// and a visiting one gets nothing.
BrainEvents Brain::treat(const core::Uuid& petID) {
    const auto index = household.index(petID);
    if (!index) return {};
    if (household.zida[*index].status.is<PetStatus::InBox>()) return boxTreat(petID);
    if (household.zida[*index].status.is<PetStatus::Visiting>()) return {};
    const core::Date at = now();
    markInteraction(*index);
    BrainEvents events = sides::checkSiding(*this, petID);
    const bool apart = simmers::isApart(*this, petID);
    const double treatGain = traits->multiplier(household.zida[*index], &content::TraitDefinition::treatGain);
    const auto outcome = simmers::comfort(*this, petID, treatGain > 1 || comfortpet::is(household, petID));
    const bool simmering = outcome == simmers::Comfort::stillSimmering;
    const int before = household.zida[*index].counters.treats;
    // The count leaves out this treat, so the first two earn 0.5 times the trait's gain and later
    // ones 0.1; treat.more starts at the same third treat.
    const double gain = before > 1 ? 0.1 : 0.5 * treatGain;
    if (auto e = changeTrust(petID, simmering ? gain * simmeringShare : gain, true)) events.push_back(std::move(*e));

    Pet& pet = household.zida[*index];
    pet.counters.treats += 1;
    if (!simmering) pet.lastPositiveAt = at;
    household.log.push_back(InteractionRecord{household.day, InteractionRecord::Kind::treat, petID, std::nullopt});
    events.push_back(BrainEvent::effect(petID, effectFor(outcome, apart, StageEffect::heart)));
    std::string key;
    if (outcome == simmers::Comfort::cooled)
        key = "treat.thaw";
    else if (simmering)
        key = apart ? "space.brush" : "treat.shrug";
    else
        key = before >= 2 ? "treat.more" : "treat";
    events.push_back(BrainEvent::speak(petID, std::move(key)));
    append(events, sides::checkJealousy(*this, petID));
    append(events, outcome ? simmers::changed(*this, petID) : moods::refresh(*this, petID));
    return events;
}

BrainEvents Brain::boxTreat(const core::Uuid& petID) {
    Pet* pet = findPet(petID);
    if (pet == nullptr || !pet->status.is<PetStatus::InBox>()) return {};
    // With two box treats already counted, a third gets a line but changes neither trust nor the
    // counter.
    if (pet->counters.boxTreats >= boxTreatsPerDay) return {BrainEvent::speak(petID, "box.inside")};
    pet->counters.boxTreats += 1;
    BrainEvents events;
    if (auto e = changeTrust(petID, 0.5, false)) events.push_back(std::move(*e));
    events.push_back(BrainEvent::speak(petID, "box.treat"));
    // Comes after the trust gain, so the check runs on the state this treat has left.
    append(events, moveout::checkBoxReturn(*this));
    return events;
}

// Runs a full treat() for each present pet that is out but drops the spoken lines, so that the
// first of them answers for the group. With nobody out the result is empty.
BrainEvents Brain::treatsForAll() {
    BrainEvents events;
    std::optional<core::Uuid> firstOut;
    for (const Pet& pet : household.presentZida()) {
        if (!pet.status.is<PetStatus::Out>()) continue;
        if (!firstOut) firstOut = pet.id;
        for (BrainEvent& e : treat(pet.id))
            if (!e.is<event::Speak>()) events.push_back(std::move(e));
    }
    if (firstOut) events.push_back(BrainEvent::speak(*firstOut, "treats.all"));
    return events;
}

BrainEvents Brain::pickUp(const core::Uuid& petID) {
    const auto index = household.index(petID);
    if (!index) return {};
    markInteraction(*index);
    // Looked up before a time-out is ended, so the line tells how the pet felt when it was lifted.
    const auto running = simmers::running(*this, petID);
    const bool cross = running && running->phase(now()) == Simmer::Phase::hot;
    BrainEvents events;
    if (isOnStool(petID)) append(events, justice::endTimeOut(*this, TimeOutEnd::petted, petID, std::nullopt));
    const Pet& pet = household.zida[*index];
    events.push_back(BrainEvent::speak(petID, cross                       ? "picked.up.cross"
                                              : pet.dislikesBeingPickedUp() ? "picked.up.dislike"
                                                                            : "picked.up"));
    return events;
}

BrainEvents Brain::thrown(const core::Uuid& petID) {
    const auto index = household.index(petID);
    if (!index) return {};
    household.zida[*index].counters.throwCount += 1;
    household.log.push_back(InteractionRecord{household.day, InteractionRecord::Kind::throw_, petID, std::nullopt});
    Pet& pet = household.zida[*index];
    if (!(pet.dislikesBeingPickedUp() && pet.counters.throwCount >= firstPenalisedThrow &&
          pet.counters.throwPenalty > throwPenaltyFloor))
        return {BrainEvent::speak(petID, "landed")};
    // Both values are negative, so the maximum is the smaller loss. From a penalty of 0, throws
    // three, four and five cost 0.2 each and reach the floor of -0.6; the sixth just gets the
    // plain landed line.
    const double delta = std::max(throwPenaltyFloor - pet.counters.throwPenalty, throwPenaltyStep);
    pet.counters.throwPenalty += delta;
    pet.affronts.push_back(Affront{AffrontKind::thrown, now()});
    const bool remembers = pet.counters.throwCount == firstPenalisedThrow;
    BrainEvents events;
    if (auto e = changeTrust(petID, delta, true)) events.push_back(std::move(*e));
    if (remembers) rememberInto(events, petID, MemoryKind::thrown, {petID}, "You kept throwing it around.", {}, 0.5);
    events.push_back(BrainEvent::speak(petID, "landed.dislike"));
    return events;
}

} // namespace kobble::brain
