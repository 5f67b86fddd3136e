/*
 * Checks the case catalog, its police data and the scenes and lines they rely on, and gathers the
 * breaches in one list instead of stopping at the first. The steps only read the bundle and append
 * to that shared list, each issue naming the file and place it belongs to. The script checks run
 * over every surprise in the bundle, not just the police scenes; the id of a surprise decides
 * whether the stricter court and hearing rules apply too.
 */
#include "content/validator/CaseChecks.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidatorSteps.hpp"
#include "content/validator/TextChecks.hpp"
#include "core/Kind.hpp"
#include "core/text/NumberText.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <set>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;
using Action = SurpriseStep::Action;

constexpr std::string_view casesFile = "cases.json";

constexpr int maxTopicLength = 30;
constexpr int maxSignLength = 16;
constexpr int maxOfficerNameLength = 12;
// The messages below spell these limits out as text (0.2 to 0.95, 12 names, 8 kinds, 8 things to
// fuss about), so a changed number needs its message changed as well.
constexpr double leastEvidence = 0.2;
constexpr double mostEvidence = 0.95;
constexpr std::size_t fewestOfficerNames = 12;
constexpr std::size_t fewestOfficerKinds = 8;
constexpr std::size_t fewestFussTopics = 8;

// A step with one of these actions must name a target.
constexpr std::array targetedActions{Action::officerArrive, Action::sergeantArrive, Action::wagPaw,
                                     Action::shakePaws, Action::courtOpen};
// The conditions a choice may depend on, written without the "!" that negates them.
constexpr std::array<std::string_view, 2> choiceConditions{"officer", "judge"};
constexpr std::string_view judge = "j";
constexpr std::array<std::string_view, 3> rulings{"secondChance", "service", "grounded"};
// The roles that must act in a hearing which hands down a verdict.
constexpr std::array<std::string_view, 3> hearingRoles{"a", "b", "c"};

