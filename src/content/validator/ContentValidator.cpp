/*
 * Runs the whole content pass over one bundle and joins the findings of its steps into a single
 * list. The lookup sets are built first, because many steps test ids against them, and then the
 * steps run one after another without seeing each other's results. The alert, celebration and
 * delivery steps pass on what the catalogs report about themselves, while the motion step adds a
 * test for repeated ids across the list.
 */
#include "content/validator/ContentValidator.hpp"
#include "content/validator/CaseChecks.hpp"
#include "content/validator/ContentValidatorSteps.hpp"
#include "content/validator/ShowChecks.hpp"
#include "content/validator/SurpriseChecks.hpp"

#include "content/bundle/ContentBundle.hpp"

#include "core/codec/Json.hpp"

#include <iterator>

namespace kobble::content {

namespace {

// Takes the second list by value, so a step's returned list is moved in and its strings are moved
// on rather than copied.
void append(ContentValidator::Issues& issues, ContentValidator::Issues more) {
    issues.insert(issues.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// A catalog's own check messages, each as one issue at a fixed place.
ContentValidator::Issues relayed(const std::vector<std::string>& messages, std::string_view file,
                                 std::string_view location) {
    // The place is the same for the whole list, so only the message tells one of these issues from
    // another.
    ContentValidator::Issues issues;
    for (const auto& message : messages)
        issues.push_back({std::string(file), std::string(location), message});
    return issues;
}

} // namespace

// For example, a repeated motion id "wave" reads "motions.json › wave: id used twice".
std::string ContentValidator::Issue::description() const {
    return file + " \u203A " + location + ": " + message;
}

ContentValidator::Lookups ContentValidator::lookups(const ContentBundle& bundle) {
    Lookups lookups;
    // Sets swallow repeated ids, so a duplicate can't be found from these lookups; a step that
    // cares must walk the list itself, as motionIssues does.
    lookups.petNames = bundle.petNames();
    for (const auto& trait : bundle.traits.traits)
        lookups.traitIDs.insert(trait.id);
    for (const auto& kind : bundle.species.kinds)
        lookups.kindIDs.insert(kind.id);
    for (const auto& group : bundle.helpers.groups)
        lookups.groupIDs.insert(group.id);
    return lookups;
}

ContentValidator::Issues ContentValidator::validate(const ContentBundle& bundle) {
    // The steps borrow these sets by reference, so they are kept in a local for the whole pass.
    const auto found = lookups(bundle);
    Issues issues;
    // The order of these calls is the order of the issues in the result; moving a line reorders
    // the report.
    append(issues, helperIssues(bundle, found));
    append(issues, kindIssues(bundle, found));
    append(issues, relationIssues(bundle, found));
    append(issues, collectionIssues(bundle));
    append(issues, pairAffinityIssues(bundle, found));
    append(issues, zidaIssues(bundle, found));
    append(issues, strayIssues(bundle, found));
    append(issues, eventIssues(bundle));
    append(issues, factIssues(bundle));
    append(issues, cosmeticIssues(bundle));
    append(issues, beatIssues(bundle, found));
    append(issues, SurpriseChecks::listIssues(bundle));
    append(issues, SurpriseChecks::interviewIssues(bundle));
    append(issues, SurpriseChecks::surpriseIssues(bundle));
    append(issues, belongingTextIssues(bundle));
    append(issues, belongingIssues(bundle, found.traitIDs, found.kindIDs));
    append(issues, CaseChecks::issues(bundle));
    append(issues, serviceIssues(bundle));
    append(issues, feedPresetIssues(bundle));
    append(issues, lineIssues(bundle, found));
    append(issues, alertStyleIssues(bundle));
    append(issues, motionIssues(bundle));
    append(issues, celebrationIssues(bundle));
    append(issues, deliveryIssues(bundle));
    append(issues, ShowChecks::issues(bundle.shows, found.petNames));
    return issues;
}

ContentValidator::Issues ContentValidator::alertStyleIssues(const ContentBundle& bundle) {
    std::set<std::string> helperIDs;
    for (const auto& helper : bundle.helpers.helpers)
        helperIDs.insert(helper.id);
    std::set<std::string> lineKeys;
    // Only the key counts: a pool without entries still makes its key known.
    for (const auto& [key, entries] : bundle.lines.pools)
        lineKeys.insert(key);
    return relayed(bundle.alerts.issues(helperIDs, lineKeys, bundle.motions), "alerts.json", "styles");
}

ContentValidator::Issues ContentValidator::motionIssues(const ContentBundle& bundle) {
    constexpr std::string_view file = "motions.json";
    Issues issues;
    std::set<std::string, std::less<>> seen;
    for (const auto& motion : bundle.motions.motions) {
        // The first use of an id passes and each later one is reported, so an id used three times
        // gives two issues. The motion's own checks run for the repeats too.
        if (!seen.insert(motion.id).second) issues.push_back({std::string(file), motion.id, "id used twice"});
        for (const auto& message : motion.issues())
            issues.push_back({std::string(file), motion.id, message});
    }
    return issues;
}

ContentValidator::Issues ContentValidator::celebrationIssues(const ContentBundle& bundle) {
    return relayed(bundle.celebrations.issues(bundle.motions), "celebrations.json", "teams");
}

ContentValidator::Issues ContentValidator::deliveryIssues(const ContentBundle& bundle) {
    return relayed(bundle.deliveries.issues(bundle.motions), "deliveries.json", "catalog");
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::ContentValidator::Issue);
