#include "stage/world/WorldLoop.hpp"

#include "stage/controller/StageController.hpp"

#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace kobble::stage {

namespace {

constexpr double stallAfter = 2;  // seconds without a tick before the watchdog steps in
constexpr double stallPause = 60; // seconds frame driving stays off after a stall
constexpr int idleRate = 2;
// A sleeping pose's frames last 0.9 s, so at either rate a sleeper's picture changes once a second:
// a stage where every pet shown sleeps wakes the program half as often.
constexpr int sleepingRate = 1;

} // namespace

WorldLoop::WorldLoop(StageController& stage, StageHooks& hooks, StageClock& clock, StageWorld& world)
    : stage_(stage), hooks_(hooks), clock_(clock), world_(world), lastTick_(clock.now()) {}

core::Date WorldLoop::now() const {
    return clock_.now();
}

std::optional<double> WorldLoop::timerInterval() const {
    if (!worldTimer_) return std::nullopt;
    return worldTimer_->interval();
}

std::optional<double> WorldLoop::worldInterval() const {
    if (framesDriveWorld_ && viewFPS_ > 0) return 1.0 / viewFPS_;
    return timerInterval();
}

void WorldLoop::setViewFPS(int fps) {
    if (fps == viewFPS_) return;
    viewFPS_ = fps;
    if (onViewFPS) onViewFPS(fps);
}

void WorldLoop::animateUntil(core::Date until) {
    animateUntil_ = std::max(animateUntil_, until);
    scheduleWorld(true);
}

void WorldLoop::scheduleWorld(bool fast) {
    if (stage_.screensAsleep()) return;
    const core::Date now = this->now();
    const bool frames = fast && stage_.settings().motionQuality != MotionQuality::light && !stage_.lowPower &&
                        (!framesStalledUntil_ || *framesStalledUntil_ <= now);
    if (frames) {
        if (!framesDriveWorld_) {
            worldTimer_.reset();
            framesDriveWorld_ = true;
            lastTick_ = now;
        }
        setViewFPS(stage_.movingFPS());
        stage_.schedulePointer(true);
        return;
    }
    framesDriveWorld_ = false;
    const int rate = fast ? stage_.movingFPS() : restRate(now);
    const double interval = 1.0 / rate;
    if (worldTimer_ && std::abs(worldTimer_->interval() - interval) < 0.001) return;
    lastTick_ = now;
    // The stage goes from moving to resting and back all day: the timer is kept at its new rate.
    if (worldTimer_)
        worldTimer_->setInterval(interval);
    else
        worldTimer_ = clock_.repeating(interval, later_.guarded([this] { tick(); }));
    stage_.schedulePointer(fast || now.since(lastMouseMove_) < 2);
    if (!fast) {
        setViewFPS(rate);
        return;
    }
    // Falls and drags look choppy below 60 frames even when the world ticks slower.
    const bool quick = std::ranges::any_of(stage_.actors(), [](const auto& entry) {
        return isOneOf<mode::Falling, mode::Dragged>(entry.second->mode);
    });
    setViewFPS(quick && !stage_.lowPower ? 60 : stage_.movingFPS());
}

void WorldLoop::sceneFrame() {
    if (!framesDriveWorld_) return;
    if (clock_.held() || now().since(lastTick_) >= 0.6 / stage_.movingFPS()) tick();
}

void WorldLoop::worldWatchdog(core::Date now) {
    if (!stage_.started() || stage_.screensAsleep() || now.since(lastTick_) <= stallAfter) return;
    if (!framesDriveWorld_ && worldTimer_) return;
    if (stage_.onEvent)
        stage_.onEvent(std::string("world stalled: frames ") + (framesDriveWorld_ ? "true" : "false") + ", timer " +
           (worldTimer_ ? "true" : "false"));
    framesStalledUntil_ = now.adding(stallPause);
    framesDriveWorld_ = false;
    lastTick_ = now;
    if (!stage_.isHidden()) {
        for (const DisplayInfo& d : stage_.displays()) {
            if (auto scene = stage_.scene(d.id)) scene->setSpeed(1);
        }
    }
    scheduleWorld(true);
}

void WorldLoop::endStudioIfDue(core::Date now) {
    const auto until = hooks_.extras().studioUntil();
    if (until && now >= *until) hooks_.extras().endStudio();
}

bool WorldLoop::effectsShowing() const {
    return std::ranges::any_of(stage_.displays(), [this](const DisplayInfo& d) {
        const auto scene = stage_.scene(d.id);
        return scene && !scene->effects().children().empty();
    });
}

int WorldLoop::restRate(core::Date now) const {
    // A sleeper on a window follows it as the window moves: told of the move by the desktop, or
    // else on the ticks that look at the windows.
    if (stage_.isHidden() || (!stage_.windowsTellChanges() && stage_.surfacePollInterval() < 1.0 / sleepingRate))
        return idleRate;
    // A nap ending within the slower tick would end up to a second late: the last ticks before
    // it come at the idle rate.
    constexpr double napEndsWithin = 1.0 / sleepingRate + 1.0 / idleRate;
    bool anyShown = false;
    for (const auto& [id, actor] : stage_.actors()) {
        if (actor->hidden) continue;
        const auto* nap = std::get_if<mode::Napping>(&actor->mode);
        if (!nap || actor->pose() != core::Pose::sleep || nap->until.since(now) <= napEndsWithin) return idleRate;
        anyShown = true;
    }
    // Bubbles, hints and cards keep the idle rate: they end and move on its ticks.
    const bool overlaysShown = std::ranges::any_of(stage_.displays(), [this](const DisplayInfo& d) {
        const auto scene = stage_.scene(d.id);
        return scene && !scene->overlay().children().empty();
    });
    return anyShown && !overlaysShown ? sleepingRate : idleRate;
}

