// Sentences served on the stool, at the desk or in the box: starting them with the accused's
// backers beside it, ending them in one of six ways, friends who cheer or welcome a pet back, and
// the upkeep of hearings and stale cases.
#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"

#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace kobble::brain::justice {

namespace {

// Added for each stool sentence that starts, so companions raise it too: an accused with two
// seated backers brings 1.2 in all.
constexpr double stoolChaos = 0.4;
// Both caps are in minutes and limit the sulk, not the sentence: a service of 30 minutes would
// leave 20 minutes of sulking.
constexpr int stoolSulkCap = 10;
constexpr int longSulkCap = 20;
constexpr double companionMenace = 0.6;
// A bond of exactly -10 still passes, and pets without a bond count as 0.
constexpr double welcomeAffinityFloor = -10;
constexpr double cheerAffinity = 25;
constexpr double cheerFrom = 0.4;
// Both chances apply to one tickCases call, not to a whole sentence, so they depend on how often
// that runs: at 0.01, a hundred calls give about 63 percent.
constexpr double stoolCheerChance = 0.01;
constexpr double serviceCheerChance = 0.002;
constexpr double hearingGrace = 180; // seconds a hearing may outlive its scene
constexpr double makeUpWarmth = 3;

std::string_view linePrefix(SentenceKind kind) {
    switch (kind) {
    case SentenceKind::stool: return "timeout";
    case SentenceKind::service: return "service";
    case SentenceKind::grounded: return "grounded";
    }
    // Reached only when kind holds a value outside the enumerators.
    return "timeout";
}

// Builds the key of a spoken line: service with ".over" gives "service.over".
std::string lineKey(SentenceKind kind, const char* suffix) { return std::string(linePrefix(kind)) + suffix; }

// Service and grounded count as long. They pass canServe instead of canSit, add no chaos, and can
// earn a record change and a welcome.
bool isLong(SentenceKind kind) { return kind != SentenceKind::stool; }

// A pet on the desktop, no stray, not serving a sentence of its own.
bool aroundAndFree(const Brain& brain, const Pet& pet, const core::Uuid& sitter) {
    // The id test matters because endTimeOut removes the sentence before it looks for a welcomer,
    // so the released pet could otherwise be picked to welcome itself.
    return pet.id != sitter && pet.status.is<PetStatus::Out>() && !pet.isStray && !brain.isOnStool(pet.id);
}

// Credit for a long sentence served to its end; endTimeOut calls this for no other ending. A stool
// sentence returns empty here and leaves record, court entry and memory alone.
BrainEvents seenThrough(Brain& brain, const TimeOut& timeOut) {
    if (!isLong(timeOut.kind)) return {};
    const bool service = timeOut.kind == SentenceKind::service;
    adjustRecord(brain, timeOut.pet, 0, service ? 1.5 : 0.8, 0);
    finishCourtEntry(brain, timeOut.caseID, timeOut.pet);
    BrainEvents events;
    steps::remember(brain, events, timeOut.pet, MemoryKind::caseFile, {timeOut.pet},
                    service ? "Tidied the desk after court. Felt better for it."
                            : "Had a quiet time at home in my box. Felt better for it.",
                    {}, 0.3);
    return events;
}

// Picks the free pet that likes the returning one most, judged by the friend's own feeling and not
// the reverse. On a tie the earlier pet in the household stays.
std::optional<core::Uuid> friendToWelcome(const Brain& brain, const TimeOut& timeOut) {
    std::optional<core::Uuid> best;
    double bestAffinity = 0;
    for (const Pet& pet : brain.household.zida) {
        if (!aroundAndFree(brain, pet, timeOut.pet) || simmers::isApart(brain, pet.id)) continue;
        const Relationship* bond = brain.household.relationship(pet.id, timeOut.pet);
        if (bond != nullptr && bond->affinity < welcomeAffinityFloor) continue;
        const double affinity = bond != nullptr ? bond->affinity : 0;
        // Without the test for an empty best, a lone candidate at -4 would lose to the starting 0
        // and nobody would come.
        if (!best || affinity > bestAffinity) {
            best = pet.id;
            bestAffinity = affinity;
        }
    }
    return best;
}

BrainEvents welcomeBack(Brain& brain, const core::Uuid& pet, const core::Uuid& friendID) {
    const auto params = steps::pairParams(pet, friendID);
    BrainEvents events{BrainEvent::speak(friendID, "court.welcome", params), BrainEvent::speak(pet, "court.thanks", params)};
    // The returning pet warms by 2, its friend by only 1, as affinity is changed for each
    // direction separately.
    steps::append(events, brain.changeAffinity(pet, friendID, 2));
    steps::append(events, brain.changeAffinity(friendID, pet, 1));
    steps::remember(brain, events, pet, MemoryKind::caseFile, {pet, friendID}, "{b} welcomed me back.",
                    {{"b", steps::petRef(friendID)}}, 0.3);
    return events;
}

// Returns the first pet that qualifies, not the fondest. Unlike a welcome, a cheer needs an
// existing bond of at least 25, so a pet without one never cheers.
std::optional<core::Uuid> friendToCheer(const Brain& brain, const TimeOut& timeOut) {
    for (const Pet& pet : brain.household.zida) {
        if (!aroundAndFree(brain, pet, timeOut.pet) || simmers::running(brain, pet.id)) continue;
        const Relationship* bond = brain.household.relationship(pet.id, timeOut.pet);
        if (bond != nullptr && bond->affinity >= cheerAffinity) return pet.id;
    }
    return std::nullopt;
}

// Traits of both pets add up from 0.3: two friendly peacemakers reach 0.8, while two that hold
// grudges fall to 0 and are lifted to 0.05 by the clamp.
double makeUpChance(const Brain& brain, const TimeOut& timeOut, const Pet& sitter, const Pet& other) {
    double chance = 0.3;
    for (const Pet* pet : {&sitter, &other}) {
        if (pet->has("peacemaker")) chance += 0.15;
        if (pet->has("friendly")) chance += 0.1;
        if (pet->has("holdsGrudges")) chance -= 0.15;
    }
    // Halving comes after the traits and before the clamp, so a plain pair drops from 0.3 to 0.15.
    // A case that can no longer be found leaves the chance as it is.
    if (timeOut.caseID)
        if (const auto filed = petCase(brain, *timeOut.caseID); filed && filed->status == CaseStatus::backfired)
            chance /= 2;
    return std::clamp(chance, 0.05, 0.8);
}

// All conditions are checked before the roll, so an ending that can't lead to peace uses up no
// random draw. Backers never make up here, since their sentence is not about a quarrel of their
// own.
BrainEvents maybeMakeUp(Brain& brain, const TimeOut& timeOut, TimeOutEnd how) {
    if (!mayMakeUp(how) || timeOut.companion || !timeOut.other) return {};
    const Pet* sitter = brain.household.pet(timeOut.pet);
    const Pet* other = brain.household.pet(*timeOut.other);
    if (sitter == nullptr || other == nullptr) return {};
    const double chance = makeUpChance(brain, timeOut, *sitter, *other);
    const double draw = brain.roll("cases.makeup", [](core::PCG32& generator) { return generator.unit(); });
    if (!(draw < chance)) return {};
    return makeUpAfterCase(brain, timeOut.pet, *timeOut.other, makeUpWarmth);
}

TimeOut made(Brain& brain, const core::Uuid& pet, int minutes, const std::optional<core::Uuid>& other,
             const std::optional<core::Uuid>& caseID, bool companion, SentenceKind kind) {
    // The end is reckoned in seconds, hence the factor of 60.
    return TimeOut{.id = brain.newID(), .pet = pet, .kind = kind, .caseID = caseID, .other = other,
                   .companion = companion, .since = brain.now(), .until = brain.now().adding(minutes * 60.0)};
}

// Dismisses a hearing only when no active surprise names its case and more than 180 seconds have
// passed since filing. A hearing filed 200 seconds ago whose scene still runs stays open.
BrainEvents closeStaleHearings(Brain& brain) {
    const auto& all = cases(brain);
    if (std::ranges::none_of(all, [](const PetCase& filed) { return filed.status == CaseStatus::hearing; })) return {};
    std::set<std::string> staged;
    for (const auto& [id, scene] : brain.activeSurprises)
        if (const auto named = scene.params.find("case"); named != scene.params.end()) staged.insert(named->second);
    BrainEvents events;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const PetCase& filed = all[index];
        if (filed.status == CaseStatus::hearing && !staged.contains(filed.id.text()) &&
            brain.now().since(filed.filedAt) > hearingGrace)
            steps::append(events, closeCase(brain, index, CaseStatus::dismissed, std::nullopt, true));
    }
    return events;
}

} // namespace

