/*
 * Follows whether the user is at the computer and lets the pets respond. updateActivity keeps the
 * start of an absence in awayStart_; on the return it calls returned for a greeting and leaves the
 * start in owedEpisodeFrom_ until an episode can be made. Beside that, recordActivity passes
 * samples to the brain, and updateBrainContext gives it the present situation. Changes to the
 * household go through perform, while plain spoken lines go straight to the stage.
 */
#include "app/model/AppModel.hpp"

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

// Idle times between activeBelow and awayAbove change nothing: the user is not active, yet no
// absence starts. A locked screen counts as away at once, however small the idle time.
void AppModel::updateActivity(const SignalSnapshot& snapshot) {
    const core::Date current = now();
    const bool active = snapshot.idleSeconds < activeBelow && !screenLocked_;
    if (active) {
        if (awayStart_) {
            const core::Date start = *awayStart_;
            // Cleared before the return is handled, so one absence leads to one return.
            awayStart_.reset();
            owedEpisodeFrom_ = start;
            returned(current.since(start));
        }
        lastActiveAt_ = current;
    } else if (!awayStart_ && (snapshot.idleSeconds > awayAbove || screenLocked_)) {
        // The absence began at the last active second, not when the threshold was crossed.
        awayStart_ = lastActiveAt_;
    }
    // An owed episode waits through a call, full screen or focus, and is made on the first active
    // round without them.
    if (!active || !owedEpisodeFrom_) return;
    if (snapshot.call || snapshot.fullScreen || services_.helpers->focusRunning()) return;
    const core::Date from = *owedEpisodeFrom_;
    // Cleared before the episode is requested, so later rounds do not request it again.
    owedEpisodeFrom_.reset();
    makeEpisode(from);
}

// A locked screen can start an absence shorter than awayAbove; such a return gets no greeting.
void AppModel::returned(double seconds) {
    if (seconds <= awayAbove) return;
    const auto& household = engine_->brain.household;
    const auto out = household.outZida();
    if (out.empty()) return;
    // The mark counts if it was set less than brbWindow before the absence began, or later. After
    // 600 seconds away, a mark 650 seconds old counts only when brbWindow is above 50.
    if (household.brb && now().since(*household.brb) < seconds + brbWindow) {
        const auto& traits = *engine_->brain.traits;
        for (const auto& pet : out) {
            if (traits.flag(pet, &content::TraitDefinition::waitsAfterBrb)) {
                services_.stage->speak(pet.id, "brb.back");
                return;
            }
        }
        // No pet out has the waiting trait, so the first one speaks and the return is still
        // answered.
        services_.stage->speak(out.front().id, "brb.back");
        return;
    }
    services_.stage->speak(out[anyOf(out.size())].id, "greeting.back");
}

namespace {
// There is no afternoon greeting: the general idle line stands in for it.
std::string_view greetingFor(int hour) {
    // Each limit belongs to the next line: hour 11 is morning, 12 is idle, 18 is evening and 22 is
    // night. The hours after midnight count as morning.
    if (hour < 12) return "greeting.morning";
    if (hour < 18) return "idle";
    if (hour < 22) return "greeting.evening";
    return "greeting.night";
}
} // namespace

// Greets at most once per household day. The day is marked when the line is scheduled, so a second
// call during greetDelay adds no other greeting.
void AppModel::greet() {
    const auto& household = engine_->brain.household;
    if (greetedToday_ == household.day) return;
    const auto out = household.outZida();
    // Not marked: a pet that comes out later today still greets.
    if (out.empty()) return;
    // The id is copied because the line is spoken later, when the household may have changed.
    const core::Uuid pet = out[anyOf(out.size())].id;
    greetedToday_ = household.day;
    const std::string_view line = greetingFor(clock_->calendar().hour(now()));
    later(greetDelay, [this, pet, line] { services_.stage->speak(pet, line); });
}

void AppModel::makeEpisode(core::Date awayFrom) {
    perform(
        [awayFrom](episodes::HouseholdEngine& engine) {
            auto result = engine.userReturned(awayFrom);
            episodes::EngineEvents events;
            if (result.episode) events.emplace_back(episodes::event::Episode{*std::move(result.episode)});
            return events;
        },
        [this](const episodes::EngineEvents& events) {
            // No events means the return brought no episode, and then no save is requested here.
            if (!events.empty()) save(false);
        });
}

void AppModel::recordActivity(const SignalSnapshot& snapshot) {
    // Each sample stands for one minute, which fits the call from the minute part of secondTick.
    const brain::ActivitySample sample{.minutes = 1,
                                       .active = snapshot.idleSeconds < availableBelow && !screenLocked_,
                                       .dark = false,
                                       .quietHoursOn = services_.helpers->quietHoursOn()};
    perform([sample](episodes::HouseholdEngine& engine) {
        episodes::EngineEvents events;
        episodes::appendBrainEvents(events, brain::activity::record(engine.brain, sample));
        return events;
    });
    markLateNight(snapshot);
    trackUsage(snapshot);
}

void AppModel::updateBrainContext(const SignalSnapshot& snapshot) {
    const bool hidden = services_.stageHooks->controls().isHidden();
    const bool gentle = gentleDayOn();
    // A gentle day keeps the pets as quiet as a call does.
    const bool isBlocked = blocked(snapshot) || gentle;
    brain::BrainContext context;
    // Stricter than not being blocked: the user must also be around, with the pets visible and the
    // screen unlocked.
    context.available = snapshot.idleSeconds < availableBelow && !hidden && !screenLocked_ && !isBlocked;
    context.blocked = isBlocked;
    context.gentleDay = gentle;
    for (const brain::Pet& pet : engine_->brain.household.zida)
        if (services_.life->onErrand(pet.id) || services_.heldItems->holds(pet.id)) context.occupied.insert(pet.id);
    context.zidaHidden = hidden;
    context.focusActive = services_.helpers->focusRunning();
    context.lastHelperAlertAt = lastHelperAlertAt_;
    context.windowCount = snapshot.windowCount;
    context.frontWindowExists = snapshot.frontWindowExists;
    context.userIdleSeconds = snapshot.idleSeconds;
    // The stage's pointer says the distant past until it has seen the pointer move.
    context.pointerMovedRecently = now().since(services_.stageHooks->pointer().lastMouseMove()) < pointerRecentSeconds;
    // Input without pointer moves is typing.
    context.typing = snapshot.idleSeconds < 5 && !context.pointerMovedRecently;
    // On battery, a level of 19 counts as low and 20 does not. Low power mode counts at whatever
    // level, plugged in or not.
    context.lowBattery = snapshot.power.lowPowerMode || (snapshot.power.onBattery && snapshot.power.level < 20);
    // An equal context is not sent again, because each accepted change through perform also marks
    // the household as changed for the saver.
    if (lastBrainContext_ == context) return;
    lastBrainContext_ = context;
    perform([context = std::move(context)](episodes::HouseholdEngine& engine) {
        engine.brain.context = context;
        return episodes::EngineEvents{};
    });
}

} // namespace kobble::app
