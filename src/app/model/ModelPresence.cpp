/*
 * Follows whether the user is at the computer and tells the pets and the brain about it. Each
 * snapshot can open or close an absence; closing one may bring a spoken welcome at once and an
 * episode as soon as the user is undisturbed. The same snapshots feed the activity record and the
 * brain's context. Changes to the engine go through the model's perform, while reads use the
 * engine the model currently shows.
 */
#include "app/model/ModelPresence.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "core/PCG32.hpp"

#include "brain/mind/days/Activity.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StagePointer.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace kobble::app {

namespace {

// A pointer move this recent invites the pets to look at the pointer or chase it.
constexpr double pointerRecentSeconds = 3;

} // namespace

// Between activeBelow and awayAbove the user is neither active nor away, and nothing changes: an
// open absence stays open and the last active time stays put.
void ModelPresence::updateActivity(const SignalSnapshot& snapshot) {
    const core::Date current = model_.clock()->now();
    const bool active = snapshot.idleSeconds < AppModel::activeBelow && !screenLocked_;
    if (active) {
        if (awayStart_) {
            const core::Date start = *awayStart_;
            awayStart_.reset();
            // The episode is only noted here, since a call or a full screen may hold it back; the
            // welcome is spoken without waiting for that.
            owedEpisodeFrom_ = start;
            returned(current.since(start));
        }
        lastActiveAt_ = current;
    } else if (!awayStart_ && (snapshot.idleSeconds > AppModel::awayAbove || screenLocked_)) {
        // The absence began at the last active second, not when the threshold was crossed.
        awayStart_ = lastActiveAt_;
    }
    if (!active || !owedEpisodeFrom_) return;
    // The debt is kept, so a later snapshot tries again once the call, full screen or focus
    // session is over.
    if (snapshot.call || snapshot.fullScreen || model_.services().helpers->focusRunning()) return;
    const core::Date from = *owedEpisodeFrom_;
    // Cleared before the request, so the next snapshot does not ask for the same episode again.
    owedEpisodeFrom_.reset();
    makeEpisode(from);
}

void ModelPresence::returned(double seconds) {
    // A locked screen opens an absence at once, so a short one can end here; it gets no welcome.
    if (seconds <= AppModel::awayAbove) return;
    const auto& household = model_.engine()->brain.household;
    const auto out = household.outZida();
    if (out.empty()) return;
    // True when the user's brb came less than brbWindow before the absence began, or during it.
    // After 600 seconds away, a brb 650 seconds ago counts if the window is longer than 50.
    if (household.brb && model_.clock()->now().since(*household.brb) < seconds + AppModel::brbWindow) {
        const auto& traits = *model_.engine()->brain.traits;
        // The first pet with the waiting trait speaks; if none has it, the first pet out does.
        for (const auto& pet : out) {
            if (traits.flag(pet, &content::TraitDefinition::waitsAfterBrb)) {
                model_.services().stage->speak(pet.id, "brb.back");
                return;
            }
        }
        model_.services().stage->speak(out.front().id, "brb.back");
        return;
    }
    model_.services().stage->speak(out[anyOf(out.size())].id, "greeting.back");
}

namespace {
// There is no afternoon greeting: the general idle line stands in for it.
std::string_view greetingFor(int hour) {
    // Each limit belongs to the next line: hour 17 gives the idle line, 18 the evening one and 22
    // the night one.
    if (hour < 12) return "greeting.morning";
    if (hour < 18) return "idle";
    if (hour < 22) return "greeting.evening";
    return "greeting.night";
}
} // namespace

void ModelPresence::greet() {
    const auto& household = model_.engine()->brain.household;
    // One greeting for each household day, however often this is called.
    if (greetedToday_ == household.day) return;
    const auto out = household.outZida();
    // Not marked: a pet that comes out later today still greets.
    if (out.empty()) return;
    const core::Uuid pet = out[anyOf(out.size())].id;
    // Marked when the line is scheduled, not when it is spoken, so a second call during the delay
    // adds no second greeting.
    greetedToday_ = household.day;
    const std::string_view line = greetingFor(model_.clock()->calendar().hour(model_.clock()->now()));
    model_.later(AppModel::greetDelay, [this, pet, line] { model_.services().stage->speak(pet, line); });
}

