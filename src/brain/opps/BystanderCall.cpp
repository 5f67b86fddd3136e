// An onlooker phoned the police about a trouble: a case against the culprit on its word, backed by
// the pets who cheered the culprit on, heard in a scene of its own or dismissed when none can play.
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/household/ProjectKind.hpp"

#include <algorithm>

namespace kobble::brain::opps {
namespace {

constexpr double witnessedEvidence = 0.1; // an onlooker saw it happen
constexpr double mostEvidence = 0.95;

bool mayReport(const Brain& brain, const core::Uuid& reporter, const Trouble& trouble) {
    const Household& household = brain.household;
    if (household.pet(reporter) == nullptr || household.pet(trouble.culprit) == nullptr) return false;
    if (!brain.isOnScreen(reporter) || !brain.isOnScreen(trouble.culprit)) return false;
    if (!justice::canFile(brain, reporter, trouble.culprit)) return false;
    const BrainContext& context = brain.context;
    if (context.blocked || context.focusActive || context.zidaHidden) return false;
    return brain.activeSurprises.empty() && !household.fight;
}

double evidence(const Brain& brain, CaseKind kind) {
    if (const auto* type = brain.content->cases.type(core::enumId(kind)))
        return std::min(type->evidence + witnessedEvidence, mostEvidence);
    return kind == CaseKind::damage ? 0.95 : 0.7;
}

CaseSubject subject(const Brain& brain, const Trouble& trouble) {
    if (trouble.kind == TroubleKind::wreck)
        return CaseSubject{.item = trouble.project,
                           .topic = std::string(content::wreckedTopic(trouble.project.value_or(""))),
                           .other = trouble.victim};
    return CaseSubject{.topic = justice::baseTopic(brain, CaseKind::ruckus), .other = trouble.victim};
}

// The culprit's backers in the scene, taken out of the brain whatever becomes of the case.
std::optional<std::vector<core::Uuid>> takeSupporters(Brain& brain, const core::Uuid& reporter,
                                                      const core::Uuid& culprit) {
    const auto entry = brain.troubleBackers.find(culprit);
    if (entry == brain.troubleBackers.end()) return std::nullopt;
    std::vector<core::Uuid> backers = std::move(entry->second);
    brain.troubleBackers.erase(entry);
    std::erase_if(backers, [&](const core::Uuid& pet) {
        const Pet* found = brain.household.pet(pet);
        return pet == reporter || comfortpet::keptOutOfCases(brain.household, pet) ||
               (found != nullptr && found->status.is<PetStatus::Visiting>());
    });
    if (backers.empty()) return std::nullopt;
    return backers;
}

} // namespace

BrainEvents bystanderCallsPolice(Brain& brain, const core::Uuid& reporter, const Trouble& trouble) {
    if (!mayReport(brain, reporter, trouble)) return {};
    const CaseKind kind = trouble.kind == TroubleKind::wreck ? CaseKind::damage : CaseKind::ruckus;
    PetCase filed{.id = brain.newID(),
                  .kind = kind,
                  .reporter = reporter,
                  .accused = trouble.culprit,
                  .subject = subject(brain, trouble),
                  .filedDay = brain.household.day,
                  .filedAt = brain.now(),
                  .status = CaseStatus::open,
                  .evidence = evidence(brain, kind)};
    filed.supporters = takeSupporters(brain, reporter, trouble.culprit);
    auto& cases = brain.household.cases;
    if (!cases) cases.emplace();
    cases->push_back(filed);
    justice::trimCases(brain);

    const HearingPlan plan = justice::planHearing(brain, filed, trouble.kind);
    if (const auto scene = justice::hearing(brain, filed, plan, "call")) return surprises::begin(brain, *scene);
    BrainEvents events{BrainEvent{event::CaseFiled{filed}}};
    if (const auto index = justice::caseIndex(brain, filed.id))
        append(events, justice::closeCase(brain, *index, CaseStatus::dismissed, std::nullopt, true));
    return events;
}

} // namespace kobble::brain::opps
