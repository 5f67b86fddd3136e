// The odds of a hearing's verdict, the minutes on the stool, and the gates of the police and the stool.
#include "brain/justice/Justice.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kobble::brain::justice {

namespace {

// Multipliers, not added weights: above 1 makes a call to the police likelier, below 1 less
// likely. A trait missing from the table changes nothing.
constexpr std::array<std::pair<std::string_view, double>, 9> policeFactors{{
    {"dramatic", 1.8}, {"proud", 1.5}, {"judgy", 1.5}, {"loud", 1.4}, {"holdsGrudges", 1.3},
    {"shy", 0.4}, {"loyal", 0.4}, {"peacemaker", 0.4}, {"anxious", 0.4},
}};
// Smallest raw weight an outcome keeps before the odds are scaled to a total of 1.
constexpr double oddsFloor = 0.01;

// Pets with no relationship on file count as neutral, 0. The direction matters: this is how from
// feels about to.
double affinityOrZero(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* toward = brain.household.relationship(from, to);
    return toward != nullptr ? toward->affinity : 0;
}

// Gives unscaled weights that need not add up to 1 and may be negative. With evidence 0, a soft
// officer and an accused of standing -1, timeOut is 0.08 - 0.12 - 0.1 = -0.14. Pass the result
// through normalized() before using it as chances.
VerdictOdds rawOdds(const Brain& brain, double ev, const core::Uuid& reporter, const core::Uuid& accused,
                    content::OfficerTemper temper) {
    const bool strict = temper == content::OfficerTemper::strict;
    const double sA = standingScore(brain, accused);
    const double sR = standingScore(brain, reporter);
    // Grows with the reporter's false alarms and is full at four. It favours dismissal, and from
    // three alarms on (0.75) it also halves the harm part of backfired.
    const double wolf = std::min(0.25 * record(brain, reporter).falseAlarms, 1.0);
    // Standings lie between -1 and 1, so the gap runs from -90 to 90. The bonuses at 30 and -30
    // need standings about two thirds apart.
    const double gap = (sA - sR) * 45;
    // An accused in good standing gets up to 0.1, added to dismissed and taken off timeOut below.
    const double leniency = sA <= 0 ? -0.1 * sA : 0;
    const double harm = 0.5 * reporterFault(brain, reporter, accused) + 0.02;
    // The colder of the two directions decides, so one pet's dislike below -20 is enough to make
    // settling less likely.
    const double coldest = std::min(affinityOrZero(brain, reporter, accused), affinityOrZero(brain, accused, reporter));
    const double trouble = std::max(sA, 0.0);
    return VerdictOdds{
        .dismissed = 0.45 * (1 - ev) + 0.1 + (strict ? -0.06 : 0.08) + 0.3 * wolf + (gap <= -30 ? 0.1 : 0) + leniency,
        .warning = (strict ? 0.3 : 0.4) + 0.05 * trouble,
        .timeOut = 0.38 * ev + 0.08 + (strict ? 0.15 : -0.12) + 0.15 * trouble + (gap >= 30 ? 0.1 : 0) - leniency,
        .settled = (coldest >= -20 ? 0.3 : 0.12) + (strict ? 0 : 0.15),
        .backfired = 0.05 * std::max(sR, 0.0) + (wolf >= 0.75 ? 0.5 * harm : harm),
    };
}

// Raises low weights to the floor, then scales them to a total of 1. The time-out outcomes are
// zeroed after the floor, since the floor would otherwise bring them back. Weights 0.5, 0.3, 0.4,
// 0.2 and 0.02 with no time-out available become 0.5, 0.3, 0, 0.2 and 0.
VerdictOdds normalized(VerdictOdds odds, bool timeOutAvailable) {
    for (double* weight : {&odds.dismissed, &odds.warning, &odds.timeOut, &odds.settled, &odds.backfired})
        *weight = std::max(*weight, oddsFloor);
    if (!timeOutAvailable) odds.timeOut = odds.backfired = 0;
    // Cannot be zero: three outcomes keep at least the floor even when the other two are cleared.
    const double total = odds.sum();
    for (double* weight : {&odds.dismissed, &odds.warning, &odds.timeOut, &odds.settled, &odds.backfired})
        *weight /= total;
    return odds;
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundedAway(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

// Starts at a neutral 1 and multiplies, so opposite traits partly cancel. Dramatic with shy gives
// 1.8 * 0.4 = 0.72.
double callsPolice(const Pet& pet) {
    double factor = 1;
    for (const auto& [trait, weight] : policeFactors)
        if (pet.has(trait)) factor *= weight;
    return factor;
}

// These are the same four traits that carry the factor 0.4 in policeFactors, so keep the two lists
// in step.
bool prefersToTell(const Pet& pet) { return pet.hasAny({"shy", "loyal", "peacemaker", "anxious"}); }

bool desktopQuiet(const Brain& brain) {
    return !brain.context.blocked && !brain.context.focusActive && !brain.context.zidaHidden;
}

// Runs from 0.25 for the best standing to 0.75 for the worst. A pet without a record gets an even
// 0.5.
double strictChance(const Brain& brain, const core::Uuid& accused) { return 0.5 + 0.25 * standingScore(brain, accused); }

// A running surprise of whatever type blocks the police, a case card included. That is why
// answerCase closes the card before it tries to send an officer.
bool policeCanCome(const Brain& brain) {
    return desktopQuiet(brain) && brain.activeSurprises.empty() && !brain.household.fight;
}

bool canSendOfficer(const Brain& brain, const PetCase& petCase) {
    return petCase.status == CaseStatus::open && brain.isOnScreen(petCase.reporter) &&
           brain.isOnScreen(petCase.accused) && policeCanCome(brain);
}

bool canSit(const Brain& brain, const core::Uuid& pet) {
    if (brain.isOnStool(pet) || stoolsInUse(brain).size() >= mostSitters) return false;
    const Pet* sitter = brain.household.pet(pet);
    return sitter != nullptr && sitter->status.is<PetStatus::Out>() && desktopQuiet(brain);
}

// Stricter than canSit: one sitter on a stool is enough to refuse, even while mostSitters would
// still leave room.
bool canStartTimeOut(const Brain& brain, const core::Uuid& pet) {
    return stoolsInUse(brain).empty() && canSit(brain, pet);
}

// Measures what the accused holds against the reporter, so the relationship is read from the
// accused's side. A grudge, a cold affinity and a dramatic reporter add up to 0.85, which stays
// under the cap of 1.
double reporterFault(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    double fault = 0;
    if (belongings::hasOpenGrudge(brain, accused, reporter)) fault += 0.5;
    if (const Relationship* toward = brain.household.relationship(accused, reporter);
        toward != nullptr && toward->affinity <= -30)
        fault += 0.25;
    if (const Pet* pet = brain.household.pet(reporter); pet != nullptr && pet->has("dramatic")) fault += 0.1;
    return std::min(fault, 1.0);
}

// Without a temper, the strict and soft odds are blended by the chance of a strict officer. The
// function calls itself just one level deep, because both inner calls name a temper.
VerdictOdds verdictOdds(const Brain& brain, double evidence, const core::Uuid& reporter, const core::Uuid& accused,
                        std::optional<content::OfficerTemper> temper, bool timeOutAvailable) {
    if (temper) return normalized(rawOdds(brain, evidence, reporter, accused, *temper), timeOutAvailable);
    const double w = strictChance(brain, accused);
    const VerdictOdds strict =
        verdictOdds(brain, evidence, reporter, accused, content::OfficerTemper::strict, timeOutAvailable);
    const VerdictOdds soft =
        verdictOdds(brain, evidence, reporter, accused, content::OfficerTemper::soft, timeOutAvailable);
    // Both sets already total 1 and the shares w and 1 - w do too, so the blend needs no new
    // scaling. With w 0.75, strict 0.4 and soft 0.2 give 0.35.
    const auto mix = [&](double a, double b) { return w * a + (1 - w) * b; };
    return VerdictOdds{mix(strict.dismissed, soft.dismissed), mix(strict.warning, soft.warning),
                       mix(strict.timeOut, soft.timeOut), mix(strict.settled, soft.settled),
                       mix(strict.backfired, soft.backfired)};
}

// Time-out and backfired can come up only while no stool is in use, because verdictOdds zeroes
// both otherwise. Warning is the fallback when the draw yields no verdict.
CaseVerdict rollVerdict(Brain& brain, double evidence, const core::Uuid& reporter, const core::Uuid& accused,
                        std::optional<content::OfficerTemper> temper) {
    const VerdictOdds odds = verdictOdds(brain, evidence, reporter, accused, temper, stoolsInUse(brain).empty());
    std::vector<std::pair<CaseVerdict, double>> weights;
    for (const CaseVerdict verdict : core::allCases<CaseVerdict>()) weights.emplace_back(verdict, odds[verdict]);
    return brain.roll("cases.verdict", [&](core::PCG32& generator) { return generator.weighted(weights); })
        .value_or(CaseVerdict::warning);
}

// Evidence 0.8 gives 3 minutes, an unnamed temper adds 3, and the draw shifts the sum by -1 to 1,
// so 5 to 7. A sitter of standing 0.5 adds 2 more. The limits apply last, after all the parts are
// added.
int timeOutMinutes(Brain& brain, double evidence, std::optional<content::OfficerTemper> temper,
                   const std::optional<core::Uuid>& sitter) {
    int minutes = roundedAway(evidence * 4);
    minutes += !temper ? 3 : *temper == content::OfficerTemper::strict ? 4 : 2;
    // The remainder is cast to int before 1 is taken off. In unsigned arithmetic a remainder of 0
    // would wrap round instead of giving -1.
    minutes += static_cast<int>(brain.roll("cases.minutes", [](core::PCG32& generator) { return generator.next32(); }) % 3) - 1;
    if (sitter) {
        const double score = standingScore(brain, *sitter);
        // A bad standing adds up to 3 minutes, a good one takes off up to 2.
        minutes += roundedAway(score > 0 ? score * 3 : score * 2);
    }
    return std::clamp(minutes, timeOutMinMinutes, timeOutCapMinutes);
}

// Drops the oldest finished cases until casesKept remain. Cases still alive are skipped, so the
// list can stay longer than the limit. Indices taken before this call may point at a different
// case afterwards.
void trimCases(Brain& brain) {
    auto& list = brain.household.cases;
    if (!list || list->size() <= casesKept) return;
    std::size_t excess = list->size() - casesKept;
    // The lambda takes excess by reference, so the countdown is shared even if the algorithm
    // copies the lambda.
    std::erase_if(*list, [&](const PetCase& filed) {
        if (excess == 0 || isAlive(filed.status)) return false;
        --excess;
        return true;
    });
}

} // namespace kobble::brain::justice
