/*
 * Reads the household's case list and citizen records and derives a pet's standing, court history,
 * summary line and readiness to complain from them. Nothing here changes the brain. Both stores
 * are optional, and a missing one reads as no cases or a blank record. Case lookups go through
 * cases() and caseIndex(), while the record functions share storedRecord().
 */
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::brain::justice {

namespace {

// How much each trait adds to a pet's readiness to call the police.
constexpr std::array<std::pair<std::string_view, double>, 11> complainerWeights{{
    {"dramatic", 0.5}, {"judgy", 0.45}, {"proud", 0.35}, {"loud", 0.25}, {"holdsGrudges", 0.15}, {"jealous", 0.1},
    {"chill", -0.5}, {"peacemaker", -0.5}, {"shy", -0.4}, {"loyal", -0.2}, {"sleepy", -0.2},
}};

// Returns null both when the household has no records at all and when this pet has none. The
// pointer leads into the household's own map, so use it before that record can be removed.
const CitizenRecord* storedRecord(const Brain& brain, const core::Uuid& pet) {
    const auto& records = brain.household.records;
    if (!records) return nullptr;
    const auto found = records->find(pet.text());
    return found != records->end() ? &found->second : nullptr;
}

} // namespace

const std::vector<PetCase>& cases(const Brain& brain) {
    // A static empty list gives the returned reference something that outlives the call when no
    // cases are stored.
    static const std::vector<PetCase> none;
    return brain.household.cases ? *brain.household.cases : none;
}

std::optional<PetCase> petCase(const Brain& brain, const core::Uuid& caseID) {
    const auto index = caseIndex(brain, caseID);
    if (!index) return std::nullopt;
    return cases(brain)[*index];
}

// The index is a position in the stored list, so it goes stale once cases are erased, as trimCases
// does.
std::optional<std::size_t> caseIndex(const Brain& brain, const core::Uuid& caseID) {
    const auto& all = cases(brain);
    const auto found = std::ranges::find(all, caseID, &PetCase::id);
    if (found == all.end()) return std::nullopt;
    return static_cast<std::size_t>(found - all.begin());
}

std::vector<PetCase> openCases(const Brain& brain) {
    std::vector<PetCase> open;
    for (const PetCase& petCase : cases(brain))
        if (petCase.status == CaseStatus::open) open.push_back(petCase);
    return open;
}

// Walks the list backwards. New cases are appended at the end, so the latest filed comes first.
std::vector<PetCase> casesInvolving(const Brain& brain, const core::Uuid& pet) {
    std::vector<PetCase> involving;
    const auto& all = cases(brain);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->involves(pet)) involving.push_back(*it);
    return involving;
}

CitizenRecord record(const Brain& brain, const core::Uuid& pet) {
    const CitizenRecord* stored = storedRecord(brain, pet);
    return stored ? *stored : CitizenRecord{};
}

// Positive means trouble and negative means good conduct. Menace 5 and good 2 give (5 - 2) / 6 =
// 0.5, while menace 9 and good 0 give 1.5, cut to 1. A pet without a record scores 0.
double standingScore(const Brain& brain, const core::Uuid& pet) {
    const CitizenRecord* stored = storedRecord(brain, pet);
    if (!stored) return 0;
    return std::clamp((stored->menace - stored->good) / 6, -1.0, 1.0);
}

Standing standing(const Brain& brain, const core::Uuid& pet) { return standingOf(standingScore(brain, pet)); }

std::vector<CourtEntry> courtHistory(const Brain& brain, const core::Uuid& pet) {
    const CitizenRecord* stored = storedRecord(brain, pet);
    if (!stored || !stored->court) return {};
    const int today = brain.household.day;
    std::vector<CourtEntry> history;
    // An entry exactly courtMemoryDays old is already left out.
    for (const CourtEntry& entry : *stored->court)
        if (today - entry.day < courtMemoryDays) history.push_back(entry);
    // Newest day first. Entries of the same day are ordered by id text, descending, so their order
    // does not hang on how they were stored.
    std::ranges::stable_sort(history, [](const CourtEntry& a, const CourtEntry& b) {
        if (a.day != b.day) return a.day > b.day;
        return a.id.text() > b.id.text();
    });
    return history;
}

std::string recordSummary(const Brain& brain, const core::Uuid& pet) {
    std::string summary = label(standing(brain, pet));
    if (const int alarms = record(brain, pet).falseAlarmCount(); alarms > 0) {
        summary += " · " + content::L("{count, plural, one {# false alarm} other {# false alarms}}",
                                      {{"count", std::to_string(alarms)}});
    }
    if (const auto visits = courtHistory(brain, pet).size(); visits > 0) {
        summary += " · " + content::L("{count, plural, one {# court visit} other {# court visits}}",
                                      {{"count", std::to_string(visits)}});
    }
    return summary;
}

// Sums the weights of the traits the pet has. Dramatic and judgy give 0.95, and adding chill
// brings that down to 0.45. Shy with sleepy would be -0.6 and is raised to 0. There is no upper
// cap, and the positive weights together reach 1.8.
double complainerScore(const Pet& pet) {
    double score = 0;
    for (const auto& [trait, weight] : complainerWeights)
        if (std::ranges::find(pet.traits, trait) != pet.traits.end()) score += weight;
    return std::max(score, 0.0);
}

} // namespace kobble::brain::justice
