// Justice (cases, police, court, time-outs, the tax office) is not built yet: the list of free
// pets reads the household and the stool; every other operation changes nothing, answers "no"
// (no leads, no grudge) and makes no events until that feature fills this file.
#include "brain/mind/Brain.hpp"

namespace kobble::brain {

std::vector<Pet> Brain::freeOutZida() const {
    std::vector<Pet> free;
    for (Pet& pet : household.outZida())
        if (!isOnStool(pet.id) && !isApart(pet.id)) free.push_back(std::move(pet));
    return free;
}

bool Brain::canFile(const core::Uuid&, const core::Uuid&) const {
    return false;
}

std::vector<CaseLead> Brain::caseLeads(const core::Uuid&, const core::Uuid&) const {
    return {};
}

double Brain::grudgeStrength(const core::Uuid&, const core::Uuid&) const {
    return 0;
}

BrainEvents Brain::endTimeOut(TimeOutEnd, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

BrainEvents Brain::answerCase(const core::Uuid&, CaseAnswer) {
    return {};
}

BrainEvents Brain::ruleCase(const core::Uuid&, CaseRuling) {
    return {};
}

BrainEvents Brain::tickCases() {
    return {};
}

BrainEvents Brain::tidyCases() {
    return {};
}

BrainEvents Brain::settleCase(CaseVerdict, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&,
                              const Params&) {
    return {};
}

BrainEvents Brain::openHearing(const core::Uuid&) {
    return {};
}

void Brain::tidyRecords() {}

BrainEvents Brain::startCaseReport(const core::Uuid&, const core::Uuid&, const CaseLead&) {
    return {};
}

std::optional<std::pair<core::Uuid, core::Uuid>> Brain::debugCaseZida() {
    return std::nullopt;
}

BrainEvents Brain::debugComeHome() {
    return {};
}

BrainEvents Brain::debugCourt(const core::Uuid&, const core::Uuid&, std::optional<CourtRuling>, std::string_view) {
    return {};
}

BrainEvents Brain::debugHearing(const core::Uuid&, const core::Uuid&, CaseVerdict, std::optional<PoliceVehicle>, bool,
                                const std::vector<core::Uuid>&) {
    return {};
}

BrainEvents Brain::debugMoveOut(const core::Uuid&) {
    return {};
}

BrainEvents Brain::debugOpenCase(const core::Uuid&, const core::Uuid&, bool) {
    return {};
}

void Brain::debugOverdueLoans() {}

std::optional<Brain::Roles> Brain::debugPhoneZida(std::string_view) {
    return std::nullopt;
}

void Brain::debugRecord(const core::Uuid&, double, double, double) {}

} // namespace kobble::brain
