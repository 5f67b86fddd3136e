/*
 * Stages scenes on demand by first bringing the household into a state that allows them, then
 * starting them. The case and phone scenes and the moves out and home are compiled with
 * KOBBLE_DEBUG_SCENES alone; the loan report, chaos, post and `reportSurprises` are there in every
 * build, and `forcedSurprise` relies on that for "loan.report". Scenes that may start a surprise
 * leave through `reportSurprises` or `begin`, so that `lastSurprise_` follows; the others go
 * straight through `wrap`. A request that fails its opening checks returns an empty list.
 */
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>

namespace kobble::episodes {

#ifdef KOBBLE_DEBUG_SCENES
namespace {

using brain::CaseVerdict;

// The verdict named by the scene id's last word ("case.sent.timeout"), empty words ignored.
std::optional<CaseVerdict> verdictOf(std::string_view scene) {
    // Trailing dots go first: "case.sent.timeout." would otherwise end in an empty word and match
    // no verdict.
    while (scene.ends_with('.'))
        scene.remove_suffix(1);
    // In "case.sent.timeout" the last dot is at index 9, so the word starts at 10. Without a dot
    // `rfind` gives npos, and npos + 1 wraps to 0, which takes the whole id as the word.
    const std::string_view word = scene.substr(scene.rfind('.') + 1);
    for (const CaseVerdict verdict : core::allCases<CaseVerdict>())
        if (brain::sceneWord(verdict) == word) return verdict;
    return std::nullopt;
}

// One exact call scene, or a sent scene whose id ends in "court", however many words lie between.
bool isCourtScene(std::string_view scene) {
    return scene == "case.call.court" || (scene.starts_with("case.sent.") && scene.ends_with("court"));
}

} // namespace
#endif

EngineEvents HouseholdEngine::reportSurprises(const brain::BrainEvents& brainEvents) {
    // With several surprises in the list the last one wins; with none, `lastSurprise_` keeps its
    // earlier value.
    for (const brain::BrainEvent& event : brainEvents)
        if (const auto* surprise = event.as<brain::event::Surprise>()) lastSurprise_ = surprise->instance;
    return wrap(brainEvents);
}

EngineEvents HouseholdEngine::debugLoanReport() {
    if (!brain.activeSurprises.empty()) return {};
    const auto lentWhileOwnerWatches = [&] {
        return std::ranges::any_of(brain::belongings::all(brain), [&](const content::Belonging& b) {
            return b.loan && brain.isOnScreen(b.owner);
        });
    };
    // An existing loan whose owner is on screen is enough for the report, so new lending is tried
    // just when there is none.
    if (!lentWhileOwnerWatches()) {
        const std::vector<brain::Pet> out = brain.household.outZida();
        const auto lendOnce = [&] {
            // Tries the out pets as borrower and owner in household order, passing over borrowers
            // who already have something borrowed and pairs with nothing to lend. The return
            // inside leaves both loops as soon as a belonging is out, so one loan is made rather
            // than one per pair.
            for (const brain::Pet& borrower : out) {
                if (!brain::belongings::borrowed(brain, borrower.id).empty()) continue;
                for (const brain::Pet& owner : out) {
                    if (owner.id == borrower.id) continue;
                    const auto belonging = brain::belongings::itemToLend(brain, owner.id, borrower.id);
                    if (!belonging) continue;
                    brain::belongings::settleBorrow(brain, brain::BorrowOutcome::late, borrower.id, owner.id,
                                                    {{"belonging", belonging->id.text()}, {"hours", "3"}});
                    if (std::ranges::any_of(brain::belongings::all(brain), &content::Belonging::isOut)) return;
                }
            }
        };
        lendOnce();
    }
    // Must follow the lending, so that a loan made just above is covered too, and come before the
    // report that is started from it.
    brain::belongings::debugOverdueLoans(brain);
    return reportSurprises(brain::belongings::startLoanReport(brain));
}

#ifdef KOBBLE_DEBUG_SCENES
EngineEvents HouseholdEngine::debugCaseScene(const std::string& scene,
                                             std::optional<content::PoliceVehicle> vehicle, double menace,
                                             double good, double falseAlarms, std::int64_t backers,
                                             std::optional<brain::CourtRuling> ruling) {
    // The lookup in the surprise catalogue also guards the dereference of `definition` further
    // down.
    if (sceneBusy() || !brain::justice::isTestSceneName(scene) || brain.content->surprises.surprise(scene) == nullptr)
        return {};
    const auto pair = brain::justice::debugCaseZida(brain);
    if (!pair) return {};
    const auto [reporter, accused] = *pair;
    // Both records are written before the scene is chosen, so they stay in the household even when
    // a later branch starts nothing. Menace and good go to the accused, false alarms to the
    // reporter.
    brain::justice::debugRecord(brain, accused, menace, good, 0);
    brain::justice::debugRecord(brain, reporter, 0, 0, falseAlarms);
    const std::optional<CaseVerdict> verdict = verdictOf(scene);

    // Has to come before the "case.sent." branch, since a sent court scene has that prefix too and
    // would be taken for an ordinary hearing.
    if (isCourtScene(scene))
        return reportSurprises(brain::justice::debugCourt(brain, reporter, accused, ruling,
                                                          scene.starts_with("case.call") ? "call" : "sent"));
    if (scene == "case.report") {
        const std::vector<brain::CaseLead> leads = brain::justice::caseLeads(brain, reporter, accused);
        // A report is built on a lead between these two pets; with several, the first is used.
        if (leads.empty()) return {};
        return reportSurprises(brain::justice::startCaseReport(brain, reporter, accused, leads.front()));
    }
    if (scene == "case.ruling") return reportSurprises(brain::justice::debugOpenCase(brain, reporter, accused, true));
    if (scene.starts_with("case.sent.")) {
        if (!verdict) return {};
        std::vector<core::Uuid> supporters;
        for (const brain::Pet& pet : brain.household.outZida()) {
            // Takes the first out pets who are not part of the case, up to `backers`; a negative
            // number counts as 0. With reporter, accused and three more pets out, `backers` of 2
            // takes the first two of those three. `cmp_greater_equal` compares the unsigned size
            // with the signed limit without converting either.
            if (std::cmp_greater_equal(supporters.size(), std::max<std::int64_t>(backers, 0))) break;
            if (pet.id != reporter && pet.id != accused) supporters.push_back(pet.id);
        }
        return reportSurprises(
            brain::justice::debugHearing(brain, reporter, accused, *verdict, vehicle, false, supporters));
    }
    // "case.call.fuss" is let through by its full id, so it needs no verdict word.
    if (scene.starts_with("case.call.") && (verdict || scene == "case.call.fuss")) {
        const content::SurpriseDefinition& definition = *brain.content->surprises.surprise(scene);
        brain::Brain::Roles roles{{"a", reporter}, {"b", accused}};
        brain::Brain::Params params;
        // The parameters are worked out from the roles, so this must happen before the roles are
        // moved into the instance.
        CaseSurprises::addParams(params, scene, roles, brain, vehicle);
        return begin(brain::SurpriseInstance{.id = brain.newID(),
                                             .type = scene,
                                             .tag = definition.tag,
                                             .roles = std::move(roles),
                                             .startedAt = brain.now(),
                                             .duration = definition.duration,
                                             .params = std::move(params),
                                             .rareCoat = std::nullopt});
    }
    return {};
}

EngineEvents HouseholdEngine::debugPhoneScene(const std::string& type) {
    if (sceneBusy()) return {};
    const content::SurpriseDefinition* definition = brain.content->surprises.surprise(type);
    if (definition == nullptr) return {};
    // The brain casts the scene itself, and without a cast nothing starts. Both families are then
    // offered the type and may add their parameters, while `roles` is still intact.
    auto roles = brain::justice::debugPhoneZida(brain, type);
    if (!roles) return {};
    brain::Brain::Params params;
    SocialSurprises::addParams(params, type, *roles, brain);
    TaxSurprises::addParams(params, type, *roles, brain);
    return begin(brain::SurpriseInstance{.id = brain.newID(),
                                         .type = type,
                                         .tag = definition->tag,
                                         .roles = std::move(*roles),
                                         .startedAt = brain.now(),
                                         .duration = definition->duration,
                                         .params = std::move(params),
                                         .rareCoat = std::nullopt});
}

EngineEvents HouseholdEngine::debugMoveOut(const core::Uuid& pet) {
    return wrap(brain::justice::debugMoveOut(brain, pet));
}

EngineEvents HouseholdEngine::debugComeHome() {
    return wrap(brain::justice::debugComeHome(brain));
}
#endif

EngineEvents HouseholdEngine::debugChaos(int level) {
    return wrap(brain.debugChaos(level));
}

EngineEvents HouseholdEngine::debugPost() {
    // Phones are switched on before the post and stay on afterwards.
    brain.household.petPhones = true;
    return wrap(brain::phones::postSomething(brain, std::nullopt, std::nullopt));
}

} // namespace kobble::episodes
