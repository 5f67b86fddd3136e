#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/desktop/Later.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::stage {

class FrameTimer;
class PetActor;
class StageController;
class StageHooks;
class StageWorld;

// The loop that ticks the world: on a timer at the moving or the resting rate, or on the scenes'
// frames while they drive it, and the frame rate it asks of the overlay views. A watchdog takes
// the world off frames that stopped coming. Each tick steps every pet, runs the stage's features
// and picks the next behaviour of the pets due one. Main thread only.
class WorldLoop {
public:
    WorldLoop(StageController& stage, StageHooks& hooks, StageClock& clock, StageWorld& world);
    WorldLoop(const WorldLoop&) = delete;
    WorldLoop& operator=(const WorldLoop&) = delete;

    // Seconds a tick steps the pets on at most, however long it came after the last: a stall does
    // not throw them across the screen.
    static constexpr double longestStep = 0.1;

    void scheduleWorld(bool fast);
    void tick();
    void worldWatchdog(core::Date now);
    // A rendered frame: ticks while frames drive the world, at most once per 0.6 frame.
    void sceneFrame();
    // Keeps the moving rate until `until`, for anything that animates without moving a pet.
    void animateUntil(core::Date until);
    void notePointerMoved(core::Date at) { lastMouseMove_ = at; }
    core::Date lastPointerMove() const { return lastMouseMove_; }
    bool framesDriveWorld() const { return framesDriveWorld_; }
    // The time the stage has run since the world was made: the clock's, save that a tick which came
    // late counts only the step it moved the pets on (or its own interval, at rest), so on a loaded
    // machine it runs as slowly as they do.
    double steppedSeconds() const { return stepped_; }
    // The world timer's interval; none while frames drive or the loop is stopped.
    std::optional<double> timerInterval() const;
    // Seconds between ticks: the frames' interval while frames drive the world, the timer's
    // otherwise; none while the loop is stopped.
    std::optional<double> worldInterval() const;
    // The frame rate the overlay views should render at; `onViewFPS` hears each change.
    int viewFPS() const { return viewFPS_; }
    std::function<void(int)> onViewFPS;

private:
    core::Date now() const;
    void setViewFPS(int fps);
    void endStudioIfDue(core::Date now);
    bool keepsMoving(core::Date now) const;
    bool looksAtWindows() const;
    bool effectsShowing() const;
    // Ticks a second while nothing moves: fewer while every pet shown sleeps.
    int restRate(core::Date now) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    StageWorld& world_;
    Later later_{clock_};

    bool framesDriveWorld_ = false;
    std::unique_ptr<FrameTimer> worldTimer_;
    std::optional<core::Date> framesStalledUntil_;
    core::Date lastTick_;
    double stepped_ = 0;
    core::Date lastMouseMove_;
    core::Date animateUntil_;
    int viewFPS_ = 0;
    // The pets a tick walks, as they stood when it began; held between ticks with the actors'
    // count of changes it was taken at, so that a tick allocates none and takes it again only
    // once the cast changed.
    struct Cast {
        core::Uuid id;
        PetActor* actor;
    };
    std::vector<Cast> tickCast_;
    std::optional<std::uint64_t> tickCastAt_; // none while a tick walks it
};

} // namespace kobble::stage
