#pragma once

#include "brain/life/justice/CaseLead.hpp"
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/justice/CourtEntry.hpp"
#include "brain/life/justice/HearingPlan.hpp"
#include "brain/life/justice/PetCase.hpp"
#include "brain/life/justice/Standing.hpp"
#include "brain/life/justice/TaxLead.hpp"
#include "brain/life/justice/TaxRecord.hpp"
#include "brain/life/justice/VerdictOdds.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "brain/mind/reports/CaseAnswers.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "content/household/Belonging.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/PCG32.hpp"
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

// Whether the pets put decisions to the user; unset counts as yes.
bool asksUser(const Brain& brain);

// --- reads of the stored cases and citizen records (JusticeRecords.cpp) ---
// A court entry counts for this many pet days, the day of the ruling included.
inline constexpr int courtMemoryDays = 21;
// Every case of the household in stored order; empty when it keeps none.
const std::vector<PetCase>& cases(const Brain& brain);
// The first case with the id.
std::optional<PetCase> petCase(const Brain& brain, const core::Uuid& caseID);
std::optional<std::size_t> caseIndex(const Brain& brain, const core::Uuid& caseID);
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

// --- citizen records and fusses (CitizenRecords.cpp) ---
inline constexpr double recordFade = 0.88;
inline constexpr double recordFloor = 0.05;
inline constexpr double tooManyFalseAlarms = 3;
inline constexpr double complainerThreshold = 0.45;
inline constexpr int fussGapDays = 2;
// Adds the amounts to the pet's record, each held within 0 and the cap; a fuss day replaces the
// last. Strays, pets not in the household and amounts that are no finite numbers change nothing.
void adjustRecord(Brain& brain, const core::Uuid& pet, double menace, double good, double falseAlarms,
                  std::optional<int> fussDay = std::nullopt);