// An empty result means the sentence was refused; a started one yields at least TimeOutStarted,
// which startCompanions relies on.
BrainEvents startTimeOut(Brain& brain, const core::Uuid& pet, int minutes, const std::optional<core::Uuid>& other,
                         const std::optional<core::Uuid>& caseID, bool companion, SentenceKind kind) {
    // Only one ordinary stool sentence runs at a time, but companions may sit beside it.
    const bool stoolFree = companion || stoolsInUse(brain).empty();
    if (isLong(kind) ? !canServe(brain, pet) : !stoolFree || !canSit(brain, pet)) return {};
    const SentenceMinutes range = sentenceMinutes(kind);
    const int length = std::clamp(minutes, range.shortest, range.longest);
    const TimeOut timeOut = made(brain, pet, length, other, caseID, companion, kind);
    // Stored before chaos and sulking are applied, so whatever those calls trigger already finds
    // the sentence in the brain.
    brain.timeOuts.push_back(timeOut);
    BrainEvents events{BrainEvent{event::TimeOutStarted{timeOut}}};
    if (!isLong(kind)) steps::append(events, brain.addChaos(stoolChaos));
    const int sulk = std::min(length, isLong(kind) ? longSulkCap : stoolSulkCap);
    steps::append(events, simmers::fume(brain, pet, Simmer::Style::sulk, other, sulk, false));
    return events;
}

