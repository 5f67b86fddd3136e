/*
 * Runs the stage's life cycle: it takes settings over, starts and stops the displays, polls and
 * timers, and answers sleeping screens and changed spaces. start builds the displays before it
 * polls the surfaces, then sets the world and the pointer going; stop undoes the watching and
 * blanks the scenes but keeps the pets, so start can follow again. Work put off goes through later
 * or holds alive_ weakly, so it does nothing once the controller is gone.
 */
#include "stage/controller/StageController.hpp"

#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StagePointer.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

// The pointer timer's intervals while the pointer moves and once it rests.
constexpr double fastPointer = 1.0 / 30;
constexpr double slowPointer = 0.2;

// Takes the generator by reference, so random_ must be declared before buildPacer_ in the class.
// The rate and level hold until apply brings others.
brain::BuildPacer firstPacer(core::Date now, std::mt19937_64& random) {
    return brain::BuildPacer(now, brain::BuildRate::rarely, brain::ActivityLevel::normal, random);
}

} // namespace

StageController::StageController(StageDesktop desktop, StageArt art, StageHooks& hooks, std::uint64_t seed)
    : desktop_(desktop), art_(art), hooks_(hooks), random_(seed),
      buildPacer_(firstPacer(desktop.clock.now(), random_)), putAway_(*this, hooks, desktop.clock) {
    enlist();
    hooks_.install(*this);
}

StageController::~StageController() {
    delist();
    // The empty callback ends the following, so no window change calls back into a controller
    // being destroyed.
    desktop_.windows.followChanges({});
    hooks_.remove(*this);
}

StageClock::Token StageController::later(double seconds, std::function<void(StageController&)> body) {
    std::weak_ptr<int> alive = alive_;
    return desktop_.clock.after(seconds, [this, alive, body = std::move(body)] {
        if (!alive.lock()) return;
        thread_.check("later");
        body(*this);
    });
}

// The distribution leaves out its upper bound, so the bound is moved to the next double above hi:
// uniform(0, 1) can return 1 itself, and equal bounds return that value.
double StageController::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, std::nextafter(hi, hi + 1))(random_);
}

void StageController::apply(const StageSettings& settings) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Takes one setting over; true when it changed.
    const auto take = [&](auto StageSettings::*setting) {
        // Fields are taken over one by one, so a step below sees its own new value but the old
        // values of fields not yet taken. When activity and buildRate both change, the pacer is
        // settled twice, the second time with both new.
        if (settings_.*setting == settings.*setting) return false;
        settings_.*setting = settings.*setting;
        return true;
    };
    if (take(&StageSettings::petSize)) resizeZida();
    if (take(&StageSettings::motionQuality)) hooks_.motion().scheduleWorld(true);
    if (take(&StageSettings::visitorMarks)) syncVisitorMarks();
    if (take(&StageSettings::onlyMainDisplay)) rebuildDisplays();
    if (take(&StageSettings::activity)) settleBuildPacer();
    if (take(&StageSettings::buildRate)) settleBuildPacer();
    // Switching the island off lets go of the pets playing there.
    if (take(&StageSettings::useNotch) && !settings_.useNotch) {
        hooks_.moments().refreshIsland();
        hooks_.moments().letGoOfNotch();
    }
    if (take(&StageSettings::keepsReplay)) hooks_.moments().setKeepsReplay(settings_.keepsReplay);
    // The rest are read where they matter.
    settings_ = settings;
}

void StageController::syncVisitorMarks() {
    const core::Date now = desktop_.clock.now();
    for (auto& [id, actor] : actors_) {
        actor->markStyle = settings_.visitorMarks;
        actor->syncMark(now);
    }
    // The dark appearance is the extras' to follow.
    hooks_.extras().syncVisitorMarks();
}

void StageController::settleBuildPacer() {
    buildPacer_.settle(desktop_.clock.now(), settings_.buildRate, settings_.activity, random_);
}