// The pet has raised too many false alarms: its police come slowly.
bool cryWolf(const Brain& brain, const core::Uuid& pet);
// The night's fading: records of pets gone or strays go, the rest fade, old court entries drop,
// and a record with nothing left worth keeping goes.
void tidyRecords(Brain& brain);
bool isComplainer(const Pet& pet);
// The weight a complaining pet carries as the reporter of a fuss.
double fussWeight(const Pet& pet);
bool canFuss(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
// What a fuss is about, from the police catalog; one draw of "cases.fuss".
std::string rollFussTopic(Brain& brain);

// --- leads and the filing rule (Filing.cpp) ---
inline constexpr int casesPerDay = 2;
inline constexpr int pairCooldownDays = 3;
inline constexpr int caseStaleDays = 2;
inline constexpr int caseMemoryDays = 5;
inline constexpr double minCaseStrength = 0.45;
inline constexpr double caseReportGap = 10800; // seconds
inline constexpr int mostBeatsAgainst = 4;
// Out pets that serve no time-out, are not apart and are not busy for the user.
std::vector<Pet> freeOutZida(const Brain& brain);
// The recent cases whose consequence the pet bore, as the accused or as a reporter whose case backfired.
int consequenceBeats(const Brain& brain, const core::Uuid& pet);
bool canFile(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
// How strongly the reporter holds a grudge against the accused: 0 without one, no upper bound.
double grudgeStrength(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
double baseEvidence(const Brain& brain, CaseKind kind);
std::string baseTopic(const Brain& brain, CaseKind kind);
// What the reporter could file from its own recent memories, newest first.
std::vector<CaseLead> caseLeads(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
// The case a lent thing makes, stronger the longer it is overdue; none for a thing not lent.
std::optional<CaseLead> loanLead(const Brain& brain, const content::Belonging& belonging);

// --- verdict odds and the stool's gates (Odds.cpp) ---
inline constexpr int timeOutMinMinutes = 3;
inline constexpr int timeOutCapMinutes = 10;
inline constexpr std::size_t mostSitters = 3;
inline constexpr double companionShare = 0.6;
// How much likelier the pet is to call the police, by its traits: 1 for none of them.
double callsPolice(const Pet& pet);
// The pet would rather tell someone than call the police.
bool prefersToTell(const Pet& pet);
// Nothing blocks, hides or focuses the desktop.
bool desktopQuiet(const Brain& brain);
// How likely the accused is to meet a strict officer or judge: 0.5, more for a bad standing.
double strictChance(const Brain& brain, const core::Uuid& accused);
// The desktop is quiet, no scene runs and no fight goes on.
bool policeCanCome(const Brain& brain);
// The case is open, both pets are on the desktop and the police may come.
bool canSendOfficer(const Brain& brain, const PetCase& petCase);
bool canSit(const Brain& brain, const core::Uuid& pet);
// No stool is taken and the pet may sit.
bool canStartTimeOut(const Brain& brain, const core::Uuid& pet);
// How much of the trouble is the reporter's own doing, 0 to 1.
double reporterFault(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
// The odds of each verdict, summing to 1. Without a temper, the strict and soft odds mixed by how
// likely the accused is to meet a strict officer.
VerdictOdds verdictOdds(const Brain& brain, double evidence, const core::Uuid& reporter, const core::Uuid& accused,
                        std::optional<content::OfficerTemper> temper, bool timeOutAvailable);
// One draw of "cases.verdict"; never a stool while one is taken.
CaseVerdict rollVerdict(Brain& brain, double evidence, const core::Uuid& reporter, const core::Uuid& accused,
                        std::optional<content::OfficerTemper> temper);
// Minutes on the stool, 3 to 10; one draw of "cases.minutes".
int timeOutMinutes(Brain& brain, double evidence, std::optional<content::OfficerTemper> temper,
                   const std::optional<core::Uuid>& sitter);
// Drops the oldest closed cases while more than `casesKept` are kept; open ones always stay.
void trimCases(Brain& brain);

// --- pets deciding for themselves (Deciding.cpp) ---
// The reporter's own answer to its case, by its character; never `decide`. One draw of "auto.case".
CaseAnswer reporterDecidesCase(Brain& brain, const core::Uuid& reporter, bool officerPossible);

// --- the court and the running sentences (Court.cpp) ---
std::vector<TimeOut> stoolsInUse(const Brain& brain);
// The service and grounded sentences running.
std::vector<TimeOut> longRulings(const Brain& brain);
// The pet may start a service or grounded sentence now: at most one runs in the household.
bool canServe(const Brain& brain, const core::Uuid& pet);
// The pet's time-out verdicts of the last 7 pet days.
int recentTimeOuts(const Brain& brain, const core::Uuid& pet);
// A menace with a time-out this week goes to court rather than back to the stool.
bool isRepeatMenace(const Brain& brain, const core::Uuid& pet);
// The fading weight of the pet's recent rulings: 1 for one today, nothing after 21 pet days.
double courtLoad(const Brain& brain, const core::Uuid& pet);
// A repeat menace that may serve, without a ruling in the last 3 pet days, on a day no court sat yet.
bool canHoldCourt(const Brain& brain, const core::Uuid& accused);
// The odds of the three rulings, in their order, summing to 1.
std::vector<std::pair<CourtRuling, double>> courtOdds(const Brain& brain, double evidence, const core::Uuid& accused,
                                                      content::OfficerTemper temper);
// The ruling, then its minutes, from "cases.court".
CourtPlan rollCourt(Brain& brain, double evidence, const core::Uuid& accused, content::OfficerTemper judge);
// The length of a ruling's sentence; none for a second chance, without a draw.
std::optional<int> courtMinutes(Brain& brain, CourtRuling ruling, double evidence, const core::Uuid& accused,
                                content::OfficerTemper temper);
// Up to three free pets that watch, likelier the curious and loud, in the order drawn.
std::vector<core::Uuid> courtAudience(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
// Appends the ruling to the pet's record, which keeps its newest `courtKept`; strays get none.
void addCourtEntry(Brain& brain, const core::Uuid& pet, CourtRuling ruling, std::optional<int> minutes,
                   const std::string& judge, const std::optional<core::Uuid>& caseID);
// Marks the first entry of the case served.
void finishCourtEntry(Brain& brain, const std::optional<core::Uuid>& caseID, const core::Uuid& pet);

// --- police crews (Crews.cpp) ---
// The strict and soft weights of the lead officer's temper for the accused.
std::vector<std::pair<content::OfficerTemper, double>> temperPrior(const Brain& brain, const core::Uuid& accused);
// The lead's temper, weighed by how likely it is to reach the verdict the hearing has. Draws "cases.crew".
content::OfficerTemper rollLeadTemper(Brain& brain, CaseVerdict verdict, double evidence, const core::Uuid& reporter,
                                      const core::Uuid& accused);
content::PoliceVehicle policeVehicle(const Brain& brain, CaseVerdict verdict, const core::Uuid& accused,
                                     std::optional<TroubleKind> trouble, bool fuss, bool court);
// Draws the crew of a hearing from "cases.crew": the vehicle's officers, and a sergeant for a fuss or
// a judge for a court as the last member.
content::PoliceCrew rollCrew(Brain& brain, CaseVerdict verdict, const core::Uuid& reporter, const core::Uuid& accused,
                             double evidence, std::optional<TroubleKind> trouble, bool fuss, bool court,
                             std::optional<content::PoliceVehicle> forcing);
// A fresh version-4-shaped id from four draws of the generator.
core::Uuid officerID(core::PCG32& generator);
// The scene parameters that carry a crew: its text, vehicle, roles and what the police know.
std::map<std::string, std::string> crewParams(const Brain& brain, const content::PoliceCrew& crew,
                                              const core::Uuid& reporter, const core::Uuid& accused, bool fuss);
// Puts a court into a scene: its ruling and minutes, and the audience as parameters and roles "w1"...
void addCourtParams(const CourtPlan& plan, const std::vector<core::Uuid>& audience,
                    std::map<std::string, std::string>& params, std::map<std::string, core::Uuid>& roles);
// The member of a running scene's crew, else of a case's crew (the newest case first).
std::optional<content::PoliceOfficer> crewOfficer(const Brain& brain, const core::Uuid& id);
// The titles of the members of the running scenes' crews.
std::map<core::Uuid, std::string> crewNames(const Brain& brain);

// --- hearing plans (Hearings.cpp) ---
// The text parameters every case scene and card carries, with the crew's when one is given.
std::map<std::string, std::string> caseParams(const Brain& brain, const PetCase& petCase,
                                              const std::optional<content::PoliceCrew>& crew);
// Rolls the verdict, draws the crew and the stool's minutes or a court. A fuss is dismissed unrolled.
HearingPlan planHearing(Brain& brain, const PetCase& petCase, std::optional<TroubleKind> trouble);
// The scene that plays the plan, "case.<via>.<verdict's word>" or ".court"; none when the content
// lacks it. Starting it is the caller's.
std::optional<SurpriseInstance> hearing(Brain& brain, const PetCase& petCase, const HearingPlan& plan,
                                        std::string_view via);

// --- closing cases and making up (Closing.cpp) ---
// Writes the case's closing fields whatever its status was; announced, it reports the case decided.
BrainEvents closeCase(Brain& brain, std::size_t index, CaseStatus status, std::optional<CaseDecider> by,
                      bool announce);
// Both warm to each other, their grudges clear and both remember making up.
BrainEvents makeUpAfterCase(Brain& brain, const core::Uuid& a, const core::Uuid& b, double warmth);
// The pair's bonds lose their grudge topics and their open grudges about each other resolve.
void clearGrudges(Brain& brain, const core::Uuid& a, const core::Uuid& b);

// --- time-outs and the upkeep of cases (TimeOuts.cpp) ---
// Starts a sentence of its kind's length, sulking toward `other`; none when the stool or the desk is
// not free (a companion may join a taken stool).
BrainEvents startTimeOut(Brain& brain, const core::Uuid& pet, int minutes, const std::optional<core::Uuid>& other,
                         const std::optional<core::Uuid>& caseID, bool companion, SentenceKind kind);
// The accused's backers sit beside it for a share of its minutes.
BrainEvents startCompanions(Brain& brain, const PetCase& petCase, int minutes);
// Ends the pet's sentence: its lines, a served long sentence seen through, a friend's welcome back
// and maybe making up with the other party. `by` is the friend who cheered.
BrainEvents endTimeOut(Brain& brain, TimeOutEnd how, const core::Uuid& pet, const std::optional<core::Uuid>& by);
// Every tick: sentences end as served, interrupted or gone, or a friend cheers; hearings whose scene
// is gone are dismissed.
BrainEvents tickCases(Brain& brain);
// Every night: cases of pets gone are dropped and open cases two pet days old dismissed.
BrainEvents tidyCases(Brain& brain);

// --- case reports and answers (Reports.cpp) ---
// Files the case and shows its card, or lets the reporter answer it when the pets decide.
BrainEvents startCaseReport(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, const CaseLead& lead);
// Files the owner's case about the loan of the belonging at `index` and answers it; the loan stays.
BrainEvents loanCase(Brain& brain, std::size_t index, CaseAnswer answer);
// Ends the case's card or ruling card with the choice made on it.
BrainEvents closeCaseCard(Brain& brain, const core::Uuid& caseID, std::string_view choice);
// Closes the card, then sends the police, shows the ruling card, sorts it out or dismisses it.
BrainEvents answerCase(Brain& brain, const core::Uuid& caseID, CaseAnswer answer);
BrainEvents ruleCase(Brain& brain, const core::Uuid& caseID, CaseRuling ruling);
// A hearing's scene began: its case, or one opened from its parameters, is now in hearing.
BrainEvents openHearing(Brain& brain, const core::Uuid& surprise);

// --- settling a case (Settlement.cpp) ---
// Carries out the verdict on the scene's case, or on one filed from the pair's first lead.
BrainEvents settleCase(Brain& brain, CaseVerdict verdict, const core::Uuid& reporter, const core::Uuid& accused,
                       const std::optional<core::Uuid>& officer, const std::map<std::string, std::string>& params);

// --- the tax office (TaxOffice.cpp) ---
// The visits on record, oldest first.
const std::vector<TaxRecord>& taxRecords(const Brain& brain);
// An overdue borrowed thing, a recent heist the pet led, a hoard of two things or more.
std::vector<TaxLead> taxLeads(const Brain& brain, const core::Uuid& pet);
// The phones are on, the household is three pet days old, nobody went today and the pet not lately.
bool canVisitTaxOffice(const Brain& brain, const core::Uuid& pet);
// How readily the pet owns up: 1 without any telling trait.
double confessing(const Pet& pet);
// The weight of each outcome of a kind of visit, summing to 1.
std::map<TaxOutcome, double> taxOdds(const Brain& brain, TaxKind kind, double evidence,
                                     const std::optional<core::Uuid>& informant);
// A visit of the Tax Office about `pet`, recorded on the phones. Without `crumbs` the office names
// an amount itself.
BrainEvents settleTax(Brain& brain, TaxKind kind, TaxOutcome outcome, const core::Uuid& pet,
                      const std::optional<core::Uuid>& officer, const std::optional<core::Uuid>& informant,
                      const std::optional<std::string>& topic, const std::optional<core::Uuid>& belonging,
                      std::optional<int> crumbs);

#ifdef KOBBLE_DEBUG_SCENES
// --- scenes staged on demand for a developer, built with the tests only (TestScenes.cpp) ---
// A scene name the debug entries take: letters, digits, "_", "." and "-".
bool isTestSceneName(std::string_view name);
BrainEvents debugMoveOut(Brain& brain, const core::Uuid& pet);
BrainEvents debugComeHome(Brain& brain);
// The first two pets out fall out, with the household's cases, records and time-outs cleared.
std::optional<std::pair<core::Uuid, core::Uuid>> debugCaseZida(Brain& brain);
// Fakes a recent time-out of the accused and a menace's record.
bool debugRepeatMenace(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused);
void debugRecord(Brain& brain, const core::Uuid& pet, double menace, double good, double falseAlarms);
BrainEvents debugHearing(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, CaseVerdict verdict,
                         std::optional<content::PoliceVehicle> vehicle, bool fuss,
                         const std::vector<core::Uuid>& supporters);
BrainEvents debugCourt(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused,
                       std::optional<CourtRuling> ruling, std::string_view via);
BrainEvents debugOpenCase(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, bool decide);
// Readies three pets and their phones for the named phone, chat or tax scene; its roles, or none.
std::optional<std::map<std::string, core::Uuid>> debugPhoneZida(Brain& brain, std::string_view scene);
#endif

} // namespace kobble::brain::justice
