#pragma once

#include "brain/life/justice/CaseLead.hpp"
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/justice/CourtEntry.hpp"
#include "brain/life/justice/PetCase.hpp"
#include "brain/life/justice/Standing.hpp"
#include "brain/life/justice/TaxRecord.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/reports/CaseAnswers.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Justice (cases, police, court, time-outs, the tax office): operations on the brain's state.
namespace kobble::brain {
struct Pet;
}

namespace kobble::brain::justice {

// Out pets that neither serve a time-out nor are apart.
std::vector<Pet> freeOutZida(const Brain& brain);
// Whether the pets put decisions to the user; unset counts as yes.
bool asksUser(const Brain& brain);

// --- reads of the stored cases and citizen records (JusticeRecords.cpp) ---
// Every case of the household in stored order; empty when it keeps none.
const std::vector<PetCase>& cases(const Brain& brain);
// The cases waiting for an answer (not those in a hearing), in stored order.
std::vector<PetCase> openCases(const Brain& brain);
// The cases the pet is the reporter, accused, officer or a supporter of, newest filed first.
std::vector<PetCase> casesInvolving(const Brain& brain, const core::Uuid& pet);
// The pet's record with the police; blank when it has none.
CitizenRecord record(const Brain& brain, const core::Uuid& pet);
// (menace - good) / 6, held within -1 and 1; positive means trouble, 0 without a record.
double standingScore(const Brain& brain, const core::Uuid& pet);
Standing standing(const Brain& brain, const core::Uuid& pet);
// The record's court entries of the last 21 pet days, newest first (same day: by id, descending).
std::vector<CourtEntry> courtHistory(const Brain& brain, const core::Uuid& pet);
// "Troublemaker · 2 false alarms · 1 court visit": the standing, then what is worth counting.
std::string recordSummary(const Brain& brain, const core::Uuid& pet);
// How readily the pet calls the police, from its traits; never below 0.
double complainerScore(const Pet& pet);
bool canFile(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
std::vector<CaseLead> caseLeads(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
double grudgeStrength(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);

BrainEvents endTimeOut(Brain& brain, TimeOutEnd how, const core::Uuid& pet, const std::optional<core::Uuid>& by);
BrainEvents answerCase(Brain& brain, const core::Uuid& caseID, CaseAnswer answer);
BrainEvents ruleCase(Brain& brain, const core::Uuid& caseID, CaseRuling ruling);
BrainEvents settleCase(Brain& brain, CaseVerdict verdict, const core::Uuid& reporter, const core::Uuid& accused,
                       const std::optional<core::Uuid>& officer, const std::map<std::string, std::string>& params);
BrainEvents openHearing(Brain& brain, const core::Uuid& surprise);
BrainEvents startCaseReport(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, const CaseLead& lead);
// A visit of the Tax Office about `pet`, recorded on the phones. Without `crumbs` the office names
// an amount itself.
BrainEvents settleTax(Brain& brain, TaxKind kind, TaxOutcome outcome, const core::Uuid& pet,
                      const std::optional<core::Uuid>& officer, const std::optional<core::Uuid>& informant,
                      const std::optional<std::string>& topic, const std::optional<core::Uuid>& belonging,
                      std::optional<int> crumbs);
// Files the owner's case about the loan of the belonging at `index` and answers it; the loan stays.
BrainEvents loanCase(Brain& brain, std::size_t index, CaseAnswer answer);

// Steps of the brain's clock (`tick`) and night (`dayTick`).
BrainEvents tickCases(Brain& brain);
BrainEvents tidyCases(Brain& brain);
void tidyRecords(Brain& brain);

// Scenes staged on demand by development tools and first-run features.
std::optional<std::pair<core::Uuid, core::Uuid>> debugCaseZida(Brain& brain);
BrainEvents debugComeHome(Brain& brain);
BrainEvents debugCourt(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused,
                       std::optional<CourtRuling> ruling, std::string_view via);
BrainEvents debugHearing(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused,
                         CaseVerdict verdict, std::optional<content::PoliceVehicle> vehicle, bool fuss,
                         const std::vector<core::Uuid>& supporters);
BrainEvents debugMoveOut(Brain& brain, const core::Uuid& pet);
BrainEvents debugOpenCase(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, bool decide);
std::optional<std::map<std::string, core::Uuid>> debugPhoneZida(Brain& brain, std::string_view scene);
void debugRecord(Brain& brain, const core::Uuid& pet, double menace, double good, double falseAlarms);

} // namespace kobble::brain::justice