template <class Range, class Value>
bool holds(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

// Checks both ways: each known id must have a type, and each type must have a known id that no
// earlier type used. A missing one is reported under "types", a surplus one under its own id.
void typeIssues(Issues& issues, const CaseCatalog& cases) {
    for (const auto id : CaseCatalog::typeIDs) {
        if (cases.type(id) == nullptr) addIssue(issues, casesFile, "types", fmt::format("no type {}", id));
    }
    std::set<std::string, std::less<>> seen;
    for (const auto& type : cases.types) {
        const auto location = "cases." + type.id;
        if (!CaseCatalog::typeIDs.contains(type.id))
            addIssue(issues, casesFile, location, "unknown case kind " + type.id);
        if (!seen.insert(type.id).second) addIssue(issues, casesFile, location, "id used twice");
        CaseChecks::textIssues(issues, type.topic, location + ".topic", maxTopicLength);
        // Both limits are allowed. Written as a negated range so that a NaN, which fails every
        // comparison, is reported too.
        if (!(type.evidence >= leastEvidence && type.evidence <= mostEvidence)) {
            addIssue(issues, casesFile, location,
                fmt::format("evidence {} outside 0.2 to 0.95", core::numberText(type.evidence)));
        }
    }
}

void signIssues(Issues& issues, const CaseCatalog& cases) {
    CaseChecks::textIssues(issues, cases.signText, "signText", maxSignLength);
    CaseChecks::textIssues(issues, cases.serviceSignText, "serviceSignText", maxSignLength);
    CaseChecks::textIssues(issues, cases.homeSignText, "homeSignText", maxSignLength);
}

// A police kind may be any kind of the species catalog or any built-in kind.
void policeIssues(Issues& issues, const PoliceCatalog& police, const SpeciesCatalog& species) {
    if (police.judgeKinds.empty()) {
        addIssue(issues, casesFile, "police.judgeKinds", "needs at least one kind that looks wise");
    }
    if (police.names.size() < fewestOfficerNames) {
        addIssue(issues, casesFile, "police.names", "needs at least 12 names (a crew never repeats a name)");
    }
    // A set drops repeats, so 12 names with one given twice leave 11 and the sizes differ.
    if (std::set(police.names.begin(), police.names.end()).size() != police.names.size()) {
        addIssue(issues, casesFile, "police.names", "a name is used twice");
    }
    for (const auto& name : police.names) {
        CaseChecks::textIssues(issues, name, "police.names." + name, maxOfficerNameLength);
    }
    for (const auto& kind : police.kinds) {
        // Looks in the species catalog first and then among the built-in kinds; a match in either
        // is enough.
        const bool known = std::any_of(species.kinds.begin(), species.kinds.end(),
                                       [&](const auto& definition) { return definition.id == kind; }) ||
                           core::enumFromId<core::Kind>(kind).has_value();
        if (!known) addIssue(issues, casesFile, "police.kinds", "unknown kind " + kind);
    }
    const auto distinctKinds = std::set(police.kinds.begin(), police.kinds.end()).size();
    // Too few kinds and repeated kinds share one message: nine entries with one listed twice are
    // reported although eight differ.
    if (police.kinds.size() < fewestOfficerKinds || distinctKinds != police.kinds.size()) {
        addIssue(issues, casesFile, "police.kinds",
            "needs at least 8 different kinds (a crew of four never shares one with your pets)");
    }
    for (const auto& kind : police.judgeKinds) {
        // The judge's kinds must be a subset of the police kinds, so a kind added for judges has
        // to be listed in both places.
        if (!holds(police.kinds, kind))
            addIssue(issues, casesFile, "police.judgeKinds", kind + " is not one of police.kinds");
    }
    if (police.fuss.size() < fewestFussTopics) {
        addIssue(issues, casesFile, "police.fuss", "needs at least 8 things to fuss about");
    }
    std::set<std::string, std::less<>> seen;
    for (const auto& fuss : police.fuss) {
        const auto location = "police.fuss." + fuss.id;
        if (!seen.insert(fuss.id).second) addIssue(issues, casesFile, location, "id used twice");
        CaseChecks::textIssues(issues, fuss.topic, location, maxTopicLength);
    }
}

void sizeIssues(Issues& issues, const CaseCatalog& cases) {
    for (const auto& [vehicle, sizes] : cases.police.vehicles.all()) {
        sizeWalkIssues(issues, casesFile, fmt::format("police.vehicles.{}", vehicle), sizes, 0.8, 3.4);
    }
    for (const auto& [prop, sizes] : cases.props.all()) {
        sizeWalkIssues(issues, casesFile, fmt::format("props.{}", prop), sizes, 0.2, 1.3);
    }
}

// These gaps are filed under the surprises file and the lines, since that is where the scene or
// line has to be added, not in the case catalog.
void sceneAndLineIssues(Issues& issues, const ContentBundle& bundle) {
    for (const auto& scene : CaseCatalog::scenes()) {
        if (bundle.surprises.surprise(scene) == nullptr) {
            addIssue(issues, surprisesFile, scene, "the police system needs this scene");
        }
    }
    for (const auto key : ContentValidator::caseLines) {
        if (!bundle.lines.pools.contains(std::string(key))) {
            addIssue(issues, "lines", std::string(key), "the police system needs lines for this key");
        }
    }
}

void courtIssues(Issues& issues, const SurpriseDefinition& surprise, const std::string& location) {
    // Actor and action must match in the same step: a gavel brought down by another role does not
    // count. The order of the two steps is not checked.
    const auto byJudge = [&](Action action) {
        return std::any_of(surprise.steps.begin(), surprise.steps.end(), [&](const SurpriseStep& step) {
            return step.actor == judge && step.action == action;
        });
    };
    if (!byJudge(Action::courtOpen) || !byJudge(Action::gavel)) {
        addIssue(issues, surprisesFile, location,
            "a court needs its judge (j) to open the court and bring the gavel down");
    }
    for (const auto ruling : rulings) {
        const auto line = fmt::format("court.rule.{}", ruling);
        // The condition must be exactly this one ruling. A "court.rule.service" line whose
        // condition lists both "service" and "grounded" does not satisfy the check, and neither
        // does one without a condition.
        const std::vector<std::string> onlyRuling{std::string(ruling)};
        const bool found =
            std::any_of(surprise.steps.begin(), surprise.steps.end(), [&](const SurpriseStep& step) {
                return step.line == line && step.when == onlyRuling;
            });
        if (!found) {
            addIssue(issues, surprisesFile, location,
                fmt::format("a court needs the judge's line for {0} (when: [{0}])", ruling));
        }
    }
}

void effectIssues(Issues& issues, const StoryEffect& effect, const SurpriseDefinition& surprise,
                  const std::set<std::string, std::less<>>& roles, const std::string& location) {
    if (const auto& verdict = effect.caseVerdict) {
        // The size is tested first, because the fourth entry, the verdict, may be read only when
        // there are four. The role check below runs only on a well-formed verdict, so one effect
        // gives at most one of the two issues.
        if (verdict->size() != 4 || !CaseCatalog::verdicts.contains((*verdict)[3])) {
            addIssue(issues, surprisesFile, location, "caseVerdict needs [reporter, accused, officer, verdict]");
        } else if (surprise.id.starts_with("case.") &&
                   !std::all_of(hearingRoles.begin(), hearingRoles.end(),
                                [&](std::string_view role) { return roles.contains(role); })) {
            addIssue(issues, surprisesFile, location, "a hearing needs the roles a, b and c in its steps");
        }
    }
    // Both fields are optional and follow the same rule, so the loop goes over their addresses; an
    // absent one passes, and a present one must hold exactly one entry.
    for (const auto* picked : {&effect.caseAnswer, &effect.caseRuling}) {
        if (*picked && (*picked)->size() != 1) {
            addIssue(issues, surprisesFile, location, "caseAnswer and caseRuling take one choice");
        }
    }
}

// Takes one surprise through its targets, choice conditions, court rules and effects. Effects come
// last because they need the roles gathered from all the steps.
void scriptIssues(Issues& issues, const SurpriseDefinition& surprise) {
    const auto location = "surprises." + surprise.id;
    for (const auto& step : surprise.steps) {
        if (holds(targetedActions, step.action) && !step.target) {
            addIssue(issues, surprisesFile, location, fmt::format("{} needs a target", core::enumId(step.action)));
        }
    }
    const auto& choices = listOr(surprise.choices);
    for (const auto& choice : choices) {
        for (const auto& condition : listOr(choice.when)) {
            // Removes one leading "!", so "!judge" is looked up as "judge" while "!!judge" is
            // still unknown. The message shows the condition as it was written.
            const std::string_view name = condition.starts_with('!') ? std::string_view(condition).substr(1)
                                                                     : std::string_view(condition);
            if (!holds(choiceConditions, name)) {
                addIssue(issues, surprisesFile, location,
                    fmt::format("choice {} has an unknown condition {}", choice.id, condition));
            }
        }
    }
    if (surprise.id.ends_with(".court")) courtIssues(issues, surprise, location);

    // Only actors count as roles: one that appears merely as the target of a step is not in the
    // set, and a hearing that relies on it is reported.
    std::set<std::string, std::less<>> roles;
    for (const auto& step : surprise.steps) {
        if (step.actor) roles.insert(*step.actor);
    }
    for (const auto& effect : listOr(surprise.effects)) {
        effectIssues(issues, effect, surprise, roles, location);
    }
    // Effects of a choice are held to the same rules and the same roles as the surprise's own, so
    // a verdict reached through a choice needs a, b and c among the steps as well.
    for (const auto& choice : choices) {
        for (const auto& effect : choice.effects)
            effectIssues(issues, effect, surprise, roles, location);
    }
}

} // namespace

// Files whatever it finds under the case catalog, so it suits texts from that file only.
void CaseChecks::textIssues(Issues& issues, std::string_view text, std::string_view location, int maxLength) {
    TextChecks::wordAndLengthIssues(issues, text, casesFile, location, maxLength);
}

// The order of the steps is the order of the issues in the result.
CaseChecks::Issues CaseChecks::issues(const ContentBundle& bundle) {
    Issues issues;
    typeIssues(issues, bundle.cases);
    signIssues(issues, bundle.cases);
    policeIssues(issues, bundle.cases.police, bundle.species);
    sizeIssues(issues, bundle.cases);
    sceneAndLineIssues(issues, bundle);
    for (const auto& surprise : bundle.surprises.surprises)
        scriptIssues(issues, surprise);
    return issues;
}

} // namespace kobble::content
