// The court a repeat menace faces: whether it may sit, its odds, minutes and audience, the entries
// it leaves in a pet's record, and the sentences running now.
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kobble::brain::justice {

namespace {

constexpr int courtWindowDays = 7;
constexpr int courtGapDays = 3;
constexpr double repeatMenaceScore = 0.7;
constexpr double loadCap = 2;
constexpr std::size_t mostAudience = 3;

// Factors multiply when a pet has several of these traits: loud and shy together give 1.4 * 0.6 =
// 0.84. A pet with none weighs 1.
constexpr std::array<std::pair<std::string_view, double>, 7> audienceWeights{{
    {"curious", 1.5}, {"loud", 1.4}, {"dramatic", 1.3}, {"friendly", 1.2}, {"shy", 0.6}, {"sleepy", 0.5},
    {"independent", 0.6},
}};

// A case without a closing day counts from the day it was filed.
int dayOf(const PetCase& filed) { return filed.closedDay.value_or(filed.filedDay); }

// lround rounds halves away from zero, so 2.5 becomes 3.
int roundedAway(double value) { return static_cast<int>(std::lround(value)); }

bool strict(content::OfficerTemper temper) { return temper == content::OfficerTemper::strict; }

// Splits the time-outs in two by kind: stool sentences, or everything else. The two wrappers below
// name the halves.
std::vector<TimeOut> running(const Brain& brain, bool stools) {
    std::vector<TimeOut> found;
    for (const TimeOut& timeOut : brain.timeOuts)
        if ((timeOut.kind == SentenceKind::stool) == stools) found.push_back(timeOut);
    return found;
}

} // namespace

std::vector<TimeOut> stoolsInUse(const Brain& brain) { return running(brain, true); }

std::vector<TimeOut> longRulings(const Brain& brain) { return running(brain, false); }

bool canServe(const Brain& brain, const core::Uuid& pet) {
    // A long ruling blocks the pet even when another pet is serving it, so long rulings run one at
    // a time.
    if (brain.isOnStool(pet) || !longRulings(brain).empty()) return false;
    const Pet* sitter = brain.household.pet(pet);
    return sitter != nullptr && sitter->status.is<PetStatus::Out>() && !simmers::isApart(brain, pet) && desktopQuiet(brain);
}

int recentTimeOuts(const Brain& brain, const core::Uuid& pet) {
    const int today = brain.household.day;
    return static_cast<int>(std::ranges::count_if(cases(brain), [&](const PetCase& filed) {
        // The window includes today: with 7 days, a time-out on day 10 still counts on day 16 and
        // no longer on day 17.
        return filed.accused == pet && filed.status == CaseStatus::timeOut && today - dayOf(filed) < courtWindowDays;
    }));
}

// A bad standing is not enough; at least one time-out within the window is needed too.
bool isRepeatMenace(const Brain& brain, const core::Uuid& pet) {
    return standingScore(brain, pet) >= repeatMenaceScore && recentTimeOuts(brain, pet) >= 1;
}

// Sums past rulings by freshness. One made today adds 1, one at half of courtMemoryDays adds 0.5,
// and one at or past the full age adds 0.
double courtLoad(const Brain& brain, const core::Uuid& pet) {
    const int today = brain.household.day;
    double load = 0;
    // The cast to double comes before the division; in whole numbers a fresh entry would count in
    // full until it expired.
    for (const CourtEntry& entry : courtHistory(brain, pet))
        load += std::max(0.0, 1 - static_cast<double>(today - entry.day) / courtMemoryDays);
    return load;
}

// Requires a repeat menace who is able to serve, then enough distance from the pet's last ruling,
// then a day without another court case.
bool canHoldCourt(const Brain& brain, const core::Uuid& accused) {
    if (!isRepeatMenace(brain, accused) || !canServe(brain, accused)) return false;
    const int today = brain.household.day;
    // Measured from the entry courtHistory puts first. A ruling on day 10 blocks days 10 to 12,
    // and day 13 is open again.
    if (const auto history = courtHistory(brain, accused); !history.empty() && today - history.front().day < courtGapDays)
        return false;
    // Counts court cases against any pet, so the household sees at most one court a day.
    return std::ranges::none_of(cases(brain),
                                [&](const PetCase& filed) { return filed.court && dayOf(filed) == today; });
}

// Turns evidence, past rulings and the judge's temper into shares that add up to 1. With evidence
// 0.5, no load and a strict judge the raw weights are 0.33, 0.5 and 0.29, total 1.12, so the
// shares are about 0.29, 0.45 and 0.26.
std::vector<std::pair<CourtRuling, double>> courtOdds(const Brain& brain, double evidence, const core::Uuid& accused,
                                                      content::OfficerTemper temper) {
    const double load = std::min(courtLoad(brain, accused), loadCap);
    // The floor keeps a second chance possible: evidence 1, load 2 and a strict judge would give
    // -0.18, which becomes 0.05.
    const double chance = std::max(0.05, 0.28 + 0.3 * (1 - evidence) - 0.18 * load + (strict(temper) ? -0.1 : 0.2));
    const double service = 0.5;
    const double grounded = std::max(0.04, 0.05 + 0.2 * evidence + 0.22 * load + (strict(temper) ? 0.14 : -0.06));
    const double total = chance + service + grounded;
    return {{CourtRuling::secondChance, chance / total},
            {CourtRuling::service, service / total},
            {CourtRuling::grounded, grounded / total}};
}

// Draws the ruling first and the minutes after it, because the minutes depend on the ruling.
// Service stands in if the weighted draw yields nothing.
CourtPlan rollCourt(Brain& brain, double evidence, const core::Uuid& accused, content::OfficerTemper judge) {
    const auto odds = courtOdds(brain, evidence, accused, judge);
    const CourtRuling ruling =
        brain.roll("cases.court", [&](core::PCG32& generator) { return generator.weighted(odds); })
            .value_or(CourtRuling::service);
    return CourtPlan{ruling, courtMinutes(brain, ruling, evidence, accused, judge)};
}

std::optional<int> courtMinutes(Brain& brain, CourtRuling ruling, double evidence, const core::Uuid& accused,
                                content::OfficerTemper temper) {
    // Returns before the draw below, so a second chance takes no number from the generator. It
    // also keeps this ruling away from the unchecked dereference of sentenceOf.
    if (ruling == CourtRuling::secondChance) return std::nullopt;
    // A spread of 0, 1 or 2; taking the remainder before the cast keeps the 32-bit number within
    // int.
    const int j = static_cast<int>(
        brain.roll("cases.court", [](core::PCG32& generator) { return generator.next32(); }) % 3);
    const SentenceMinutes range = sentenceMinutes(*sentenceOf(ruling));
    if (ruling == CourtRuling::service) {
        // Evidence 0.5 with a strict judge gives 5 + 20 + 1 = 26, and the spread then makes it 25,
        // 26 or 27 before the clamp.
        const int base = roundedAway(10 * evidence) + 20 + (strict(temper) ? 1 : -1);
        return std::clamp(base + j - 1, range.shortest, range.longest);
    }
    // Severity of a grounding. Evidence 0.5, load 1 and a strict judge give 0.225 + 0.2 + 0.15 =
    // 0.575, hence f = 51.75 and g = 82.
    const double x = 0.45 * evidence + 0.2 * std::min(courtLoad(brain, accused), loadCap) +
                     (strict(temper) ? 0.15 : -0.08);
    const double f = x >= 1 ? 90 : 90 * std::max(x, 0.0);
    const int g = roundedAway(f) + 30;
    const int minutes = g + 5 * j - 5;
    // Rounds down to a multiple of five before clamping. With g = 82 the spread gives 77, 82 or
    // 87, which become 75, 80 and 85.
    return std::clamp(minutes - minutes % 5, range.shortest, range.longest);
}

// Draws up to three onlookers from the free pets, without the two parties and without strays.
// Fewer candidates give a smaller audience, possibly an empty one.
std::vector<core::Uuid> courtAudience(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    std::vector<std::pair<core::Uuid, double>> candidates;
    for (const Pet& pet : freeOutZida(brain)) {
        if (pet.id == reporter || pet.id == accused || pet.isStray) continue;
        double weight = 1;
        for (const auto& [trait, factor] : audienceWeights)
            if (pet.has(trait)) weight *= factor;
        candidates.emplace_back(pet.id, weight);
    }
    std::vector<core::Uuid> chosen;
    brain.roll("cases.court", [&](core::PCG32& generator) {
        while (chosen.size() < mostAudience && !candidates.empty()) {
            const auto pick = generator.weighted(candidates);
            if (!pick) return;
            chosen.push_back(*pick);
            // Removing the chosen pet keeps it from being drawn twice and lets the loop end when
            // candidates run out.
            std::erase_if(candidates, [&](const auto& candidate) { return candidate.first == *pick; });
        }
    });
    return chosen;
}

// Appends a ruling to the pet's record, creating the record and its court list as needed. Strays
// and unknown pets get none, as in adjustRecord.
void addCourtEntry(Brain& brain, const core::Uuid& pet, CourtRuling ruling, std::optional<int> minutes,
                   const std::string& judge, const std::optional<core::Uuid>& caseID) {
    const Pet* member = brain.household.pet(pet);
    if (member == nullptr || member->isStray) return;
    auto& records = brain.household.records;
    if (!records) records.emplace();
    auto& court = (*records)[pet.text()].court;
    if (!court) court.emplace();
    court->push_back(CourtEntry{.id = brain.newID(), .day = brain.household.day, .ruling = ruling,
                                .minutes = minutes, .judge = judge, .caseID = caseID});
    // New entries go to the back, so trimming from the front drops the oldest.
    if (court->size() > courtKept) court->erase(court->begin(), court->end() - courtKept);
}

// Marks the pet's ruling for this case as finished. A missing case id returns early, because
// comparing two empty ids would match an entry that has no case.
void finishCourtEntry(Brain& brain, const std::optional<core::Uuid>& caseID, const core::Uuid& pet) {
    auto& records = brain.household.records;
    if (!caseID || !records) return;
    const auto found = records->find(pet.text());
    if (found == records->end() || !found->second.court) return;
    auto& court = *found->second.court;
    const auto entry = std::ranges::find(court, caseID, &CourtEntry::caseID);
    if (entry != court.end()) entry->finished = true;
}

} // namespace kobble::brain::justice
