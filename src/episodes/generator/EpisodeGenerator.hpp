#pragma once

#include "brain/mind/Brain.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "content/catalogs/story/BeatCatalog.hpp"
#include "core/time/Date.hpp"
#include "episodes/calendar/EventCalendar.hpp"
#include "episodes/record/Episode.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::episodes {

// Makes the "While you were away" episode when the user comes back: beats drawn from the content's
// beat catalog, cast with the household's pets and applied to the brain as they are told, so each
// beat meets the household as the one before left it. Stateless; every draw comes from the
// household's "episode" stream.
struct EpisodeGenerator {
    // Role name to the pet cast in it.
    using Cast = brain::Brain::Roles;

    // The absence an episode is made for.
    struct Situation {
        core::Date awayFrom;
        core::Date awayTo;
        std::optional<EventCalendar::ActiveEvent> event;
        std::optional<content::StrayDefinition> stray;
    };

    static constexpr std::string_view stream = "episode";
    // After this many seconds away the engine always asks for an episode.
    static constexpr double minimumAway = 7200;
    static constexpr double simulatedHoursCap = 16;
    static constexpr std::size_t castLimit = 60;
    static constexpr std::size_t rememberedBeats = 12;
    static constexpr std::string_view beatPrefix = "beat:";
    static constexpr std::string_view defaultTitle = "Another Day in the Household";

    // 2 under 4 hours, 3 under 8, 4 under 12, 5 otherwise (also for NaN).
    static int beatCount(double awayHours);

    // None when no pet is present (nothing changes) or when no beat fits (energy and the random
    // stream have moved on). Otherwise the episode, numbered and summarised in the household.
    static std::optional<Episode> generate(brain::Brain& brain, core::Date awayFrom, core::Date awayTo,
                                           const std::optional<EventCalendar::ActiveEvent>& event,
                                           const std::optional<content::StrayDefinition>& stray);
    // The pets that stayed in regain 2 energy per whole half hour.
    static void simulateAway(brain::Brain& brain, double hours);
    // Something unresolved enough for a cliffhanger: tension, beef or a crush among present pets,
    // or a grudge against the user.
    static bool hasPendingDrama(const brain::Brain& brain);

    // --- one beat (generator/BeatSelection.cpp) ---
    // A beat of a fitting template, its effects already applied to the brain; none when no
    // template fits.
    static std::optional<EpisodeBeat> pickBeat(brain::Brain& brain, const Situation& situation,
                                               const std::set<std::string>& used,
                                               const std::set<std::string>& recent, bool cliffhanger);
    // Whether the effects would lower an affinity, or aim a caper, across a running truce.
    static bool hurtsATruce(const content::BeatTemplate& beat, const Cast& cast, const brain::Brain& brain);

    // --- conditions (generator/BeatConditions.cpp) ---
    static bool conditionsHold(const std::optional<content::BeatConditions>& conditions, const brain::Brain& brain,
                               const Situation& situation);

    // --- parameters (generator/BeatParams.cpp) ---
    static TemplateParams fillParams(const content::BeatTemplate& beat, const Cast& cast, brain::Brain& brain,
                                     const Situation& situation);

    // --- the sample (generator/SampleEpisode.cpp) ---
    // The fixed preview story cast with the household's first present pets; none without any.
    // Draws nothing and changes nothing.
    static std::optional<Episode> sample(const brain::Brain& brain);
};

} // namespace kobble::episodes
