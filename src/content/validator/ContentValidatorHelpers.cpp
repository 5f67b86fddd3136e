/*
 * Checks the helpers, species, kind relations, collection totals, trait pairs, zida pets and
 * strays of a content bundle against each other and against known ids. Each ContentValidator
 * method here reads the bundle, gathers its own issue list and returns it, and none needs another
 * to have run first. Trait, kind and group ids are tested against the sets the caller passes in
 * Lookups, while free text goes to TextChecks together with the list being filled. A fault doesn't
 * end a method early, so the entries after it are still checked.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/helpers/HelperHandling.hpp"
#include "content/catalogs/helpers/HelperTileIds.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/validator/TextChecks.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <variant>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;

// 1i: a `one` option's text default must be one of its choices; other defaults are not checked.
bool hasStrayDefault(const HelperOptionDefinition& option, std::string& text) {
    // False also covers the cases with nothing to compare: another kind of option, no choices, or
    // a default that isn't a string. The text is then left as it was.
    if (option.kind != HelperOptionDefinition::Kind::one || !option.options) return false;
    const auto* value = std::get_if<std::string>(&option.defaultValue.payload());
    if (!value) return false;
    // Set even when the default turns out to be a valid choice, so the caller may use it only
    // after a true result.
    text = *value;
    return std::find(option.options->begin(), option.options->end(), *value) == option.options->end();
}

// 1j: the sections together list every choice exactly once.
bool sectionsMisfit(const HelperOptionDefinition& option) {
    // The sections are dereferenced without a test, so the caller must make sure they are set.
    std::set<std::string> listed;
    bool repeated = false;
    for (const auto& section : *option.sections) {
        // The insert must stand left of the ||: on the right it would be skipped after the first
        // repeat, and listed would miss names.
        for (const auto& name : section.options)
            repeated = !listed.insert(name).second || repeated;
    }
    const std::set<std::string> offered =
        option.options ? std::set<std::string>(option.options->begin(), option.options->end())
                       : std::set<std::string>{};
    // Both tests are needed. With choices a and b, sections [a] and [a, b] list the right set but
    // repeat a, while [a] alone repeats nothing but leaves out b.
    return repeated || listed != offered;
}

// Appends to the caller's issues and runs all its checks, so one helper can yield several entries.
// Faults of an option are located by the option's own id below the helper's.
void helperEntryIssues(Issues& issues, const HelperDefinition& helper, const ContentValidator::Lookups& lookups,
                       const std::set<std::string>& deliverable, const AlertStyleCatalog& alerts) {
    const std::string file = "helpers.json";
    const std::string at = "helpers." + helper.id;
    if (!lookups.groupIDs.contains(helper.group))
        issues.push_back({file, at, "unknown group " + helper.group});
    if (!deliverable.contains(helper.pet)) issues.push_back({file, at, "unknown pet " + helper.pet});
    if (!lookups.kindIDs.contains(helper.petSpecies)) {
        issues.push_back({file, at, "unknown species " + helper.petSpecies});
    }
    if (!ContentValidator::deliveryStyles.contains(helper.defaultDelivery)) {
        issues.push_back({file, at, "unknown delivery " + helper.defaultDelivery});
    }
    // Tile, home section and alert style are optional and are looked up only when set.
    if (helper.tile && std::ranges::find(helperTileIds, *helper.tile) == helperTileIds.end())
        issues.push_back({file, at, "unknown tile " + *helper.tile});
    if (helper.home && std::ranges::find(helperHomeSectionIds, *helper.home) == helperHomeSectionIds.end())
        issues.push_back({file, at, "unknown home section " + *helper.home});
    if (helper.alertStyle && std::ranges::find(alerts.styles, *helper.alertStyle, &AlertStyleCatalog::Style::id) ==
                                 alerts.styles.end()) {
        issues.push_back({file, at, "unknown alert style " + *helper.alertStyle});
    }
    // value_or returns a copy, which the loop keeps alive until it ends; an absent list means no
    // rounds.
    for (const auto& trait : helper.handling.value_or(std::vector<std::string>{})) {
        if (std::ranges::find(helperHandlingIds, trait) == helperHandlingIds.end())
            issues.push_back({file, at, "unknown handling " + trait});
    }
    for (const auto& source : helper.sources) {
        if (!ContentValidator::knownSources.contains(source))
            issues.push_back({file, at, "unknown source " + source});
    }
    for (const auto& option : helper.options) {
        const std::string optionAt = at + ".options." + option.id;
        std::string text;
        if (hasStrayDefault(option, text))
            issues.push_back({file, optionAt, "default " + text + " not in options"});
        if (option.sections && sectionsMisfit(option)) {
            issues.push_back({file, optionAt, "sections must list every option exactly once"});
        }
    }
    if (helper.card.actions.size() > 2) issues.push_back({file, at, "more than two card actions"});
    TextChecks::lineRuleIssues(issues, helper.line, lookups.petNames, file, at + ".line");
    // Title and body are checked as one text, and the space keeps the last word of one apart from
    // the first of the other.
    TextChecks::textIssues(issues, helper.card.title + " " + helper.card.body, file, at + ".card");
}

} // namespace

ContentValidator::Issues ContentValidator::helperIssues(const ContentBundle& bundle, const Lookups& lookups) {
    const std::string file = "helpers.json";
    const auto& catalog = bundle.helpers;
    Issues issues;
    for (const auto& group : catalog.groups) {
        const auto found = std::count_if(catalog.helpers.begin(), catalog.helpers.end(),
                                         [&](const HelperDefinition& h) { return h.group == group.id; });
        if (found != group.count) {
            issues.push_back(
                {file, "groups." + group.id, fmt::format("count says {}, found {}", group.count, found)});
        }
    }
    // A set drops repeats, so a size below the list's length means that some id occurs twice: ids
    // a, b, a give 2 against 3. The issue doesn't say which id it was.
    std::set<std::string> ids;
    for (const auto& helper : catalog.helpers)
        ids.insert(helper.id);
    if (ids.size() != catalog.helpers.size()) issues.push_back({file, "helpers", "duplicate helper ids"});
    for (const auto& group : catalog.groups) {
        const auto found = catalog.helpersIn(group.id).size();
        // The cast makes both sides unsigned. A negative count would become a huge number and
        // still be reported.
        if (found != static_cast<std::size_t>(group.count)) {
            issues.push_back(
                {file, "groups." + group.id, fmt::format("count {} but {} helpers", group.count, found)});
        }
    }
    // Worked out once and shared by all helpers in the loop.
    const auto deliverable = bundle.deliverablePetIDs();
    for (const auto& helper : catalog.helpers)
        helperEntryIssues(issues, helper, lookups, deliverable, bundle.alerts);
    return issues;
}

ContentValidator::Issues ContentValidator::kindIssues(const ContentBundle& bundle, const Lookups& lookups) {
    const std::string file = "species.json";
    Issues issues;
    for (const auto& kind : bundle.species.kinds) {
        const std::string at = "kinds." + kind.id;
        for (const auto& trait : kind.traitPool) {
            if (!lookups.traitIDs.contains(trait)) issues.push_back({file, at, "unknown trait " + trait});
        }
        if (kind.coats.size() <= 2) issues.push_back({file, at, "expected at least 3 coats"});
        for (const auto& coat : kind.coats) {
            if (!isHexColour(coat.fur)) issues.push_back({file, at + "." + coat.id, "fur " + coat.fur});
        }
        for (const auto& like : kind.likes)
            TextChecks::textIssues(issues, like, file, at + ".likes");
        for (const auto& dislike : kind.dislikes)
            TextChecks::textIssues(issues, dislike, file, at + ".likes");
    }
    return issues;
}

ContentValidator::Issues ContentValidator::relationIssues(const ContentBundle& bundle,
                                                          const Lookups& lookups) {
    const std::string file = "species.json";
    Issues issues;
    // Relations are optional, and a bundle without them has no issues here.
    if (!bundle.species.relations) return issues;
    std::set<std::string> seen;
    for (const auto& relation : *bundle.species.relations) {
        const std::string at = "relations." + relation.a + "-" + relation.b;
        // Only the second side may be anyKind; the first must be a known kind.
        const bool bKnown = lookups.kindIDs.contains(relation.b) || relation.b == KindRelation::anyKind;
        // Three faults share one message, and a relation that fails here still has its numbers and
        // its pair checked.
        if (!lookups.kindIDs.contains(relation.a) || !bKnown || relation.a == relation.b) {
            issues.push_back({file, at, "unknown or repeated kind"});
        }
        // Written as negations so that a NaN is out of range too.
        const bool startOut =
            !(std::abs(relation.start) <= 80) || (relation.startBA && !(std::abs(*relation.startBA) <= 80));
        // Both ends are included: 0.3 and 2.5 pass, 2.6 fails. For the start values above, 80 and
        // -80 pass, and startBA is tested only when given.
        const bool volatilityOut = !(relation.volatility >= 0.3 && relation.volatility <= 2.5);
        if (startOut || volatilityOut) {
            issues.push_back({file, at, "start must be within \u00B180 and volatility 0.3\u20262.5"});
        }
        // The smaller name goes first, so a-b and b-a both give the key a|b and the second is
        // reported. A pair with anyKind has a key of its own and doesn't clash with a pair of two
        // named kinds.
        const auto key = std::min(relation.a, relation.b) + "|" + std::max(relation.a, relation.b);
        if (!seen.insert(key).second) issues.push_back({file, at, "pair listed twice"});
    }
    return issues;
}

// Compares the declared totals with what the bundle holds: two kinds with 3 and 4 coats need a
// regular total of 7.
ContentValidator::Issues ContentValidator::collectionIssues(const ContentBundle& bundle) {
    const auto& species = bundle.species;
    const auto& totals = species.collection;
    Issues issues;
    std::size_t coats = 0;
    for (const auto& kind : species.kinds)
        coats += kind.coats.size();
    if (coats != static_cast<std::size_t>(totals.regular)) {
        issues.push_back(
            {"species.json", "collection", fmt::format("regular {} but {} coats", totals.regular, coats)});
    }
    if (bundle.strays.strays.size() != static_cast<std::size_t>(totals.strays)) {
        issues.push_back({"strays.json", "strays", fmt::format("expected {} strays", totals.strays)});
    }
    if (species.rare.size() != static_cast<std::size_t>(totals.rare)) {
        issues.push_back({"species.json", "rare", fmt::format("expected {} rares", totals.rare)});
    }
    return issues;
}

ContentValidator::Issues ContentValidator::pairAffinityIssues(const ContentBundle& bundle,
                                                              const Lookups& lookups) {
    Issues issues;
    for (const auto& pair : bundle.traits.pairAffinity) {
        // Pointers let both sides share one test without copying the strings; if both are unknown,
        // both are reported.
        for (const auto* value : {&pair.a, &pair.b}) {
            // These two markers may take the place of a trait id on either side and are not looked
            // up.
            if (*value == PairAffinity::anyPet || *value == PairAffinity::sameKind) continue;
            if (!lookups.traitIDs.contains(*value)) {
                issues.push_back({"traits.json", "pairAffinity", "unknown trait " + *value});
            }
        }
    }
    return issues;
}

ContentValidator::Issues ContentValidator::zidaIssues(const ContentBundle& bundle, const Lookups& lookups) {
    const std::string file = "zida.json";
    Issues issues;
    for (const auto& pet : bundle.zida.zida) {
        if (!lookups.kindIDs.contains(pet.kind))
            issues.push_back({file, pet.id, "unknown kind " + pet.kind});
        if (!bundle.species.coat(pet.coat)) issues.push_back({file, pet.id, "unknown coat " + pet.coat});
        for (const auto& trait : pet.traits) {
            if (!lookups.traitIDs.contains(trait))
                issues.push_back({file, pet.id, "unknown trait " + trait});
        }
        // Unlike a stray's line, this one goes through textIssues and is not given the pet names.
        TextChecks::textIssues(issues, pet.line, file, pet.id);
    }
    return issues;
}

// The number of strays is not checked here but in collectionIssues.
ContentValidator::Issues ContentValidator::strayIssues(const ContentBundle& bundle, const Lookups& lookups) {
    const std::string file = "strays.json";
    Issues issues;
    for (const auto& stray : bundle.strays.strays) {
        if (!lookups.kindIDs.contains(stray.kind))
            issues.push_back({file, stray.id, "unknown kind " + stray.kind});
        for (const auto& trait : stray.traits) {
            if (!lookups.traitIDs.contains(trait))
                issues.push_back({file, stray.id, "unknown trait " + trait});
        }
        TextChecks::lineRuleIssues(issues, stray.line, lookups.petNames, file, stray.id + ".line");
    }
    return issues;
}

} // namespace kobble::content