// Seats the backers of a case settled out of court. Each gets the same share of the accused's
// minutes, rounded and clamped here, then clamped again by startTimeOut to the stool's range.
BrainEvents startCompanions(Brain& brain, const PetCase& petCase, int minutes) {
    if (!petCase.supporters || petCase.supporters->empty() || petCase.court) return {};
    const int share = std::clamp(static_cast<int>(std::lround(minutes * companionShare)), timeOutMinMinutes,
                                 timeOutCapMinutes);
    BrainEvents events;
    for (const core::Uuid& supporter : *petCase.supporters) {
        const Pet* pet = brain.household.pet(supporter);
        if (supporter == petCase.reporter || supporter == petCase.accused || pet == nullptr || pet->isStray) continue;
        BrainEvents started = startTimeOut(brain, supporter, share, std::nullopt, petCase.id, true, SentenceKind::stool);
        // A backer who could not be seated gets no menace, memory or line.
        if (started.empty()) continue;
        steps::append(events, std::move(started));
        adjustRecord(brain, supporter, companionMenace, 0, 0);
        const std::map<std::string, std::string> params{{"b", steps::petRef(petCase.accused)}};
        steps::remember(brain, events, supporter, MemoryKind::caseFile, {supporter, petCase.accused},
                        "I sat out a time-out for backing {b}.", params, 0.4);
        events.push_back(BrainEvent::speak(supporter, "timeout.companion", params));
    }
    return events;
}

