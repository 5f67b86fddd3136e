#pragma once

#include "brain/household/ComfortDrama.hpp"
#include "brain/household/Household.hpp"
#include "brain/household/HouseholdMood.hpp"
#include "brain/household/RelationshipLabel.hpp"
#include "brain/life/justice/Rep.hpp"
#include "brain/mind/Answers.hpp"
#include "brain/mind/BehaviorAction.hpp"
#include "brain/mind/BrainContext.hpp"
#include "brain/mind/BrainEvent.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "brain/mind/days/ActivitySample.hpp"
#include "brain/mind/moods/ChaosHeat.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "brain/mind/readings/PairLabel.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "brain/pets/TraitBook.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/pets/SpeciesCatalog.hpp"
#include "content/catalogs/story/StoryEffect.hpp"
#include "content/household/Belonging.hpp"
#include "core/PCG32.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::content {
struct ContentBundle;
struct DefaultPetDefinition;
} // namespace kobble::content

namespace kobble::brain {

// The simulation of one household: a plain value. Mutating operations change it and return what
// happened, in order; queries leave it alone. Only `household` is stored: everything else starts
// empty at every launch. Content, traits and clock are shared and never changed by the brain, so
// copies stay cheap.
//
// The class holds the state and what the household's concerns share: the clock, the draws, the
// memories with affinity and trust, handling a pet, the input dispatch and the clock steps. The
// concerns themselves are operations on it beside their own state's types: the readings, feuds,
// moods, simmers, sides, talks, fights, surprises and the rest under mind/, and the engines in the
// brain's other folders.
class Brain {
public:
    // Where new record ids come from; tests inject a counter so runs repeat exactly.
    using IdSource = std::function<core::Uuid()>;

    static constexpr std::size_t outLimit = 10; // pets on the desktop at once
    static constexpr double smallTrustCap = 2.0;
    static constexpr std::size_t maxMemoriesPerPet = 200;
    static constexpr double dailyGrievanceCap = 8.0;

    static constexpr double fightSettleSeconds = 25;

    using PairLabel = brain::PairLabel;
    using Roles = std::map<std::string, core::Uuid>;
    using Params = std::map<std::string, std::string>;

    Household household;
    std::shared_ptr<const content::ContentBundle> content;
    std::shared_ptr<const TraitBook> traits;
    std::shared_ptr<const BrainClock> clock;
    BrainContext context;
    std::map<core::Uuid, SurpriseInstance> activeSurprises;
    std::vector<TimeOut> timeOuts;
    ChaosHeat chaos;
    std::map<core::Uuid, std::vector<core::Uuid>> troubleBackers;

    Brain(Household household, std::shared_ptr<const content::ContentBundle> content,
          std::shared_ptr<const BrainClock> clock, IdSource newID = &core::Uuid::random);

    // --- time, draws, species (Brain.cpp) ---
    core::Date now() const { return clock->now(); }
    core::Calendar calendar() const { return clock->calendar(); }
    // The pet day `now` falls on; only the day tick moves `household.day` toward it.
    int currentDay() const;
    core::Uuid newID() { return newID_(); }

    // Runs `draw` on the stream `name` of the household's current pet day and saves where it stopped.
    template <class F>
    auto roll(std::string_view name, F&& draw) {
        core::PCG32& generator = stream(name);
        return std::forward<F>(draw)(generator);
    }

    std::optional<content::KindInstinct> instinct(const Pet& from, const Pet& to) const;
    double volatility(const core::Uuid& from, const core::Uuid& to) const;
    // The pet to change in place; none when it is not in the household.
    Pet* findPet(const core::Uuid& pet);
    // The relationship to change in place; none when the household holds none from `from` to `to`.
    Relationship* findRelationship(const core::Uuid& from, const core::Uuid& to);
    // Adds today's record of how the user handled the household, which the rep reads.
    void logInteraction(InteractionRecord::Kind kind, std::optional<std::string> detail);
    // Moves `more` onto the end of `events`.
    static void append(BrainEvents& events, BrainEvents more);

