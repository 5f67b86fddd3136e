#include "stage/controller/StageController.hpp"

#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StagePointer.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

brain::BuildPacer firstPacer(core::Date now, std::mt19937_64& random) {
    return brain::BuildPacer(now, brain::BuildRate::rarely, brain::ActivityLevel::normal, random);
}

} // namespace

StageController::StageController(StageDesktop desktop, StageArt art, StageHooks& hooks, std::uint64_t seed)
    : desktop_(desktop), art_(art), hooks_(hooks), random_(seed),
      buildPacer_(firstPacer(desktop.clock.now(), random_)) {}

StageController::~StageController() {
    if (putAwayWork_) desktop_.clock.cancel(*putAwayWork_);
}

StageClock::Token StageController::later(double seconds, std::function<void(StageController&)> body) {
    std::weak_ptr<int> alive = alive_;
    return desktop_.clock.after(seconds, [this, alive, body = std::move(body)] {
        if (alive.lock()) body(*this);
    });
}

double StageController::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, std::nextafter(hi, hi + 1))(random_);
}

void StageController::setPetSize(PetSize size) {
    if (size == petSize_) return;
    petSize_ = size;
    resizeZida();
}

void StageController::setOnlyMainDisplay(bool only) {
    if (only == onlyMainDisplay_) return;
    onlyMainDisplay_ = only;
    rebuildDisplays();
}

void StageController::setMotionQuality(MotionQuality quality) {
    if (quality == motionQuality_) return;
    motionQuality_ = quality;
    hooks_.motion().scheduleWorld(true);
}

void StageController::setActivity(brain::ActivityLevel activity) {
    if (activity == activity_) return;
    activity_ = activity;
    buildPacer_.settle(desktop_.clock.now(), buildRate_, activity_, random_);
}

void StageController::setBuildRate(brain::BuildRate rate) {
    if (rate == buildRate_) return;
    buildRate_ = rate;
    buildPacer_.settle(desktop_.clock.now(), buildRate_, activity_, random_);
}

void StageController::setVisitorMarkStyle(VisitorMarkStyle style) {
    if (style == visitorMarkStyle_) return;
    visitorMarkStyle_ = style;
    const core::Date now = desktop_.clock.now();
    for (auto& [id, actor] : actors_) {
        actor->markStyle = style;
        actor->syncMark(now);
    }
    // The dark appearance is the extras' to follow.
    hooks_.extras().syncVisitorMarks();
}

void StageController::setUseNotch(bool use) {
    useNotch_ = use;
    if (use) return;
    hooks_.moments().refreshIsland();
    hooks_.moments().letGoOfNotch();
}

int StageController::movingFPS() const {
    if (lowPower) return 15;
    switch (motionQuality_) {
    case MotionQuality::light:
        return 30;
    case MotionQuality::balanced:
        return 60;
    case MotionQuality::smooth:
        return std::max(60, static_cast<int>(std::lround(fastestRefresh_)));
    }
    return 30;
}

void StageController::start() {
    if (started_) return;
    started_ = true;
    rebuildDisplays();
    hideScenes(isHidden()); // a stop blanked them
    pollSurfaces();
    hooks_.motion().scheduleWorld(true);
    schedulePointer(true);
}

void StageController::stop() {
    pointerTimer_.reset();
    for (auto& [id, scene] : scenes_)
        scene->setHidden(true);
    hooks_.heldItems().closePetMenu("hidden");
    hooks_.heldItems().removeDropTargets();
    started_ = false;
}

void StageController::scheduleRebuild() {
    if (rebuildPending_) return;
    rebuildPending_ = true;
    later(0.6, [](StageController& stage) {
        stage.rebuildPending_ = false;
        if (!stage.screensAsleep_) stage.rebuildDisplays();
    });
}

void StageController::screensSlept(bool asleep) {
    if (!started_) return;
    report(asleep ? "screens asleep" : "screens awake");
    screensAsleep_ = asleep;
    for (auto& [id, scene] : scenes_)
        scene->setSpeed(asleep ? 0 : 1);
    if (asleep) {
        pointerTimer_.reset();
        return;
    }
    scheduleRebuild();
    hooks_.motion().scheduleWorld(true);
}

void StageController::spaceChanged() {
    if (!started_) return;
    report("space changed");
    for (double delay : {0.25, 0.7, 1.4, 2.6}) {
        later(delay, [](StageController& stage) { stage.pollSurfaces(); });
    }
    for (auto& [id, actor] : actors_) {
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
    const double interval = fast ? 1.0 / 30 : 0.2;
    if (pointerTimer_ && std::abs(pointerTimer_->interval() - interval) < 0.001) return;
    pointerTimer_.reset();
    std::weak_ptr<int> alive = alive_;
    pointerTimer_ = desktop_.clock.repeating(interval, [this, alive] {
        if (alive.lock()) hooks_.pointer().pointerTick();
    });
}

} // namespace kobble::stage