int StageController::movingFPS() const {
    if (lowPower) return 15;
    switch (settings_.motionQuality) {
    case MotionQuality::light:
        return 30;
    case MotionQuality::balanced:
        return 60;
    case MotionQuality::smooth:
        // As fast as the fastest monitor, up to 120 frames a second: faster shows no smoother
        // walk, and a 240 Hz monitor would double the cost.
        return std::clamp(static_cast<int>(std::lround(fastestRefresh_)), 60, 120);
    }
    return 30;
}

void StageController::start() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (started_) return;
    started_ = true;
    rebuildDisplays();
    // The scenes show again only if no hide reason stands, as reasons outlast a stop.
    hideScenes(isHidden()); // a stop blanked them
    windowsTellChanges_ = desktop_.windows.followChanges([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock() && started_) pollSurfaces();
    });
    pollSurfaces();
    hooks_.motion().scheduleWorld(true);
    schedulePointer(true);
}

void StageController::stop() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    pointerTimer_.reset();
    pointerOnWorldTicks_ = false;
    for (auto& [id, scene] : scenes_)
        scene->setHidden(true);
    hooks_.menus().closeMenu(PetMenuRules::Dismissal::hidden);
    hooks_.drops().removeDropTargets();
    desktop_.windows.followChanges({});
    windowsTellChanges_ = false;
    started_ = false;
}

void StageController::scheduleRebuild() {
    if (rebuildPending_) return;
    rebuildPending_ = true;
    later(0.6, [](StageController& stage) {
        // Cleared before the rebuild, so a request made during it books another. With the screens
        // asleep the rebuild is skipped, and waking asks for a new one.
        stage.rebuildPending_ = false;
        if (!stage.screensAsleep_) stage.rebuildDisplays();
    });
}

void StageController::screensSlept(bool asleep) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!started_) return;
    report(asleep ? "screens asleep" : "screens awake");
    screensAsleep_ = asleep;
    // Speed 0 freezes the scenes' actions where they are, and 1 lets them run on.
    for (auto& [id, scene] : scenes_)
        scene->setSpeed(asleep ? 0 : 1);
    if (asleep) {
        pointerTimer_.reset();
        pointerOnWorldTicks_ = false;
        return;
    }
    scheduleRebuild();
    hooks_.motion().scheduleWorld(true);
}

void StageController::spaceChanged() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!started_) return;
    report("space changed");
    // These looks come on top of the one made at once below, and catch windows that appear or
    // settle up to 2.6 s after the change.
    for (double delay : {0.25, 0.7, 1.4, 2.6}) {
        later(delay, [](StageController& stage) { stage.pollSurfaces(); });
    }
    for (auto& [id, actor] : actors_) {
        // Scripted pets, such as those on their way into a house, go on with their move; the other
        // visible ones let go of their surface, which may not exist in the new space.
        if (actor->hidden || std::holds_alternative<mode::Scripted>(actor->mode)) continue;
        actor->mode = mode::Falling{};
        actor->velocity = {};
        actor->surfaceID.reset();
    }
    pollSurfaces();
    hooks_.motion().scheduleWorld(true);
}

void StageController::schedulePointer(bool fast) {
    if (screensAsleep_) return;
    // Told of every move, a stage at rest looks at the pointer on the world's idle ticks, which
    // wake the program anyway: a warp, which tells nothing, is seen within half a second.
    pointerOnWorldTicks_ = !fast && desktop_.pointer.toldOfMotion();
    if (pointerOnWorldTicks_) {
        pointerTimer_.reset();
        return;
    }
    const double interval = fast ? fastPointer : slowPointer;
    // A timer already at this pace is left alone, so repeated calls do not disturb it; the
    // tolerance absorbs rounding in the stored interval.
    if (pointerTimer_ && std::abs(pointerTimer_->interval() - interval) < 0.001) return;
    // Kept at its new pace, as the world's timer is.
    if (pointerTimer_) {
        pointerTimer_->setInterval(interval);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    pointerTimer_ = desktop_.clock.repeating(interval, [this, alive] {
        if (alive.lock()) hooks_.pointer().pointerTick();
    });
}

// False as well when there is no timer: after a stop, with the screens asleep, or while the
// world's ticks read the pointer.
bool StageController::pointerFast() const { return pointerTimer_ && pointerTimer_->interval() < slowPointer; }

} // namespace kobble::stage
