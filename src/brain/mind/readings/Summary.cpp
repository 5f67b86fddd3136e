/*
 * Turns a household's state into the short texts and suggestions shown about it. The mood and its
 * reason both rest on a count of pair labels, and the reason also gains the first issue found in a
 * fixed order, if there is one. The feed works from memories instead: it keeps recent, weighty
 * ones, sorts them newest first, drops repeats, then picks wording and actions by kind. The
 * household is only read.
 */
#include "brain/mind/readings/Readings.hpp"

#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::readings {

namespace {

constexpr double distantTrust = 3;
// A memory from exactly this many days back still counts: on day 20, day 13 is in and day 12 is
// out.
constexpr int feedDays = 7;
constexpr double feedSalience = 0.3;

struct Feuds {
    int beefs = 0;
    int tensions = 0;
};

Feuds countFeuds(const std::vector<PairLabel>& labels) {
    Feuds feuds;
    for (const PairLabel& pair : labels) {
        if (pair.label == RelationshipLabel::beef) ++feuds.beefs;
        if (pair.label == RelationshipLabel::tension) ++feuds.tensions;
    }
    return feuds;
}

bool isQuarrel(MemoryKind kind) {
    return kind == MemoryKind::fight || kind == MemoryKind::heist || kind == MemoryKind::beef;
}

// The same moment remembered by several pets shows once.
std::string momentKey(const Memory& memory) {
    // The set sorts the ids and drops doubles, so A's memory of a fight with B and B's memory of
    // it give one key. Two fights of the same pair on one day share a key too.
    std::set<std::string> actors;
    for (const core::Uuid& actor : memory.actors) actors.insert(actor.text());
    std::string key = std::to_string(memory.day) + "|" + std::string(core::enumId(memory.kind)) + "|";
    for (const std::string& actor : actors) key += actor;
    return key;
}

} // namespace

// Beefs outweigh tensions: three or more give chaos, one or two give tense whatever the tensions.
// Without beefs, two tensions are tense and one is still fine.
HouseholdMood mood(const Household& household) {
    const Feuds feuds = countFeuds(pairLabels(household));
    if (feuds.beefs > 2) return HouseholdMood::chaos;
    if (feuds.beefs >= 1 || feuds.tensions >= 2) return HouseholdMood::tense;
    if (feuds.tensions == 1) return HouseholdMood::fine;
    return HouseholdMood::calm;
}

std::string moodReason(const Household& household) {
    const Feuds feuds = countFeuds(pairLabels(household));
    std::string reason;
    if (feuds.beefs >= 1)
        reason = content::L("{count, plural, one {# beef going on} other {# beefs going on}}",
                            {{"count", std::to_string(feuds.beefs)}});
    else if (feuds.tensions >= 1)
        reason = content::L("{count, plural, one {# tension brewing} other {# tensions brewing}}",
                            {{"count", std::to_string(feuds.tensions)}});
    else
        reason = content::L("everyone gets along");
    if (const auto issue = topIssue(household)) reason += " \u00B7 " + *issue;
    return reason;
}

// The first hit wins: a boxed pet, a pet with a grudge against the user, the least trusting
// present pet below the threshold, then a crush. Empty when none of these yields a text.
std::optional<std::string> topIssue(const Household& household) {
    if (const Pet* boxed = household.petInBox())
        return content::L("{name} moved into the box", {{"name", boxed->name}});
    for (const Pet& pet : household.zida)
        if (!userGrudges(household, pet.id).empty()) return content::L("{name} is ignoring you", {{"name", pet.name}});
    const std::vector<Pet> present = household.presentZida();
    // Points into the local vector above, which has to outlive it. The strict comparison keeps the
    // earlier pet when two share the lowest trust.
    const Pet* distant = nullptr;
    for (const Pet& pet : present)
        if (pet.trust < distantTrust && (distant == nullptr || pet.trust < distant->trust)) distant = &pet;
    if (distant != nullptr) return content::L("{name} is keeping its distance", {{"name", distant->name}});
    const auto crush = std::ranges::find_if(household.relationships, [](const Relationship& r) { return r.crush; });
    if (crush == household.relationships.end()) return std::nullopt;
    const Pet* from = household.pet(crush->from);
    const Pet* to = household.pet(crush->to);
    if (from == nullptr || to == nullptr) return std::nullopt;
    return content::L("{a} has a crush on {b}", {{"a", from->name}, {"b", to->name}});
}

std::vector<FeedItem> feed(const Household& household, const core::Calendar& calendar, std::size_t limit) {
    std::vector<const Memory*> candidates;
    for (const Memory& m : household.memories)
        if (household.day - m.day <= feedDays && m.salience >= feedSalience) candidates.push_back(&m);
    // Stable, so memories of the same time keep the household's order, and with it which telling
    // of a moment comes first.
    std::ranges::stable_sort(candidates, [](const Memory* a, const Memory* b) { return a->at > b->at; });

    const PetNames names = household.names();
    const DisplayLocale locale{DisplayLocale::current().id, calendar};
    const auto petTexts = content::Localizer::zida();
    std::set<std::string> seen;
    std::vector<FeedItem> items;
    for (const Memory* memory : candidates) {
        if (items.size() >= limit) break;
        const auto owner = names.find(memory->owner);
        if (owner == names.end()) continue;
        const std::string& name = owner->second;
        // The first telling to get here claims the key, and it is the newest. Memories with one
        // actor or of a taken side skip the test, so they can show once for each pet that holds
        // them.
        if (memory->actors.size() >= 2 && memory->kind != MemoryKind::sideTaken &&
            !seen.insert(momentKey(*memory)).second)
            continue;
        const std::string text = memory->render(names, locale, *petTexts);
        const std::string prefixed = name + ": " + text;
        FeedItem item{*memory, {}, {}};
        using Action = FeedItem::Action;
        if (isQuarrel(memory->kind)) {
            item.text = text.starts_with(name) || memory->actors.size() > 1 ? text : prefixed;
            // Actions need a quarrel that is still open: unresolved, with its first two actors
            // labelled beef or tension now.
            if (memory->actors.size() >= 2 && !memory->resolved) {
                const RelationshipLabel pair = pairLabel(household, memory->actors[0], memory->actors[1]);
                if (pair == RelationshipLabel::beef || pair == RelationshipLabel::tension)
                    item.actions = {memory->templateText.find("taskbar") != std::string::npos ? Action::splitTheDock
                                                                                              : Action::makeItUp,
                                    Action::stayOut};
            }
        } else if (memory->kind == MemoryKind::jealous || memory->kind == MemoryKind::coldShoulder) {
            item.text = prefixed;
            item.actions = {Action::giveTreat};
        } else if (memory->kind == MemoryKind::sideTaken && memory->isGrudge && !memory->resolved) {
            item.text = content::L("{name} is still giving you the cold shoulder.", {{"name", name}}) + " " + text;
            item.actions = {Action::makeItUp};
        } else {
            // The name may stand anywhere in the text here, while a quarrel with one actor needs
            // it at the start to go without the prefix.
            item.text = text.find(name) != std::string::npos ? text : prefixed;
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace kobble::brain::readings
