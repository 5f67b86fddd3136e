/*
 * Starts a chosen scene at once, puts a stray at the door, or tells an episode for a given number
 * of hours. `forcedSurprise` is the common way in for surprises: it refuses while `sceneBusy`,
 * sends loan, case and phone types elsewhere, and otherwise settles roles, then parameters, then
 * coat before `begin`. `welcomeSurprise` and the first grudge's fight both go through it. The
 * stray and the episode bypass it and write their result straight into the household or the
 * engine.
 */
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"
#include "episodes/strays/StrayDirector.hpp"

#include <algorithm>
#include <array>

namespace kobble::episodes {
namespace {

constexpr std::array<std::string_view, 3> roleNames{"a", "b", "c"};
constexpr std::array<std::string_view, 3> welcomeSurprises{"zoomies", "prank", "crush"};
constexpr int fewestCountedWindows = 4;
constexpr std::string_view defaultWindowCount = "3";
constexpr std::string_view defaultAct = "juggling";

bool isPhoneScene(std::string_view type) {
    return type.starts_with("phone.") || type.starts_with("tax.") || type == "chat.wrong" ||
           type == "chat.read";
}

// The role option drawn by weight from the stream "surprise", or the first when the draw gives none.
brain::Brain::Roles drawRoles(brain::Brain& brain, const SurpriseDirector::Candidate& candidate) {
    // Without options the result is empty, which sends `forcedSurprise` on to its own casting from
    // the out pets.
    if (candidate.options.empty()) return {};
    std::vector<std::pair<std::size_t, double>> weights;
    for (std::size_t i = 0; i < candidate.options.size(); ++i)
        weights.emplace_back(i, candidate.options[i].second);
    const auto drawn =
        brain.roll("surprise", [&](core::PCG32& generator) { return generator.weighted(weights); });
    return candidate.options[drawn.value_or(0)].first;
}

} // namespace

bool HouseholdEngine::sceneBusy() const {
    return brain.household.fight.has_value() || !brain.activeSurprises.empty();
}

EngineEvents HouseholdEngine::forcedSurprise(const std::string& type, brain::Brain::Roles roles) {
    if (sceneBusy()) return {};
    const content::SurpriseDefinition* definition = brain.content->surprises.surprise(type);
    if (definition == nullptr) return {};
    // Loan, case and phone scenes cast themselves, so roles passed in for them are not used.
    if (type == "loan.report") return debugLoanReport();
    // Case, phone and tax scenes need a household readied for them: only the development build stages
    // them on demand.
#ifdef KOBBLE_DEBUG_SCENES
    if (type.starts_with("case.")) return debugCaseScene(type, std::nullopt, 0, 0, 0, 0, std::nullopt);
    if (isPhoneScene(type)) return debugPhoneScene(type);
#else
    if (type.starts_with("case.") || isPhoneScene(type)) return {};
#endif

    const auto active = activeEvent();
    // The list has to outlive the search, since `candidate` points into it and its parameters and
    // coat are read further down.
    const std::vector<SurpriseDirector::Candidate> candidates = surprises_.eligible(brain, active, true);
    const auto candidate = std::ranges::find_if(
        candidates, [&](const SurpriseDirector::Candidate& c) { return c.type == type; });
    const bool hasCandidate = candidate != candidates.end();

    // Roles given by the caller win, then a draw among the candidate's options, then the out pets
    // in order. With two pets out that last step fills "a" and "b" and leaves "c" unset.
    if (roles.empty() && hasCandidate) roles = drawRoles(brain, *candidate);
    if (roles.empty()) {
        const std::vector<brain::Pet> out = brain.household.outZida();
        for (std::size_t i = 0; i < out.size() && i < roleNames.size(); ++i)
            roles.emplace(roleNames[i], out[i].id);
    }
    if (roles.empty()) return {};

    // The candidate's parameters are the base even when the caller chose the roles; the steps
    // below mostly fill what is still absent.
    brain::Brain::Params params = hasCandidate ? candidate->params : brain::Brain::Params{};
    // Four windows or more are counted as they are, so 6 gives "6"; with fewer the scene uses "3".
    if (type == "judging" && !params.contains("count"))
        params["count"] = brain.context.windowCount >= fewestCountedWindows
                              ? std::to_string(brain.context.windowCount)
                              : std::string(defaultWindowCount);
    // The act is the first rehearsal of the active event, or the default when there is no event or
    // it lists none.
    if (type == "rehearsal" && !params.contains("act"))
        params["act"] = active && !active->event.rehearsals.empty() ? active->event.rehearsals.front()
                                                                    : std::string(defaultAct);
    // These calls read the roles, so they must run before the roles are moved into the instance. A
    // topic that came with the candidate is kept by skipping the social step.
    if (!params.contains("topic")) SocialSurprises::addParams(params, type, roles, brain);
    if (type.starts_with("borrow.")) BorrowSurprises::addParams(params, type, roles, brain);
    if (type.starts_with("news.")) NewsSurprises::addParams(params, type, roles, brain);

    std::optional<std::string> rareCoat = hasCandidate ? candidate->rareCoat : std::nullopt;
    if (!rareCoat && type == "rareSpawn") rareCoat = std::string(SurpriseDirector::rareCoat);

    return begin(brain::SurpriseInstance{.id = brain.newID(),
                                         .type = type,
                                         .tag = definition->tag,
                                         .roles = std::move(roles),
                                         .startedAt = brain.now(),
                                         .duration = definition->duration,
                                         .params = std::move(params),
                                         .rareCoat = std::move(rareCoat)});
}

EngineEvents HouseholdEngine::welcomeSurprise() {
    for (const std::string_view type : welcomeSurprises) {
        // Empty events are read as "did not start", and the next type is tried. The loop ends at
        // the first success, so one call starts at most one surprise.
        EngineEvents events = forcedSurprise(std::string(type), {});
        if (!events.empty()) return events;
    }
    return {};
}

EngineEvents HouseholdEngine::debugStrayNow(const std::optional<std::string>& strayID) {
    const std::vector<content::StrayDefinition>& catalog = brain.content->strays.strays;
    std::optional<content::StrayDefinition> stray;
    if (strayID) {
        const auto found = std::ranges::find_if(
            catalog, [&](const content::StrayDefinition& s) { return s.id == *strayID; });
        // An id that is not in the catalogue is treated like no id, and the first current
        // candidate comes instead.
        if (found != catalog.end()) stray = *found;
    }
    if (!stray) {
        const std::vector<content::StrayDefinition> candidates = StrayDirector::candidates(brain);
        if (candidates.empty()) return {};
        stray = candidates.front();
    }
    // Replaces whatever visit the household had. The stray counts as arrived from this moment,
    // with no feeds and no request to move in yet.
    brain.household.stray = brain::StrayVisit{.strayID = stray->id,
                                              .day = brain.household.day,
                                              .arrivesAt = brain.now(),
                                              .arrived = true,
                                              .feeds = 0,
                                              .askedToMoveIn = false,
                                              .gone = false};
    return {event::StrayArrived{std::move(*stray)}};
}

// Never of hours before the household was made: a new household's story starts at its making, and
// its beats, which the generator spreads over at least ten minutes on five-minute marks, are kept
// between then and now.
std::optional<Episode> HouseholdEngine::episodeNow(double hoursAway) {
    const core::Date to = brain.now();
    // Eight hours away in a household made two hours ago gives a span of two hours. The inner
    // `min` caps a making date later than now, so that it cannot push `from` past `to`, an order
    // `std::clamp` below depends on.
    const core::Date from = std::max(to.adding(-hoursAway * 3600), std::min(brain.household.created, to));
    auto episode =
        EpisodeGenerator::generate(brain, from, to, activeEvent(), StrayDirector::definition(brain));
    // When nothing is generated, the previous last episode stays in place.
    if (!episode) return episode;
    for (EpisodeBeat& beat : episode->beats) beat.at = std::clamp(beat.at, from, to);
    lastEpisode_ = episode;
    return episode;
}

} // namespace kobble::episodes
