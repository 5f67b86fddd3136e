/*
 * Chooses a pet's next desktop action and handles its start. stageBehavior gathers the situation
 * and lets the planner choose, changing nothing in the household itself; the cost is charged in
 * stageBehaviorStarted, once the stage reports that the action began. That step also refreshes the
 * resident's status, tells the household's life and may let the pet say a line.
 */
#include "app/glue/play/StagePlay.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "brain/mind/behavior/BehaviorPlanner.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

namespace {

// Each chance is a bound for rolls, which succeeds on 0, so 9 means one time in nine and a smaller
// number means more talk.
constexpr int apartLineChance = 9;
constexpr int crossLineChance = 4;
constexpr int idleLineChance = 12;
constexpr int napLineChance = 6;
constexpr int focusLineChance = 3;
constexpr int nightEndsAtHour = 4;

// A pet missing from the map, such as one no longer in the household, gets the fallback instead of
// an empty name.
std::string nameOr(const std::map<core::Uuid, std::string>& names, const core::Uuid& id, std::string_view fallback) {
    const auto found = names.find(id);
    return found != names.end() ? found->second : std::string(fallback);
}

} // namespace

brain::BehaviorAction StagePlay::stageBehavior(const core::Uuid& id, const stage::StageSituation& situation) {
    const auto& brain = doors_.household.brain();
    const auto* pet = brain.household.pet(id);
    if (!pet) return brain::action::Wander{}; // guests just wander
    const auto& settings = doors_.household.settings();
    // The stage supplies what surrounds the pet, the settings supply the user's preferences, and
    // the cast tells whether a stray or a visiting guest is present.
    brain::BehaviorPlanner::Situation planned{
        .isNight = situation.isNight,
        .nearbyCount = situation.nearbyCount,
        .visitorsPresent = cast_.strayGuest().has_value() || !cast_.visitorGuests().empty(),
        .tooManyOut = false,
        .notchNearby = situation.notchNearby,
        .windowCount = situation.windowCount,
        .activity = settings.activity,
        .builds = settings.buildRate,
        .buildDue = situation.buildDue,
        .staysClose = settings.comfortStaysClose};
    // Pets the brain marks as occupied are left out, so the planner does not count them among
    // those who are out.
    for (const auto& out : brain.household.outZida())
        if (!brain.context.occupied.contains(out.id)) planned.outZida.push_back(out.id);
    return brain::BehaviorPlanner{}.choose(*pet, brain, planned, behaviorRNG_);
}

void StagePlay::stageBehaviorStarted(const core::Uuid& id, const brain::BehaviorAction& action) {
    const auto* pet = household().pet(id);
    if (!pet) return;
    const auto resident = household().residentPetID;
    // With no resident chosen, whichever pet started something last fills the panel's line.
    if (!resident || *resident == id) residentStatus_ = status(pet->name, action, household().names());
    // Energy is changed inside the engine's own job, not on the household read above. The id and
    // action are captured by copy, so the job does not lean on the caller's references. It returns
    // no events, as spending energy has nothing to announce.
    doors_.changes.perform(
        [id, action](episodes::HouseholdEngine& engine) {
            brain::BehaviorPlanner::spendEnergy(engine.brain.household, id, action);
            return episodes::EngineEvents{};
        },
        {});
    auto& life = *services_.life;
    // Only a visit to the household's comfort pet counts here; visits to other pets pass without
    // notice.
    if (const auto* visit = action.as<brain::action::Visit>(); visit && household().comfortPetID == visit->pet)
        life.comfortVisitStarted(id, visit->pet);
    life.farewellMissLine(id);
    // The household may have moved on inside the calls above; the pet's own record still holds.
    if (const auto* still = household().pet(id))
        if (const auto line = startLine(*still, action)) doors_.voice.speak(id, *line);
}

// Picks a line key, not the text. Actions without a branch here stay silent and use up no roll.
std::optional<std::string> StagePlay::startLine(const brain::Pet& pet, const brain::BehaviorAction& action) {
    const core::Date at = now();
    if (action.is<brain::action::Sit>()) {
        // A pet keeping apart returns here whether or not its roll succeeds, so it never falls
        // through to the cross or ordinary idle lines.
        if (pet.simmer && pet.simmer->style == brain::Simmer::Style::apart && pet.simmer->isApart(at))
            return rolls(apartLineChance) ? std::optional<std::string>("space.idle") : std::nullopt;
        if (pet.simmer && at < pet.simmer->until && pet.simmer->phase(at) != brain::Simmer::Phase::over &&
            rolls(crossLineChance))
            return "idle.cross";
        if (!rolls(idleLineChance)) return std::nullopt;
        // Midnight to 3:59 takes the night line; from 4:00 on it is the ordinary one.
        return doors_.clock.calendar().hour(at) < nightEndsAtHour ? "odd.night" : "idle";
    }
    if (action.is<brain::action::Nap>()) return rolls(napLineChance) ? std::optional<std::string>("nap.start") : std::nullopt;
    // Sitting on a window corner has a line only during a focus run; otherwise it ends in silence
    // below.
    if (action.is<brain::action::SitOnWindowCorner>() && services_.helpers->focusRunning())
        return rolls(focusLineChance) ? std::optional<std::string>("focus.start") : std::nullopt;
    return std::nullopt;
}

std::string StagePlay::status(const std::string& name, const brain::BehaviorAction& action,
                              const std::map<core::Uuid, std::string>& names) {
    namespace a = brain::action;
    // Visits and chases name a second pet, so the action's data is fetched; the rest need only its
    // type.
    if (const auto* visit = action.as<a::Visit>())
        return content::L("{name} is hanging out with {other}",
                          {{"name", name}, {"other", nameOr(names, visit->pet, content::L("a friend"))}});
    if (const auto* chase = action.as<a::InstinctChase>())
        return content::L("{name} is chasing {other}",
                          {{"name", name}, {"other", nameOr(names, chase->target, content::L("someone"))}});
    if (action.is<a::Wander>()) return content::L("{name} is exploring", {{"name", name}});
    if (action.is<a::Nap>()) return content::L("{name} is napping", {{"name", name}});
    if (action.is<a::Sit>()) return content::L("{name} is sitting around", {{"name", name}});
    if (action.is<a::Groom>()) return content::L("{name} is grooming", {{"name", name}});
    if (action.is<a::LookAtPointer>()) return content::L("{name} is watching your pointer", {{"name", name}});
    if (action.is<a::ChasePointer>()) return content::L("{name} is chasing your pointer", {{"name", name}});
    if (action.is<a::SitOnWindowCorner>()) return content::L("{name} is sitting on your window", {{"name", name}});
    if (action.is<a::SwingFromNotch>()) return content::L("{name} is swinging from the island", {{"name", name}});
    if (action.is<a::GoHome>()) return content::L("{name} went home for a bit", {{"name", name}});
    if (action.is<a::Build>()) return content::L("{name} is making something", {{"name", name}});
    // Whatever matched nothing above ends here, so a new kind of action reads as claiming a window
    // until it gets its own branch.
    return content::L("{name} is claiming a window", {{"name", name}});
}

} // namespace kobble::app
