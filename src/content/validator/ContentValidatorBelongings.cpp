/*
 * Checks the things pets can own and what the borrowing system needs from the rest of the bundle.
 * The catalog's size comes first, then each item by itself, then the scenes, line pools and
 * surprise steps that lending relies on. Findings are filed under the content they concern, so
 * this step also reports on surprises and lines.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/validator/ContentValidatorSteps.hpp"
#include "content/text/TextMeasure.hpp"
#include "core/text/NumberText.hpp"

#include <fmt/format.h>
#include <set>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;
using Action = SurpriseStep::Action;

constexpr std::string_view belongingsFile = "belongings.json";
// The count and the risk limits below are also written out in the message texts, so change both
// together.
constexpr std::size_t fewestBelongings = 10;
constexpr double leastRisk = 0.3;
constexpr double mostRisk = 1.6;

// The caller passes the same seen set for every item; that is how a repeated id shows up. No
// finding ends the checks early, so one item can give several issues.
void itemIssues(Issues& issues, const BelongingDefinition& item, const ContentValidator::IDs& traitIDs,
                const ContentValidator::IDs& kindIDs, std::set<std::string, std::less<>>& seen) {
    const auto location = "belongings." + item.id;
    if (!seen.insert(item.id).second) addIssue(issues, belongingsFile, location, "id used twice");
    if (!BelongingCatalog::props.contains(item.prop)) {
        addIssue(issues, belongingsFile, location, "no drawing for prop " + item.prop);
    }
    for (const auto* color : {&item.color, &item.color2}) {
        if (!isHexColour(*color)) {
            addIssue(issues, belongingsFile, location, "color " + *color + " isn't #RRGGBB");
        }
    }
    // The range is tested as a negated "inside", so a NaN risk is reported as well. Both ends
    // belong to the range: 1.6 passes, 1.7 doesn't.
    if (!(item.risk >= leastRisk && item.risk <= mostRisk)) {
        addIssue(issues, belongingsFile, location,
            fmt::format("risk {} outside 0.3 to 1.6", core::numberText(item.risk)));
    }
    sizeWalkIssues(issues, belongingsFile, location, item.sizes, 0.25, 1.6);
    // An item without fits gets a default one, so the loops below need no case of their own. The
    // local copy also outlives both loops.
    const auto fits = item.fits.value_or(BelongingDefinition::Fits{});
    for (const auto& kind : listOr(fits.kinds)) {
        if (!kindIDs.contains(kind)) addIssue(issues, belongingsFile, location, "unknown kind " + kind);
    }
    for (const auto& trait : listOr(fits.traits)) {
        if (!traitIDs.contains(trait)) addIssue(issues, belongingsFile, location, "unknown trait " + trait);
    }
}

} // namespace

ContentValidator::Issues ContentValidator::belongingIssues(const ContentBundle& bundle, const IDs& traitIDs,
                                                           const IDs& kindIDs) {
    Issues issues;
    const auto& items = bundle.belongings.items;
    // Too few items is one issue and no reason to stop: with 9 items, all 9 are still checked.
    if (items.size() < fewestBelongings) {
        addIssue(issues, belongingsFile, "items", fmt::format("need 10+ things, found {}", items.size()));
    }
    std::set<std::string, std::less<>> seen;
    for (const auto& item : items)
        itemIssues(issues, item, traitIDs, kindIDs, seen);

    for (const auto scene : borrowScenes) {
        if (bundle.surprises.surprise(scene) == nullptr) {
            addIssue(issues, surprisesFile, std::string(scene), "the borrowing system needs this scene");
        }
    }
    // It is enough that the key exists; the entries of the pool are not looked at here.
    for (const auto key : borrowLines) {
        if (!bundle.lines.pools.contains(std::string(key))) {
            addIssue(issues, "lines", std::string(key), "the borrowing system needs lines for this key");
        }
    }
    for (const auto& surprise : bundle.surprises.surprises) {
        for (const auto& step : surprise.steps) {
            // Every surprise is searched, not just the borrowing scenes. The location names the
            // surprise and not the step, so two faulty steps in one surprise give two issues at
            // the same place.
            const bool lending = step.action == Action::lend || step.action == Action::giveBack;
            if (lending && !step.target) {
                addIssue(issues, surprisesFile, "surprises." + surprise.id,
                    fmt::format("{} needs a target", core::enumId(step.action)));
            }
        }
    }
    return issues;
}

} // namespace kobble::content
