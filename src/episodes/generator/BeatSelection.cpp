/*
 * Picks one beat and makes it happen. Templates are filtered by kind, earlier use, conditions and
 * truces, each survivor gets one drawn cast, and a weighted draw chooses among them. The winner's
 * parameters are filled, its effects change the brain, and a record is returned. A following call
 * therefore judges conditions and casts against the changed household. The caller keeps the set of
 * used templates up to date.
 */
#include "episodes/generator/EpisodeGenerator.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/mind/story/StoryEffects.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/generator/BeatCasting.hpp"
#include "episodes/generator/GeneratorSupport.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::episodes {
namespace {

using Cast = EpisodeGenerator::Cast;

// A template with the one cast drawn for it. The pointer leads into the content's catalog, which
// must stay unchanged while the choice is in use.
struct Choice {
    const content::BeatTemplate* beat;
    Cast cast;
};

// The whole text as a number, or none.
std::optional<double> number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing may stop early: "-5x" reads as -5 with a character left over, so it counts as no
    // number. A leading plus sign or space is not accepted either.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// [from, to, change] with a negative change between two cast pets under a truce.
bool lowersAcrossTruce(const std::optional<std::vector<std::string>>& change, const Cast& cast,
                       const brain::Brain& brain) {
    if (!change || change->size() != 3) return false;
    const auto amount = number((*change)[2]);
    // Written as a negated comparison so that NaN is turned away along with zero and positive
    // amounts.
    if (!amount || !(*amount < 0)) return false;
    const auto a = support::petIn(cast, (*change)[0]);
    const auto b = support::petIn(cast, (*change)[1]);
    // For {"a", "b", "-5"} this asks whether the pets cast as a and b have a truce. An entry that
    // is not a cast role yields no pet, and so no conflict.
    return a && b && brain::group::hasTruce(brain, *a, *b);
}

// [a, b, target]: a caper aimed at a truce partner of either planner.
bool caperAcrossTruce(const std::optional<std::vector<std::string>>& caper, const Cast& cast,
                      const brain::Brain& brain) {
    if (!caper || caper->size() != 3) return false;
    const auto a = support::petIn(cast, (*caper)[0]);
    const auto b = support::petIn(cast, (*caper)[1]);
    const auto target = support::petIn(cast, (*caper)[2]);
    return a && b && target &&
           (brain::group::hasTruce(brain, *target, *a) || brain::group::hasTruce(brain, *target, *b));
}

// Marks today's stray visit as arrived when the beat brought in the absence's stray.
void noteStrayArrival(brain::Brain& brain, const content::BeatTemplate& beat,
                      const EpisodeGenerator::Situation& situation) {
    if (!beat.effects) return;
    const auto starts = std::ranges::find_if(*beat.effects, [](const content::StoryEffect& effect) {
        return effect.startStray.value_or(false);
    });
    if (starts == beat.effects->end()) return;
    std::optional<brain::StrayVisit>& visit = brain.household.stray;
    // The household's visit must be by the same stray as the situation's; a visit by another stray
    // is left alone.
    if (situation.stray && visit && visit->strayID == situation.stray->id) visit->arrived = true;
}

} // namespace

// One offending effect is enough. The answer depends on the cast, so pickBeat drops single casts
// and gives up a template when none of its casts remain.
bool EpisodeGenerator::hurtsATruce(const content::BeatTemplate& beat, const Cast& cast, const brain::Brain& brain) {
    if (!beat.effects) return false;
    return std::ranges::any_of(*beat.effects, [&](const content::StoryEffect& effect) {
        return lowersAcrossTruce(effect.affinity, cast, brain) || lowersAcrossTruce(effect.affinityBoth, cast, brain) ||
               caperAcrossTruce(effect.caper, cast, brain);
    });
}

std::optional<EpisodeBeat> EpisodeGenerator::pickBeat(brain::Brain& brain, const Situation& situation,
                                                      const std::set<std::string>& used,
                                                      const std::set<std::string>& recent, bool cliffhanger) {
    const std::optional<core::Uuid> hint =
        brain.household.nextTimeHint ? core::Uuid::parse(*brain.household.nextTimeHint) : std::nullopt;

    const BeatCasting casting(brain);
    std::vector<std::pair<Choice, double>> kept;
    for (const content::BeatTemplate& beat : brain.content->beats.beats) {
        // A missing flag counts as a regular beat, so the two kinds are not mixed in one pick.
        if (beat.cliffhanger.value_or(false) != cliffhanger || used.contains(beat.id)) continue;
        if (!conditionsHold(beat.require, brain, situation)) continue;
        std::vector<Cast> casts = casting.casts(beat);
        std::erase_if(casts, [&](const Cast& cast) { return hurtsATruce(beat, cast, brain); });
        if (casts.empty()) continue;

        // The teaser's pet of the last episode gets the stage when it can.
        std::vector<Cast> withHint;
        if (hint) std::ranges::copy_if(casts, std::back_inserter(withHint), [&](const Cast& c) {
            return support::contains(c, *hint);
        });
        const std::vector<Cast>& pool = withHint.empty() ? casts : withHint;
        // The pool cannot be empty here, which the modulo relies on. With five casts of which two
        // hold the hinted pet, a draw of 7 takes the second of those two. Each template that gets
        // this far uses one draw.
        Cast cast = pool[support::draw(brain) % pool.size()];

        double weight = beat.weight;
        // The recent lines carry the prefix, so the id needs it for the lookup. Both factors can
        // apply: a weight of 2 becomes 0.3 when recent, then 0.9 when the hinted pet is cast.
        if (recent.contains(std::string(beatPrefix) + beat.id)) weight *= 0.15;
        if (hint && support::contains(cast, *hint)) weight *= 3;
        kept.emplace_back(Choice{&beat, std::move(cast)}, weight);
    }

    const auto chosen = brain.roll(stream, [&](core::PCG32& g) { return g.weighted(kept); });
    if (!chosen) return std::nullopt;
    const content::BeatTemplate& beat = *chosen->beat;
    const Cast& cast = chosen->cast;

    // Filled before the effects run, so day counts, crew and case topic describe the household as
    // the beat found it.
    TemplateParams params = fillParams(beat, cast, brain, situation);
    brain::Brain::Params effectParams;
    // Pet references are left out because the effects receive the cast itself. The "overnight"
    // entry goes to the effects alone and is not stored with the beat.
    for (const auto& [key, value] : params)
        if (!value.starts_with("pet:")) effectParams.emplace(key, value);
    effectParams["overnight"] = "yes";
    // What the effects did is told by the beat itself.
    brain::story::apply(brain, beat.effects.value_or(std::vector<content::StoryEffect>{}), cast, effectParams, true);
    noteStrayArrival(brain, beat, situation);

    std::vector<core::Uuid> actors;
    // The order matters: generate takes the first actor as the cliffhanger's pet or the next hint.
    // A role in roleOrder that is not in the cast makes at() throw.
    for (const std::string& role : beat.roleOrder) actors.push_back(cast.at(role));
    // The start of the absence is a provisional time; placeInTime sets the final one.
    return EpisodeBeat{brain.newID(),       beat.id,          beat.tag,           beat.text,  std::move(params),
                       situation.awayFrom,  std::move(actors), beat.drama.value_or(1), cliffhanger};
}

} // namespace kobble::episodes
