// Justice (cases, police, court, time-outs, the tax office) is not built yet: the list of free
// pets and whether the pets ask the user read the household and the stool, and the stored cases
// and records are read for real (JusticeRecords.cpp); every other operation changes nothing,
// answers "no" (no leads, no grudge) and makes no events until that feature fills this file.
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::justice {

std::vector<Pet> freeOutZida(const Brain& brain) {
    std::vector<Pet> free;
    for (Pet& pet : brain.household.outZida())
        if (!brain.isOnStool(pet.id) && !brain.isApart(pet.id)) free.push_back(std::move(pet));
    return free;
}

bool asksUser(const Brain& brain) {
    return brain.household.zidaAskUser.value_or(true);
}

bool canFile(const Brain&, const core::Uuid&, const core::Uuid&) {
    return false;
}

std::vector<CaseLead> caseLeads(const Brain&, const core::Uuid&, const core::Uuid&) {
    return {};
}

double grudgeStrength(const Brain&, const core::Uuid&, const core::Uuid&) {
    return 0;
}

BrainEvents endTimeOut(Brain&, TimeOutEnd, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

BrainEvents answerCase(Brain&, const core::Uuid&, CaseAnswer) {
    return {};
}

BrainEvents ruleCase(Brain&, const core::Uuid&, CaseRuling) {
    return {};
}

BrainEvents settleCase(Brain&, CaseVerdict, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&,
                       const std::map<std::string, std::string>&) {
    return {};
}

BrainEvents openHearing(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents startCaseReport(Brain&, const core::Uuid&, const core::Uuid&, const CaseLead&) {
    return {};
}

BrainEvents loanCase(Brain&, std::size_t, CaseAnswer) {
    return {};
}

BrainEvents settleTax(Brain&, TaxKind, TaxOutcome, const core::Uuid&, const std::optional<core::Uuid>&,
                      const std::optional<core::Uuid>&, const std::optional<std::string>&,
                      const std::optional<core::Uuid>&, std::optional<int>) {
    return {};
}

BrainEvents tickCases(Brain&) {
    return {};
}

BrainEvents tidyCases(Brain&) {
    return {};
}

void tidyRecords(Brain&) {}

std::optional<std::pair<core::Uuid, core::Uuid>> debugCaseZida(Brain&) {
    return std::nullopt;
}

BrainEvents debugComeHome(Brain&) {
    return {};
}

BrainEvents debugCourt(Brain&, const core::Uuid&, const core::Uuid&, std::optional<CourtRuling>, std::string_view) {
    return {};
}

BrainEvents debugHearing(Brain&, const core::Uuid&, const core::Uuid&, CaseVerdict,
                         std::optional<content::PoliceVehicle>, bool, const std::vector<core::Uuid>&) {
    return {};
}

BrainEvents debugMoveOut(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents debugOpenCase(Brain&, const core::Uuid&, const core::Uuid&, bool) {
    return {};
}

std::optional<std::map<std::string, core::Uuid>> debugPhoneZida(Brain&, std::string_view) {
    return std::nullopt;
}

void debugRecord(Brain&, const core::Uuid&, double, double, double) {}

} // namespace kobble::brain::justice