    // --- memories, affinity, trust (BrainMemories.cpp) ---
    // None when the owner or an actor is not in the household: such a memory could not be shown
    // or saved sensibly.
    std::optional<Memory> remember(const core::Uuid& owner, MemoryKind kind, std::vector<core::Uuid> actors,
                                   std::string templateText, std::map<std::string, std::string> params = {},
                                   std::optional<double> salience = std::nullopt, bool grudge = false);
    // Adds a memory the caller reports, or nothing when `remember` refused it.
    void rememberInto(BrainEvents& events, const core::Uuid& owner, MemoryKind kind, std::vector<core::Uuid> actors,
                      std::string templateText, std::map<std::string, std::string> params,
                      std::optional<double> salience, bool grudge = false);
    void prune(const core::Uuid& owner);
    std::vector<Memory> memories(const core::Uuid& pet) const;
    std::vector<Memory> userGrudges(const core::Uuid& pet) const { return readings::userGrudges(household, pet); }
    BrainEvents changeAffinity(const core::Uuid& from, const core::Uuid& to, double by,
                               std::optional<std::string> topic = std::nullopt);
    BrainEvents changeAffinityBoth(const core::Uuid& a, const core::Uuid& b, double by,
                                   const std::optional<std::string>& topic = std::nullopt);
    BrainEvents grievance(const core::Uuid& from, const core::Uuid& to, double by);
    RelationshipLabel label(const core::Uuid& a, const core::Uuid& b) const {
        return readings::pairLabel(household, a, b);
    }
    bool hasCrush(const core::Uuid& pet, const core::Uuid& on) const;
    std::optional<BrainEvent> changeTrust(const core::Uuid& pet, double by, bool small);
    bool isOnStool(const core::Uuid& pet) const;
    // Out on the desktop and not in a time-out.
    bool isOnScreen(const core::Uuid& pet) const;
    const TimeOut* timeOut() const;
    const TimeOut* timeOut(const core::Uuid& pet) const;

    // --- handling (BrainHandling.cpp) ---
    BrainEvents pet(const core::Uuid& pet, bool bypassColdShoulder);
    BrainEvents treat(const core::Uuid& pet);
    BrainEvents boxTreat(const core::Uuid& pet);
    BrainEvents treatsForAll();
    BrainEvents pickUp(const core::Uuid& pet);
    BrainEvents thrown(const core::Uuid& pet);
    void markInteraction(std::size_t index);

    // --- chaos heat (moods/ChaosHeat.cpp), read at the brain's clock ---
    double chaosHeat(std::optional<core::Date> at = std::nullopt) const {
        return chaos.heat(at.value_or(now()));
    }
    static int chaosLevel(double heat) { return ChaosHeat::level(heat); }
    int chaosLevel() const { return chaosLevel(chaosHeat()); }
    static std::string chaosLabel(int level) { return ChaosHeat::label(level); }
    bool chaosRising() const { return chaos.rising(now()); }
    BrainEvents addChaos(double amount) { return chaos.add(amount, now()); }
    BrainEvents syncChaos() { return chaos.sync(now()); }
    BrainEvents debugChaos(int level) { return chaos.force(level, now()); }

    // --- input dispatch (BrainHandle.cpp) ---
    BrainEvents handle(const BrainInput& input);

    // --- clock, day and social steps (days/BrainTick.cpp) ---
    BrainEvents tick();
    BrainEvents dayTick(int to);
    BrainEvents runDayTick(const std::optional<DayActivity>& yesterday);
    BrainEvents socialTick();

private:
    core::PCG32& stream(std::string_view name);
    void appendAffronts(const core::Uuid& pet, AffrontKind kind);

    IdSource newID_;
};

} // namespace kobble::brain
