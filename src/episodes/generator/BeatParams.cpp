/*
 * Turns a chosen template and its cast into the parameter map that Episode::render later fills
 * into the text. Pets go in as encoded references, so their names are looked up at display time.
 * Keys are written in a fixed order into one map, and a later write replaces an earlier one under
 * the same key. Word picks and the round number advance the "episode" stream, so moving a step
 * also shifts the draws after it.
 */
#include "episodes/generator/EpisodeGenerator.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/generator/GeneratorSupport.hpp"

#include <algorithm>
#include <string>

namespace kobble::episodes {
namespace {

using Cast = EpisodeGenerator::Cast;

// One word of the list from the episode stream; no draw for an empty list.
std::optional<std::string> pickWord(brain::Brain& brain, const std::vector<std::string>& words) {
    return brain.roll(EpisodeGenerator::stream, [&](core::PCG32& g) { return g.pick(words); });
}

// The first crew of the pet cast as "a", else the first crew holding anyone of the cast.
std::optional<brain::Crew> crewOf(const brain::Brain& brain, const Cast& cast) {
    if (const auto a = support::petIn(cast, "a"))
        if (auto crew = brain::group::crew(brain, *a)) return crew;
    // Reached when "a" is not cast or has no crew. If "b" belongs to the second crew listed and
    // nobody cast is in the first, the second is returned.
    const auto& crews = brain::group::crews(brain);
    const auto found = std::ranges::find_if(crews, [&](const brain::Crew& crew) {
        return std::ranges::any_of(crew.members, [&](const core::Uuid& m) { return support::contains(cast, m); });
    });
    return found == crews.end() ? std::nullopt : std::optional{*found};
}

// "Day {n}" counts the days of the pair's current label; "Night {n}" the event's night; any
// other title gets a round number.
std::string numberFor(const content::BeatTemplate& beat, const Cast& cast, brain::Brain& brain,
                      const EpisodeGenerator::Situation& situation) {
    const std::string title = beat.title.value_or("");
    const auto a = support::petIn(cast, "a");
    const auto b = support::petIn(cast, "b");
    if (title.find("Day {n}") != std::string::npos && a && b) {
        const brain::Relationship* bond = brain.household.relationship(*a, *b);
        const int days = bond ? brain.household.day - bond->since : 0;
        // Counted from one: a label since day 10 gives "4" on day 13. No relationship, or a label
        // that began today, gives "1".
        return std::to_string(days >= 1 ? days + 1 : 1);
    }
    if (title.find("Night {n}") != std::string::npos && situation.event)
        return std::to_string(situation.event->dayIndex + 1);
    // Gives 5 to 45 in steps of five: a draw of 20 leaves 2 after the modulo, hence 15. The two
    // branches above return without drawing.
    return std::to_string(5 * (support::draw(brain) % 9 + 1));
}

} // namespace

TemplateParams EpisodeGenerator::fillParams(const content::BeatTemplate& beat, const Cast& cast, brain::Brain& brain,
                                            const Situation& situation) {
    TemplateParams params;
    for (const auto& [role, pet] : cast) params[role] = brain::Memory::petParam(pet);

    // A role may name another role it reports on. The topic of the first lead between those two
    // pets becomes "about"; with several such roles, the last one that has leads decides.
    for (const auto& [role, requirement] : beat.roles) {
        const auto reporter = support::petIn(cast, role);
        const auto accused = requirement.reports ? support::petIn(cast, *requirement.reports) : std::nullopt;
        if (!reporter || !accused) continue;
        const std::vector<brain::CaseLead> leads = brain::justice::caseLeads(brain, *reporter, *accused);
        if (!leads.empty()) params["about"] = leads.front().subject.topic;
    }

    params["place"] = pickWord(brain, brain.content->beats.places).value_or("along the bottom of the screen");
    // The beat's own lists come after "place", so a list with that name replaces the general pick.
    // The key is set even for an empty list, because render leaves a placeholder without a
    // parameter as written.
    if (beat.vars)
        for (const auto& [name, words] : *beat.vars) params[name] = pickWord(brain, words).value_or("");

    const brain::Household& household = brain.household;
    if (household.brb) params["brbTime"] = brain::Memory::timeParam(*household.brb);
    if (situation.stray) params["stray"] = situation.stray->name;
    if (const auto crew = crewOf(brain, cast)) params["crew"] = crew->name;
    // A value already put under "opp" by the beat's roles or lists is kept.
    if (household.lastOpp && !params.contains("opp")) params["opp"] = content::englishName(household.lastOpp->opp);
    if (situation.event) {
        params["event"] = situation.event->shortName();
        params["act"] = pickWord(brain, situation.event->event.rehearsals).value_or(content::LPK("a routine"));
    }
    params["n"] = numberFor(beat, cast, brain, situation);
    return params;
}

} // namespace kobble::episodes