void ModelPresence::makeEpisode(core::Date awayFrom) {
    model_.perform(
        [awayFrom](episodes::HouseholdEngine& engine) {
            auto result = engine.userReturned(awayFrom);
            episodes::EngineEvents events;
            // The engine may find no episode for the absence; the list then stays empty and
            // nothing is saved.
            if (result.episode) events.emplace_back(episodes::event::Episode{*std::move(result.episode)});
            return events;
        },
        [this](const episodes::EngineEvents& events) {
            if (!events.empty()) model_.save(false);
        });
}

// Every call adds one minute to the record, so it has to be called once a minute.
void ModelPresence::recordActivity(const SignalSnapshot& snapshot) {
    const brain::ActivitySample sample{.minutes = 1,
                                       .active = snapshot.idleSeconds < AppModel::availableBelow && !screenLocked_,
                                       .dark = false,
                                       .quietHoursOn = model_.services().helpers->quietHoursOn()};
    // The change carries its own copy of the sample and does not read this object while it works
    // on the engine.
    model_.perform([sample](episodes::HouseholdEngine& engine) {
        episodes::EngineEvents events;
        episodes::appendBrainEvents(events, brain::activity::record(engine.brain, sample));
        return events;
    });
    model_.usage().markLateNight(snapshot);
    model_.usage().track(snapshot);
}

void ModelPresence::updateBrainContext(const SignalSnapshot& snapshot) {
    const bool hidden = model_.services().stageHooks->controls().isHidden();
    const bool gentle = model_.gentleDayOn();
    // A gentle day keeps the pets as quiet as a call does.
    const bool isBlocked = model_.blocked(snapshot) || gentle;
    brain::BrainContext context;
    // Stricter than blocked: hidden pets or a locked screen make the user unavailable without
    // counting as a block.
    context.available = snapshot.idleSeconds < AppModel::availableBelow && !hidden && !screenLocked_ && !isBlocked;
    context.blocked = isBlocked;
    context.gentleDay = gentle;
    for (const brain::Pet& pet : model_.engine()->brain.household.zida)
        if (model_.services().life->onErrand(pet.id) || model_.services().heldItems->holds(pet.id)) context.occupied.insert(pet.id);
    context.zidaHidden = hidden;
    context.focusActive = model_.services().helpers->focusRunning();
    context.lastHelperAlertAt = lastHelperAlertAt_;
    context.windowCount = snapshot.windowCount;
    context.frontWindowExists = snapshot.frontWindowExists;
    context.userIdleSeconds = snapshot.idleSeconds;
    // The stage's pointer says the distant past until it has seen the pointer move.
    context.pointerMovedRecently = model_.clock()->now().since(model_.services().stageHooks->pointer().lastMouseMove()) < pointerRecentSeconds;
    // Input without pointer moves is typing.
    context.typing = snapshot.idleSeconds < 5 && !context.pointerMovedRecently;
    // Low power mode is enough by itself, even on mains. Otherwise the battery must be in use and
    // below 20, so 19 counts and 20 does not.
    context.lowBattery = snapshot.power.lowPowerMode || (snapshot.power.onBattery && snapshot.power.level < 20);
    // An unchanged context is not sent again. The new one is remembered before the next step moves
    // it into the change.
    if (lastBrainContext_ == context) return;
    lastBrainContext_ = context;
    model_.perform([context = std::move(context)](episodes::HouseholdEngine& engine) {
        engine.brain.context = context;
        return episodes::EngineEvents{};
    });
}

void ModelPresence::left() {
    // An absence already open keeps its earlier start.
    if (!awayStart_) awayStart_ = lastActiveAt_;
}

void ModelPresence::lockChanged(bool locked) {
    // Unlocking only clears the flag; the absence ends at the next snapshot that finds the user
    // active.
    screenLocked_ = locked;
    if (locked) left();
}

// The count must be at least 1, because 0 - 1 wraps round to the largest size. Both callers here
// return on an empty list first.
std::size_t ModelPresence::anyOf(std::size_t count) { return model_.doors().draws.intIn<std::size_t>(0, count - 1); }

} // namespace kobble::app
