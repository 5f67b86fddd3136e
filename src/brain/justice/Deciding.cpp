// When the household does not ask the user, the reporting pet answers its case by its character.
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::brain::justice {

namespace {

// A null pet, such as a reporter that has left the household, gets the `otherwise` weight, so it
// can still answer its case.
double leaning(const Pet* pet, std::initializer_list<std::string_view> traits, double holds, double otherwise) {
    return pet != nullptr && pet->hasAny(traits) ? holds : otherwise;
}

} // namespace

bool asksUser(const Brain& brain) { return brain.household.zidaAskUser.value_or(true); }

CaseAnswer reporterDecidesCase(Brain& brain, const core::Uuid& reporter, bool officerPossible) {
    const Pet* pet = brain.household.pet(reporter);
    // The weights do not sum to 1: a chill pet with an officer possible gets 0.3, 0.55 and 0.12.
    // An impossible officer weighs 0, while the other two rows stay positive, so there is
    // something left to draw.
    const std::vector<std::pair<CaseAnswer, double>> weights{
        {CaseAnswer::officer,
         officerPossible ? leaning(pet, {"dramatic", "loud", "proud", "judgy", "competitive"}, 0.55, 0.3) : 0},
        {CaseAnswer::sortItOut, leaning(pet, {"chill", "friendly", "peacemaker", "shy"}, 0.55, 0.3)},
        {CaseAnswer::dismiss, leaning(pet, {"independent", "oddball", "sleepy"}, 0.3, 0.12)},
    };
    // A roll that yields no answer falls back to sorting it out.
    return brain.roll("auto.case", [&](core::PCG32& generator) { return generator.weighted(weights); })
        .value_or(CaseAnswer::sortItOut);
}

} // namespace kobble::brain::justice
