/*
 * Checks the beats, events, facts, cosmetics, belongings and spoken lines of a content bundle.
 * Each ContentValidator method here works alone and returns its own list of issues, with texts
 * handed to TextChecks. beatIssues passes each template to beatTemplateIssues, which collects the
 * allowed placeholder names with knownPlaceholders and then tests the names found in the beat's
 * text with isKnownPlaceholder. Faults are collected rather than ending the run, so one bad entry
 * doesn't hide another.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/validator/TextChecks.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;
using IDs = ContentValidator::IDs;

// The placeholders a beat's text may use: its roles and variables, the fixed names, and what its
// conditions and reporters bring along.
IDs knownPlaceholders(const BeatTemplate& beat) {
    // These names are allowed in every beat. A new fixed placeholder has to be added here, or each
    // beat that uses it is reported.
    IDs known{"place", "brbTime", "n", "stray", "act", "event", "minutes"};
    for (const auto& [name, requirement] : beat.roles) {
        known.insert(name);
        // One reporting role is enough to allow {about} in the whole text, and further ones change
        // nothing.
        if (requirement.reports) known.insert("about");
    }
    if (beat.vars) {
        for (const auto& [name, values] : *beat.vars)
            known.insert(name);
    }
    // An absent setting counts as false, so {opp} and {crew} are allowed only where the beat asks
    // for them.
    if (beat.require && beat.require->oppRecent.value_or(false)) known.insert("opp");
    if (beat.require && beat.require->crew.value_or(false)) known.insert("crew");
    return known;
}

// {Place} stands for place: only the first character is folded.
bool isKnownPlaceholder(const IDs& known, std::string name) {
    // The exact name is tried first, so a role whose name starts with a capital is found as
    // written. After that {BrbTime} is looked up as brbTime, while {PLACE} becomes pLACE and stays
    // unknown.
    if (known.contains(name)) return true;
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return known.contains(name);
}

void beatTemplateIssues(Issues& issues, const BeatTemplate& beat, const IDs& traitIDs) {
    const std::string file = "beats.json";
    const std::string at = "beats." + beat.id;
    TextChecks::textIssues(issues, beat.text, file, at);
    if (beat.title) TextChecks::textIssues(issues, *beat.title, file, at + ".title");
    if (beat.nextTime) TextChecks::textIssues(issues, *beat.nextTime, file, at + ".nextTime");
    // This loop and the next compare in both directions. With roles a and b and the order a, c,
    // the first reports c as unknown and the second reports b as missing.
    for (const auto& name : beat.roleOrder) {
        if (!beat.roles.contains(name)) issues.push_back({file, at, "roleOrder names unknown role " + name});
    }
    for (const auto& [name, requirement] : beat.roles) {
        if (std::find(beat.roleOrder.begin(), beat.roleOrder.end(), name) == beat.roleOrder.end()) {
            issues.push_back({file, at, "role " + name + " missing from roleOrder"});
        }
    }
    for (const auto& [name, requirement] : beat.roles) {
        if (requirement.trait && !traitIDs.contains(*requirement.trait)) {
            issues.push_back({file, at, "unknown trait " + *requirement.trait});
        }
        // A role may set trait, anyTrait, both or neither; this guards the dereference below.
        if (!requirement.anyTrait) continue;
        for (const auto& trait : *requirement.anyTrait) {
            if (!traitIDs.contains(trait)) issues.push_back({file, at, "unknown trait " + trait});
        }
    }
    const auto known = knownPlaceholders(beat);
    for (const auto& name : TextChecks::placeholdersIn(beat.text)) {
        if (!isKnownPlaceholder(known, name))
            issues.push_back({file, at, "unknown placeholder {" + name + "}"});
    }
    // Ends the function for a beat without effects, so a check that concerns all beats must go
    // above this line.
    if (!beat.effects) return;
    for (const auto& effect : *beat.effects) {
        // An effect without a memory is fine; only the kind of a given one is tested.
        if (effect.memory && !ContentValidator::memoryKinds.contains(effect.memory->kind)) {
            issues.push_back({file, at, "unknown memory kind " + effect.memory->kind});
        }
    }
}

} // namespace

ContentValidator::Issues ContentValidator::eventIssues(const ContentBundle& bundle) {
    const std::string file = "events.json";
    constexpr std::string_view rarePrefix = "rare:";
    // Collected before the events are read, so that each rare item of a calendar needs just one
    // lookup.
    IDs rareIDs;
    for (const auto& rare : bundle.species.rare)
        rareIDs.insert(rare.id);
    const auto& cosmetics = bundle.cosmetics;
    Issues issues;
    for (const auto& event : bundle.events.events) {
        const std::string at = "events." + event.id;
        // A calendar of the wrong length is reported, and its items are still checked.
        if (event.calendar.size() != 8) issues.push_back({file, at, "calendar needs 8 entries"});
        for (const auto& item : event.calendar) {
            // The prefix decides which names an item is held against. "rare:x" must have x among
            // the rare ids; an item without the prefix must be the event's own finale, the literal
            // "Mystery guest" or a known cosmetic.
            if (item.starts_with(rarePrefix)) {
                // The lookup passes a string_view, so the IDs type must support lookup by other
                // string types. The view points into item and makes no copy.
                if (!rareIDs.contains(std::string_view(item).substr(rarePrefix.size()))) {
                    issues.push_back({file, at, "unknown rare " + item});
                }
            } else if (item != event.finale.name && item != "Mystery guest" &&
                       !cosmetics.cosmeticNamed(item)) {
                issues.push_back({file, at, "calendar item " + item + " not in cosmetics.json"});
            }
            TextChecks::textIssues(issues, item, file, at);
        }
        // The three are checked as one text, located at the event itself.
        TextChecks::textIssues(issues, event.name + " " + event.finale.name + " " + event.finale.choice, file, at);
        for (const auto& rehearsal : event.rehearsals)
            TextChecks::textIssues(issues, rehearsal, file, at + ".rehearsals");
    }
    const auto& everyday = bundle.events.everyday;
    // Only the number of entries and their names are tested; that the list starts on Sunday is up
    // to the data.
    if (everyday.size() != 7) issues.push_back({file, "everyday", "needs 7 entries, Sunday first"});
    for (const auto& item : everyday) {
        // Stricter than an event's calendar: rare items and "Mystery guest" have no exception
        // here.
        if (!cosmetics.cosmeticNamed(item))
            issues.push_back({file, "everyday", "item " + item + " not in cosmetics.json"});
    }
    return issues;
}

ContentValidator::Issues ContentValidator::factIssues(const ContentBundle& bundle) {
    Issues issues;
    for (const auto& topic : bundle.facts.topics) {
        for (std::size_t i = 0; i < topic.facts.size(); ++i) {
            // The length limit has to be written out because the flag behind it is set; calls with
            // the usual limit and flag leave both to their defaults. The location counts from
            // zero, so a topic's first fact ends in [0].
            TextChecks::textIssues(issues, topic.facts[i], "facts.json", fmt::format("{}[{}]", topic.id, i),
                       TextChecks::maxTextLength, true);
        }
    }
    return issues;
}

ContentValidator::Issues ContentValidator::cosmeticIssues(const ContentBundle& bundle) {
    const std::string file = "cosmetics.json";
    const auto& catalog = bundle.cosmetics;
    Issues issues;
    for (const auto& cosmetic : catalog.cosmetics) {
        TextChecks::textIssues(issues, cosmetic.name, file, cosmetic.id);
        if (cosmetic.job) TextChecks::textIssues(issues, *cosmetic.job, file, cosmetic.id);
        // The design rules belong to the cosmetic itself, which returns plain messages; the file
        // and id are added here.
        for (const auto& message : cosmetic.designIssues())
            issues.push_back({file, cosmetic.id, message});
    }
    for (const auto& job : catalog.jobs()) {
        const bool clothed =
            std::any_of(job.pieces.begin(), job.pieces.end(), [](const CosmeticDefinition& piece) {
                return piece.slot == CosmeticDefinition::Slot::body;
            });
        // One body piece alone fails on the count, and two pieces without a body piece fail on
        // clothed.
        if (!clothed || job.pieces.size() < 2) {
            issues.push_back({file, job.name, "a job needs clothes and at least one accessory"});
        }
    }
    // Repeats collapse in the set, so a size below the list's length means at least one id is used
    // twice. One issue covers them all.
    std::set<std::string> ids;
    for (const auto& cosmetic : catalog.cosmetics)
        ids.insert(cosmetic.id);
    if (ids.size() != catalog.cosmetics.size()) issues.push_back({file, "cosmetics", "duplicate ids"});
    return issues;
}

ContentValidator::Issues ContentValidator::beatIssues(const ContentBundle& bundle, const Lookups& lookups) {
    const std::string file = "beats.json";
    const auto& catalog = bundle.beats;
    Issues issues;
    // Exactly 60 passes. A shorter catalog is reported and its beats are still checked below.
    if (catalog.beats.size() < 60) {
        issues.push_back(
            {file, "beats", fmt::format("need 60+ beat templates, found {}", catalog.beats.size())});
    }
    for (const auto& place : catalog.places)
        TextChecks::textIssues(issues, place, file, "places");
    if (catalog.topics) {
        for (const auto& topic : *catalog.topics)
            TextChecks::textIssues(issues, topic, file, "topics");
    }
    for (const auto& beat : catalog.beats)
        beatTemplateIssues(issues, beat, lookups.traitIDs);
    return issues;
}

ContentValidator::Issues ContentValidator::belongingTextIssues(const ContentBundle& bundle) {
    const std::string file = "belongings.json";
    Issues issues;
    for (const auto& item : bundle.belongings.items) {
        const std::string at = "belongings." + item.id;
        // The last argument replaces the usual maximum length: 24 for a name, 30 for a topic.
        TextChecks::textIssues(issues, item.name, file, at + ".name", 24);
        TextChecks::textIssues(issues, item.topic, file, at + ".topic", 30);
    }
    return issues;
}

ContentValidator::Issues ContentValidator::lineIssues(const ContentBundle& bundle, const Lookups& lookups) {
    // The lines are checked as one collection, so this is a general label and the key tells which
    // entry is meant.
    const std::string file = "lines";
    Issues issues;
    for (const auto& [key, entry] : bundle.lines.allEntries()) {
        TextChecks::lineRuleIssues(issues, entry.text, lookups.petNames, file, key);
        // An absent list becomes an empty one, so an entry without traits, moods or kinds passes
        // these three loops.
        for (const auto& trait : entry.traits.value_or(std::vector<std::string>{})) {
            if (!lookups.traitIDs.contains(trait)) issues.push_back({file, key, "unknown trait " + trait});
        }
        for (const auto& mood : entry.moods.value_or(std::vector<std::string>{})) {
            if (!moods.contains(mood)) issues.push_back({file, key, "unknown mood " + mood});
        }
        for (const auto& kind : entry.kinds.value_or(std::vector<std::string>{})) {
            if (!lookups.kindIDs.contains(kind)) issues.push_back({file, key, "unknown kind " + kind});
        }
    }
    // The loops from here on look for keys that are missing rather than for faults in entries. A
    // key counts as present when lines.pools holds it, and each list has its own message to tell
    // who needs the lines.
    for (const auto key : chaseLines)
        if (!bundle.lines.pools.contains(std::string(key)))
            issues.push_back({file, std::string(key), "the chases need lines for this key"});
    for (const auto key : oppLines)
        if (!bundle.lines.pools.contains(std::string(key)))
            issues.push_back({file, std::string(key), "the visitors need lines for this key"});
    for (const auto key : bystanderLines)
        if (!bundle.lines.pools.contains(std::string(key)))
            issues.push_back({file, std::string(key), "the onlookers of trouble need lines for this key"});
    for (const auto key : gigglesLines)
        if (!bundle.lines.pools.contains(std::string(key)))
            issues.push_back({file, std::string(key), "the giggles need lines for this key"});
    return issues;
}

} // namespace kobble::content
