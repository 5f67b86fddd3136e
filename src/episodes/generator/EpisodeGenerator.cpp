/*
 * Builds a whole episode around pickBeat and records it in the household. Energy is restored
 * first, then beats are picked one after another, spread over the absence, and searched for title,
 * teaser and cliffhanger pet. The old hint and remembered lines steer the picks, so both are
 * replaced after picking is done. What is written back is the new hint, a summary and the ids of
 * the told beats.
 */
#include "episodes/generator/EpisodeGenerator.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/generator/GeneratorSupport.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::episodes {
namespace {

bool isRemembered(const std::string& line) { return line.starts_with(EpisodeGenerator::beatPrefix); }

// Null when the catalog has no template with the beat's id; callers must check. The pointer leads
// into the catalog.
const content::BeatTemplate* templateOf(const brain::Brain& brain, const EpisodeBeat& beat) {
    const auto& beats = brain.content->beats.beats;
    const auto found = std::ranges::find(beats, beat.templateID, &content::BeatTemplate::id);
    return found == beats.end() ? nullptr : &*found;
}

// Spread over 5 % to 95 % of the absence (at least 600 s), in order, on 5-minute marks.
void placeInTime(brain::Brain& brain, std::vector<EpisodeBeat>& beats, core::Date awayFrom, core::Date awayTo) {
    const double stretch = std::max(600.0, awayTo.since(awayFrom));
    std::vector<double> fractions;
    for (std::size_t i = 0; i < beats.size(); ++i) fractions.push_back(0.05 + support::unitDraw(brain) * 0.8999999999999999);
    // Sorting the fractions instead of the beats keeps the order of picking, so a cliffhanger
    // added last also happens last.
    std::ranges::sort(fractions);
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const double at = awayFrom.adding(fractions[i] * stretch).secondsSince1970;
        // Rounds to the nearest mark: second 1000 becomes 900. Two beats may share a mark, but
        // their order cannot flip.
        beats[i].at = core::Date::fromSeconds(std::round(at / 300) * 300);
    }
}

// The most dramatic beat that is not the cliffhanger, the earlier on a tie.
const EpisodeBeat& titleBeat(const std::vector<EpisodeBeat>& beats) {
    const EpisodeBeat* best = nullptr;
    for (const EpisodeBeat& beat : beats)
        if (!beat.isCliffhanger && (!best || beat.drama > best->drama)) best = &beat;
    // Falls back to the first beat when the list holds just a cliffhanger. The list must not be
    // empty.
    return best ? *best : beats.front();
}

// Keeps the newest remembered beats; other lines stay where they are.
void rememberBeats(brain::Household& household, const std::vector<EpisodeBeat>& beats) {
    for (const EpisodeBeat& beat : beats)
        household.recentLines.push_back(std::string(EpisodeGenerator::beatPrefix) + beat.templateID);
    // Signed, so that fewer beats than the limit give a negative excess and nothing is erased.
    auto excess = static_cast<std::ptrdiff_t>(std::ranges::count_if(household.recentLines, isRemembered)) -
                  static_cast<std::ptrdiff_t>(EpisodeGenerator::rememberedBeats);
    // With 14 remembered beats and a limit of 12, the first two in the list go, which are the
    // oldest since new ones are appended. Other lines do not lower the count. The counter is
    // captured by reference so that copies of the predicate share it.
    std::erase_if(household.recentLines, [&](const std::string& line) { return isRemembered(line) && excess-- > 0; });
}

} // namespace

int EpisodeGenerator::beatCount(double awayHours) {
    if (awayHours < 4) return 2;
    if (awayHours < 8) return 3;
    if (awayHours < 12) return 4;
    return 5;
}

void EpisodeGenerator::simulateAway(brain::Brain& brain, double hours) {
    const double steps = std::trunc(hours * 2);
    // Stops on zero, negative and NaN steps. Otherwise 3.7 hours make 7 steps and add 14 energy,
    // up to 100.
    if (!(steps > 0)) return;
    for (brain::Pet& pet : brain.household.zida)
        if (!pet.status.isAway()) pet.energy = std::min(pet.energy + 2 * steps, 100.0);
}

