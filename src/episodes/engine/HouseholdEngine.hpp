#pragma once

#include "brain/life/justice/CourtEntry.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/Uuid.hpp"
#include "episodes/calendar/EventCalendar.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "episodes/engine/SurpriseDirectors.hpp"
#include "episodes/record/Episode.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::episodes {

// The household around the brain: the two-weekly events with their finales and check-ins, stray
// visitors, loans, cases and surprises on the social rhythm, the first day's grudge and the
// episodes told after an absence. A plain value: copying it copies the household. Every operation
// returns what it caused, in order; one whose preconditions do not hold changes nothing.
class HouseholdEngine {
public:
    // What the user's return brought: the catch-up's events and the episode of the absence.
    struct Return {
        EngineEvents events;
        std::optional<Episode> episode;
    };

    // More would not pass the household's load check.
    static constexpr std::size_t maxStartingPets = 10;
    static constexpr std::int64_t nameLimit = 15; // user-perceived characters
    // An absence this long always gets an episode; a shorter one of `dayStartAway` only when a
    // pet day began meanwhile.
    static constexpr double episodeAway = 7200;
    static constexpr double dayStartAway = 1800;
    static constexpr std::int64_t casesEvery = 8; // social steps
    static constexpr double casesScale = 8.0;

    HouseholdEngine(brain::Brain brain, std::optional<Episode> lastEpisode);

    // A new household with the starting pets (at most `maxStartingPets`; unknown templates are
    // left out) under the names the user gave them.
    static HouseholdEngine newHousehold(const core::Uuid& id,
                                        std::shared_ptr<const content::ContentBundle> content,
                                        std::shared_ptr<const brain::BrainClock> clock,
                                        const std::vector<std::string>& petTemplates,
                                        const std::map<std::string, std::string>& names,
                                        brain::Brain::IdSource newID = &core::Uuid::random);

    brain::Brain brain;

    const EventCalendar& events() const { return events_; }
    const std::optional<Episode>& lastEpisode() const { return lastEpisode_; }
    const std::optional<brain::SurpriseInstance>& lastSurprise() const { return lastSurprise_; }
    std::optional<EventCalendar::ActiveEvent> activeEvent() const;

    // --- the regular operations (HouseholdEngine.cpp) ---
    EngineEvents tick();
    EngineEvents socialTick();
    EngineEvents surpriseMe();
    // Why `surpriseMe` would start nothing now, when the household is not free for a surprise.
    enum class SurpriseRefusal { fight, surpriseRunning, keepingQuiet };
    std::optional<SurpriseRefusal> surpriseRefusal() const;
    EngineEvents handle(const EngineInput& input);
    // An absence from before the household was made counts from its making.
    Return userReturned(core::Date awayFrom);
    // The last episode, or the sample when there is none yet.
    std::optional<Episode> replayEpisode() const;

    // --- the finale (HouseholdEngineFinale.cpp) ---
    EngineEvents prepareFinale();
    EngineEvents pickFinaleWinner(const core::Uuid& pet);

    // --- the first day (HouseholdEngineFirstDay.cpp) ---
    // Two out pets fall out over a topic and start a fight; the welcome surprise when they cannot.
    EngineEvents firstGrudge();
    // The more grudge-prone pet (drawn by weight) and the pet it likes least; needs two pets.
    std::pair<core::Uuid, core::Uuid> firstGrudgePair(const std::vector<brain::Pet>& eligible);
    static double grudgeWeight(const brain::Pet& pet);

    // --- scenes on demand (HouseholdEngineScenes.cpp) ---
    EngineEvents forcedSurprise(const std::string& type, brain::Brain::Roles roles);
    EngineEvents welcomeSurprise();
    EngineEvents debugStrayNow(const std::optional<std::string>& strayID);
    std::optional<Episode> episodeNow(double hoursAway);

    // --- development scenes (HouseholdEngineDebug.cpp) ---
    EngineEvents debugLoanReport();
#ifdef KOBBLE_DEBUG_SCENES
    EngineEvents debugCaseScene(const std::string& scene, std::optional<content::PoliceVehicle> vehicle,
                                double menace, double good, double falseAlarms, std::int64_t backers,
                                std::optional<brain::CourtRuling> ruling);
    EngineEvents debugPhoneScene(const std::string& type);
    EngineEvents debugMoveOut(const core::Uuid& pet);
    EngineEvents debugComeHome();
#endif
    EngineEvents debugChaos(int level);
    EngineEvents debugPost();

private:
    // The steps that follow the brain's tick: the lost-and-found sweep, and on a new pet day the
    // stray plan and the event start.
    void afterBrainTick(int dayBefore, EngineEvents& events);
    // Forgets what the event's previous run left under its id, so its new run starts clean.
    void clearPreviousRun(const std::string& eventID);
    EngineEvents remindShowNight(bool on);
    // Whether a surprise or fight keeps a new scene from starting.
    bool sceneBusy() const;
    // Starts a surprise and keeps it as the latest.
    EngineEvents begin(const brain::SurpriseInstance& surprise);
    static EngineEvents wrap(const brain::BrainEvents& brainEvents);
    // Keeps the latest started surprise among the events and wraps them.
    EngineEvents reportSurprises(const brain::BrainEvents& events);

    SurpriseDirector surprises_;
    LoanDirector loans_;
    CaseDirector casework_;
    std::int64_t socialTicks_ = 0;
    EventCalendar events_;
    std::optional<Episode> lastEpisode_;
    std::optional<brain::SurpriseInstance> lastSurprise_;
};

} // namespace kobble::episodes