BrainEvents endTimeOut(Brain& brain, TimeOutEnd how, const core::Uuid& pet, const std::optional<core::Uuid>& by) {
    const auto found = std::ranges::find(brain.timeOuts, pet, &TimeOut::pet);
    if (found == brain.timeOuts.end()) return {};
    // Copied because the erase invalidates found, and everything below still needs the sentence.
    const TimeOut timeOut = *found;
    brain.timeOuts.erase(found);
    // Stool sentences get no welcome, nor do long ones that were cheered short, interrupted or
    // dropped because the pet left.
    const bool welcomed = isLong(timeOut.kind) &&
                          (how == TimeOutEnd::served || how == TimeOutEnd::letOut || how == TimeOutEnd::petted);
    const std::optional<core::Uuid> welcomer = welcomed ? friendToWelcome(brain, timeOut) : std::nullopt;

    // Whoever ended the sentence takes precedence over the welcomer in the event, though the
    // welcomer still speaks below.
    BrainEvents events{BrainEvent{event::TimeOutEnded{timeOut, how, by ? by : welcomer}}};
    const std::map<std::string, std::string> params{{"a", steps::petRef(timeOut.pet)}};
    switch (how) {
    case TimeOutEnd::served:
        events.push_back(BrainEvent::speak(timeOut.pet, lineKey(timeOut.kind, ".over"), params));
        steps::append(events, seenThrough(brain, timeOut));
        break;
    // The cheering friend speaks first, then the case falls through so that the sitter answers
    // with its release line.
    case TimeOutEnd::cheered:
        if (by) events.push_back(BrainEvent::speak(*by, lineKey(timeOut.kind, ".cheer"), params));
        [[fallthrough]];
    case TimeOutEnd::letOut:
    case TimeOutEnd::petted:
        events.push_back(BrainEvent::speak(timeOut.pet, lineKey(timeOut.kind, ".letout"), params));
        break;
    case TimeOutEnd::interrupted:
    case TimeOutEnd::gone: break;
    }
    if (welcomer) steps::append(events, welcomeBack(brain, timeOut.pet, *welcomer));
    steps::append(events, maybeMakeUp(brain, timeOut, how));
    return events;
}

// Ends each sentence for the first reason that applies. Absence comes before a busy desktop, and
// that before elapsed time, so a sentence that runs out during a disturbance counts as interrupted
// and earns no credit.
BrainEvents tickCases(Brain& brain) {
    BrainEvents events;
    // Looping over a copy is necessary, since endTimeOut erases from brain.timeOuts.
    const std::vector<TimeOut> running = brain.timeOuts;
    for (const TimeOut& timeOut : running) {
        const Pet* sitter = brain.household.pet(timeOut.pet);
        if (sitter == nullptr || !sitter->status.is<PetStatus::Out>()) {
            steps::append(events, endTimeOut(brain, TimeOutEnd::gone, timeOut.pet, std::nullopt));
        } else if (!desktopQuiet(brain)) {
            steps::append(events, endTimeOut(brain, TimeOutEnd::interrupted, timeOut.pet, std::nullopt));
        } else if (brain.now() >= timeOut.until) {
            steps::append(events, endTimeOut(brain, TimeOutEnd::served, timeOut.pet, std::nullopt));
        } else if (timeOut.kind != SentenceKind::grounded && timeOut.progress(brain.now()) >= cheerFrom) {
            const auto cheering = friendToCheer(brain, timeOut);
            // No draw is spent when nobody could cheer.
            if (!cheering) continue;
            const double chance = timeOut.kind == SentenceKind::stool ? stoolCheerChance : serviceCheerChance;
            const double draw = brain.roll("cases.cheer", [](core::PCG32& generator) { return generator.unit(); });
            if (draw < chance) steps::append(events, endTimeOut(brain, TimeOutEnd::cheered, timeOut.pet, cheering));
        }
    }
    steps::append(events, closeStaleHearings(brain));
    return events;
}

// Removes cases whose reporter or accused is gone or a stray, dismisses open ones that have waited
// caseStaleDays or longer, then trims the rest.
BrainEvents tidyCases(Brain& brain) {
    auto& list = brain.household.cases;
    if (!list) return {};
    const auto member = [&](const core::Uuid& id) {
        const Pet* pet = brain.household.pet(id);
        return pet != nullptr && !pet->isStray;
    };
    // These are erased without closeCase, so no closing events arise. Doing it first also keeps
    // the loop below from closing a case with a missing party.
    std::erase_if(*list, [&](const PetCase& filed) { return !member(filed.reporter) || !member(filed.accused); });
    BrainEvents events;
    for (std::size_t index = 0; index < list->size(); ++index) {
        const PetCase& filed = (*list)[index];
        if (filed.status == CaseStatus::open && brain.household.day - filed.filedDay >= caseStaleDays)
            steps::append(events, closeCase(brain, index, CaseStatus::dismissed, std::nullopt, true));
    }
    trimCases(brain);
    // An empty list goes back to no list at all, which the next call leaves at once.
    if (list->empty()) list.reset();
    return events;
}

} // namespace kobble::brain::justice