bool EpisodeGenerator::hasPendingDrama(const brain::Brain& brain) {
    const bool tense = std::ranges::any_of(brain::readings::pairLabels(brain.household), [](const brain::PairLabel& pair) {
        return pair.label == brain::RelationshipLabel::tension || pair.label == brain::RelationshipLabel::beef ||
               pair.crushAB || pair.crushBA;
    });
    return tense || std::ranges::any_of(brain.household.zida, [&](const brain::Pet& pet) {
               return !brain.userGrudges(pet.id).empty();
           });
}

std::optional<Episode> EpisodeGenerator::generate(brain::Brain& brain, core::Date awayFrom, core::Date awayTo,
                                                  const std::optional<EventCalendar::ActiveEvent>& event,
                                                  const std::optional<content::StrayDefinition>& stray) {
    if (brain.household.presentZida().empty()) return std::nullopt;
    const double hours = awayTo.since(awayFrom) / 3600;
    const Situation situation{awayFrom, awayTo, event, stray};
    // Runs before the picks, so they meet the rested pets. The cap applies to energy alone: 20
    // hours away restore 16 hours' worth, while beatCount still sees 20.
    simulateAway(brain, std::min(hours, simulatedHoursCap));

    int count = beatCount(hours);
    std::set<std::string> recent;
    for (const std::string& line : brain.household.recentLines)
        if (isRemembered(line)) recent.insert(line);
    std::set<std::string> used;

    // The draw comes last, so the stream does not move when the first two checks fail. Drama
    // caused by this episode's own beats is not counted.
    const bool cliffhanger =
        brain::justice::asksUser(brain) && hasPendingDrama(brain) && support::unitDraw(brain) < 0.5;
    if (cliffhanger) --count; // the cliffhanger takes a regular beat's place

    std::vector<EpisodeBeat> beats;
    for (int i = 0; i < count; ++i) {
        std::optional<EpisodeBeat> beat = pickBeat(brain, situation, used, recent, false);
        // One failed pick ends the loop, leaving a shorter episode.
        if (!beat) break;
        used.insert(beat->templateID);
        beats.push_back(std::move(*beat));
    }
    // If no cliffhanger fits, its place stays empty.
    if (cliffhanger)
        if (std::optional<EpisodeBeat> last = pickBeat(brain, situation, used, recent, true))
            beats.push_back(std::move(*last));
    if (beats.empty()) return std::nullopt;
    placeInTime(brain, beats, awayFrom, awayTo);

    brain::Household& household = brain.household;
    Episode episode;
    episode.id = brain.newID();
    episode.number = 1;
    // One above the highest number kept, not the list's size, so gaps do no harm: 4 and 7 give 8.
    for (const brain::EpisodeSummary& summary : household.episodes)
        episode.number = std::max<std::int64_t>(episode.number, summary.number + 1);
    episode.day = household.day;
    episode.created = brain.now();
    episode.awayFrom = awayFrom;
    episode.awayTo = awayTo;

    const EpisodeBeat& titled = titleBeat(beats);
    const content::BeatTemplate* titleTemplate = templateOf(brain, titled);
    episode.titleTemplate =
        titleTemplate && titleTemplate->title ? *titleTemplate->title : std::string(defaultTitle);
    episode.titleParams = titled.params;

    // Cleared even if no new teaser is found, so an old hint does not last beyond this episode.
    // The search runs backwards, letting the latest beat with a teaser win.
    household.nextTimeHint.reset();
    for (auto beat = beats.rbegin(); beat != beats.rend(); ++beat) {
        const content::BeatTemplate* teaser = templateOf(brain, *beat);
        if (!teaser || !teaser->nextTime) continue;
        episode.nextTime = teaser->nextTime;
        episode.nextTimeParams = beat->params;
        if (!beat->actors.empty()) household.nextTimeHint = beat->actors.front().text();
        break;
    }
    const auto cliff = std::ranges::find_if(beats, &EpisodeBeat::isCliffhanger);
    if (cliff != beats.end() && !cliff->actors.empty()) episode.cliffhangerPet = cliff->actors.front();

    episode.beats = std::move(beats);
    episode.cast = EpisodeCast::of(household.zida);

    // The summary stores the finished title with today's names, while the episode keeps template
    // and parameters and follows later renames.
    household.episodes.push_back(brain::EpisodeSummary{
        episode.id, static_cast<int>(episode.number), household.day,
        Episode::render(episode.titleTemplate, episode.titleParams, household.names()), episode.created});
    rememberBeats(household, episode.beats);
    return episode;
}

} // namespace kobble::episodes
