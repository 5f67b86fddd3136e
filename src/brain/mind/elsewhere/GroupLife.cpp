// Group life (truces, crews, capers, sports, projects, shows) is not built yet: the truce and crew
// lookups read the stored records; every other operation changes nothing, answers "no" and makes
// no events until that feature fills this file.
#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain {

// The order of the two pets does not matter, and the first match wins. The result is a copy, so
// changing it leaves the stored truce as it was.
std::optional<Truce> Brain::truce(const core::Uuid& a, const core::Uuid& b) const {
    if (!household.truces) return std::nullopt;
    const auto found = std::ranges::find_if(*household.truces, [&](const Truce& t) {
        return (t.a == a && t.b == b) || (t.a == b && t.b == a);
    });
    return found == household.truces->end() ? std::nullopt : std::optional{*found};
}

// The shared empty list lets this return a reference even when no crews are stored. Otherwise the
// reference points into household.crews and must not be kept across a change to it.
const std::vector<Crew>& Brain::crews() const {
    static const std::vector<Crew> none;
    return household.crews ? *household.crews : none;
}

// A pet listed in several crews gets the first in stored order, again as a copy.
std::optional<Crew> Brain::crew(const core::Uuid& pet) const {
    for (const Crew& c : crews())
        if (std::ranges::find(c.members, pet) != c.members.end()) return c;
    return std::nullopt;
}

// False for any three pets, whatever truces or crews are stored.
bool Brain::canBroker(const core::Uuid&, const core::Uuid&, const core::Uuid&) const {
    return false;
}

BrainEvents Brain::breakTruce(const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents Brain::makeTruce(const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

// The empty list can be appended like any other, so a caller needs no special case.
BrainEvents Brain::tidyCrews() {
    return {};
}

BrainEvents Brain::tidyTruces() {
    return {};
}

// These three return nothing, so a caller gets no sign that the crews are unchanged; crew answers
// the same before and after.
void Brain::formCrew(const std::string&, const std::vector<core::Uuid>&) {}

void Brain::joinCrew(const core::Uuid&, const core::Uuid&) {}

void Brain::leaveCrew(const core::Uuid&) {}

BrainEvents Brain::caper(const core::Uuid&, const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents Brain::assignSportsSides() {
    return {};
}

// A true, false or absent result all end in the same empty list.
BrainEvents Brain::sportsResult(std::optional<bool>, const std::string&) {
    return {};
}

BrainEvents Brain::projectAdmired(const core::Uuid&, const core::Uuid&, const std::string&) {
    return {};
}

BrainEvents Brain::projectWrecked(const core::Uuid&, const core::Uuid&, const std::string&) {
    return {};
}

BrainEvents Brain::projectDefended(const core::Uuid&, const std::vector<core::Uuid>&, const core::Uuid&,
                                   const std::string&) {
    return {};
}

BrainEvents Brain::windowDefended(const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents Brain::instinctChased(const core::Uuid&, const core::Uuid&, bool) {
    return {};
}

BrainEvents Brain::bonked(const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents Brain::rescued(const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

// The outcome is not read, so no show leaves a trace in the household.
BrainEvents Brain::showPlayed(const ShowOutcome&) {
    return {};
}

} // namespace kobble::brain
