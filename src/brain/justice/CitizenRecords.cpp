// Citizen records grow with trouble and good deeds and fade by night; complainers may fuss.
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace kobble::brain::justice {

namespace {

constexpr int fussMemoryDays = 7;
// Subtracted from the complainer score, so a score of 0.8 weighs 0.5 and one of 0.3 or less weighs
// nothing.
constexpr double fussWeightFloor = 0.3;
constexpr std::string_view fallbackFussTopic = content::LK("being in the way");

// Keeps a counter within 0 and the cap; a negative amount may lower it, but not below zero.
double added(double old, double amount) { return std::clamp(old + amount, 0.0, CitizenRecord::recordCap); }

} // namespace

// Adds the given amounts to the pet's record, creating it on first use. Unknown pets and strays
// get none, matching tidyRecords, which removes entries of non-members.
void adjustRecord(Brain& brain, const core::Uuid& pet, double menace, double good, double falseAlarms,
                  std::optional<int> fussDay) {
    const Pet* found = brain.household.pet(pet);
    if (found == nullptr || found->isStray) return;
    // A NaN kept here would be written as null and lock the household out of its save.
    if (!std::isfinite(menace) || !std::isfinite(good) || !std::isfinite(falseAlarms)) return;
    // A call that changes nothing returns before the map or an entry is created.
    if (menace == 0 && good == 0 && falseAlarms == 0 && !fussDay) return;
    auto& records = brain.household.records;
    if (!records) records.emplace();
    CitizenRecord& kept = (*records)[pet.text()];
    kept.menace = added(kept.menace, menace);
    kept.good = added(kept.good, good);
    kept.falseAlarms = added(kept.falseAlarms, falseAlarms);
    if (fussDay) kept.lastFuss = fussDay;
}

// Looks the entry up with find, so asking leaves the records as they are; a pet without a record
// has not cried wolf.
bool cryWolf(const Brain& brain, const core::Uuid& pet) {
    const auto& records = brain.household.records;
    if (!records) return false;
    const auto found = records->find(pet.text());
    return found != records->end() && found->second.falseAlarms >= tooManyFalseAlarms;
}

// Fades the counters and drops what has become irrelevant. Each call fades once more, so a second
// call on the same day would shrink the counters twice.
void tidyRecords(Brain& brain) {
    auto& records = brain.household.records;
    if (!records) return;
    // Holds id texts because the records are keyed by them. An entry whose key is not here belongs
    // to a stray or to a pet no longer in the household.
    std::set<std::string> members;
    for (const Pet& pet : brain.household.zida)
        if (!pet.isStray) members.insert(pet.id.text());
    const int today = brain.household.day;
    for (auto entry = records->begin(); entry != records->end();) {
        CitizenRecord& kept = entry->second;
        if (!members.contains(entry->first)) {
            // erase returns the next entry, so the loop header must not advance the iterator
            // itself.
            entry = records->erase(entry);
            continue;
        }
        kept.menace *= recordFade;
        kept.good *= recordFade;
        kept.falseAlarms *= recordFade;
        if (kept.court) {
            std::erase_if(*kept.court, [&](const CourtEntry& ruling) { return today - ruling.day >= courtMemoryDays; });
            if (kept.court->empty()) kept.court.reset();
        }
        const bool faded = kept.menace < recordFloor && kept.good < recordFloor && kept.falseAlarms < recordFloor;
        // Erasing the record would lose the day canFuss measures its gap from. A fuss on day 10
        // holds the record through day 16.
        const bool fussedLately = kept.lastFuss && today - *kept.lastFuss < fussMemoryDays;
        if (faded && !kept.court && !fussedLately)
            entry = records->erase(entry);
        else
            ++entry;
    }
    // An empty map goes back to none, the state the readers here treat as having no records.
    if (records->empty()) records.reset();
}

bool isComplainer(const Pet& pet) { return !pet.isStray && complainerScore(pet) >= complainerThreshold; }

double fussWeight(const Pet& pet) { return std::max(0.0, complainerScore(pet) - fussWeightFloor); }

bool canFuss(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    const Pet* pet = brain.household.pet(reporter);
    // The null test must come first, since isComplainer takes the pet by reference.
    if (pet == nullptr || !isComplainer(*pet) || simmers::isApart(brain, reporter) || !canFile(brain, reporter, accused))
        return false;
    const int today = brain.household.day;
    // Looks at fuss cases of any reporter, so one fuss a day is the limit for the whole household,
    // while lastFuss below spaces out the fusses of this reporter.
    const bool fussedToday = std::ranges::any_of(cases(brain), [&](const PetCase& filed) {
        return filed.kind == CaseKind::fuss && filed.filedDay == today;
    });
    if (fussedToday) return false;
    const auto lastFuss = record(brain, reporter).lastFuss;
    return !lastFuss || today - *lastFuss >= fussGapDays;
}

std::string rollFussTopic(Brain& brain) {
    const auto& topics = brain.content->cases.police.fuss;
    // With no topic drawn, the fixed fallback keeps the result from being empty.
    const auto topic = brain.roll("cases.fuss", [&](core::PCG32& generator) { return generator.pick(topics); });
    return topic ? topic->topic : std::string(fallbackFussTopic);
}

} // namespace kobble::brain::justice