// A resting stage on a desktop that tells of window changes hears of them rather than asks: an
// answer grown too old to trust would wake the window reader to ask the server anew. Moving, it
// asks on its ticks, so a pet on a window being dragged keeps up with it between tellings.
bool WorldLoop::looksAtWindows() const {
    const bool fast = framesDriveWorld_ || (worldTimer_ && worldTimer_->interval() < 1.0 / idleRate - 1e-9);
    return fast || !stage_.windowsTellChanges();
}

bool WorldLoop::keepsMoving(core::Date now) const {
    const bool jumping = std::ranges::any_of(stage_.actors(), [](const auto& e) { return e.second->jumpStart.has_value(); });
    return jumping || animateUntil_ > now || effectsShowing() || hooks_.banners().bannerFlying() ||
           hooks_.surprises().surpriseRunning() || hooks_.opps().oppRunning() ||
           hooks_.farewell().farewellRunning() || hooks_.scenes().sportsSceneRunning() ||
           hooks_.moments().momentPending() || hooks_.chases().laserRunning();
}

void WorldLoop::tick() {
    if (stage_.screensAsleep()) {
        // Sleeping screens stop the loop; waking them schedules it again.
        worldTimer_.reset();
        framesDriveWorld_ = false;
        return;
    }
    // The pointer is looked at once the tick's work is done: the answer asked for now has come by then.
    const bool lookAtPointer = stage_.pointerOnWorldTicks();
    if (lookAtPointer) stage_.askPointerAhead();
    const core::Date now = this->now();
    const double since = std::max(0.0, now.since(lastTick_));
    const double dt = std::min(since, longestStep);
    lastTick_ = now;
    stepped_ += std::min(since, std::max(longestStep, worldInterval().value_or(0)));
    if (stage_.isHidden()) {
        if (hooks_.trouble().troubleRunning()) hooks_.trouble().endTrouble();
        if (hooks_.cases().crewsRunning()) hooks_.cases().clearCrews();
        hooks_.shows().showTick();
        hooks_.opps().runOpp(now);
        hooks_.surprises().runSurprise(now);
        hooks_.bubbles().updateOverlays(now);
        endStudioIfDue(now);
        if (lookAtPointer) hooks_.pointer().pointerTick();
        scheduleWorld(false);
        return;
    }
    bool moving = false;

    // Steps may add or remove pets through completions: walk a snapshot, whose actors stand until
    // the cast changes; after a change each is looked up again by its id. A tick begun within a
    // step takes its own.
    std::vector<Cast> cast = std::move(tickCast_);
    std::optional<std::uint64_t> castAt = std::exchange(tickCastAt_, std::nullopt);
    const auto snapshot = [&] {
        if (castAt == stage_.actors().changes()) return;
        cast.clear();
        for (const auto& [id, actor] : stage_.actors())
            cast.push_back({id, actor.get()});
        castAt = stage_.actors().changes();
    };
    const auto standing = [&](const Cast& entry) {
        return stage_.actors().changes() == castAt ? entry.actor : stage_.actor(entry.id);
    };
    snapshot();
    for (const Cast& entry : cast) {
        const core::Uuid& id = entry.id;
        PetActor* actor = standing(entry);
        if (!actor || actor->hidden) continue;
        world_.step(*actor, dt, now);
        actor = standing(entry);
        if (!actor) continue;
        if (actor->isMoving()) moving = true;
        if (std::holds_alternative<mode::Scripted>(actor->mode)) {
            if (actor->sprite->hasActions()) {
                moving = true;
            } else if (!hooks_.scenes().inSportsCast(id) && !actor->carried) {
                stage_.attach(*actor);
            }
        } else if (!actor->carried) {
            stage_.attach(*actor);
        }
        world_.advanceFrames(*actor, now);
        world_.faceTravel(*actor, dt);
        hooks_.projects().tickBelonging(*actor);
        hooks_.heldItems().tickCarry(*actor, dt);
        hooks_.stations().tickStations(*actor, now);
    }

    hooks_.cases().tickTimeOut(now);
    hooks_.farewell().tickFarewell(now);
    hooks_.cases().tickCrews();
    hooks_.cases().tickCourt();
    hooks_.trouble().chaseContacts(now);
    hooks_.surprises().runSurprise(now);
    hooks_.opps().runOpp(now);
    hooks_.shows().showTick();
    hooks_.bubbles().updateOverlays(now);
    hooks_.extras().tickVisitorMarks(now);
    hooks_.chases().laserTick(now);
    hooks_.moments().recordReplay(now);
    hooks_.moments().offerMomentIfDue(now);
    endStudioIfDue(now);
    world_.makeRoom(now);

    if (looksAtWindows() && now.since(stage_.lastSurfacePoll()) >= stage_.surfacePollInterval()) stage_.pollSurfaces();

    if (!stage_.isHidden() && !stage_.actors().empty()) {
        snapshot();
        for (const Cast& entry : cast) {
            PetActor* actor = standing(entry);
            // The clock is read afresh only for a pet whose next behaviour is due.
            if (!actor || actor->hidden || actor->nextBehavior > now || !actor->isAvailableForBehavior(this->now()))
                continue;
            world_.chooseBehavior(*actor);
            if (PetActor* after = standing(entry); after && after->isMoving()) moving = true;
        }
    }
    if (lookAtPointer) hooks_.pointer().pointerTick();
    scheduleWorld(moving || keepsMoving(now));
    tickCast_ = std::move(cast);
    tickCastAt_ = castAt;
}

} // namespace kobble::stage
