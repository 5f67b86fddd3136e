#pragma once

#include "brain/mind/BehaviorAction.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/marks/VisitorMarkNode.hpp"
#include "stage/types/StagePet.hpp"
#include "stage/types/VisitorMarkStyle.hpp"

#include <QPointF>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

struct ClimbRun;

// One pet on the stage: its description, its sprite, where it is and what it is doing, plus the
// small per-pet state the stage's behaviours keep. The controller changes the fields directly.
class PetActor {
public:
    struct Bars {
        double from = 0, to = 0, y = 0;
        int steps = 0;
    };
    struct Emote {
        core::Mood mood;
        core::Date until;
    };
    struct Ride {
        core::Date at;
        std::optional<WindowID> window;
        double x = 0, y = 0;
        QPointF velocity;
    };
    struct WalkWatch {
        double x = 0;
        core::Date since, seen;
    };
    struct Pursuit {
        core::Uuid target;
        double gap = 0;
    };

    PetActor(StagePet pet, QPointF position, double pointSize, const StageArt& art, core::Date now);

    StagePet pet;
    const std::shared_ptr<scene::PetSprite> sprite;
    // Orders pets standing at one depth the same way on every tick, by their ids.
    const double zTieBreak;
    std::shared_ptr<VisitorMarkNode> markNode;
    VisitorMarkStyle markStyle = VisitorMarkStyle::outline;
    bool markDark = false;
    double rideLift = 0;
    std::optional<double> rideStride;
    std::optional<core::Date> nextJoyride;
    std::optional<Bars> bars;
    QPointF position; // between the feet, stage space
    QPointF velocity; // points per second while falling, thrown or flying
    std::optional<std::string> surfaceID;
    std::optional<double> windowOffset; // on a ledge: x less the window's left edge
    ActorMode mode = mode::Idle{};
    bool facingLeft = false;
    DisplayID display = 0;
    core::Date nextBehavior;
    core::Date lastFrame;
    std::optional<Emote> emote;
    bool hidden = false;
    std::function<void()> arrive; // at the end of the current walk or move
    std::optional<brain::BehaviorAction> lastAction;
    std::optional<std::string> boxName;
    std::optional<double> lastSpriteX;
    double travelVelocity = 0;
    double speed = 0;
    double stride = 0;
    std::optional<core::Uuid> chaseToken;
    std::function<void(bool caught)> chaseEnd;
    std::optional<Ride> ride;
    std::vector<core::Date> shakes;
    core::Date lastShakeLine;
    std::optional<core::Date> flungAt;
    bool thrown = false; // let go with a throw: it says so once it has landed
    double tumble = 0;
    std::optional<WalkWatch> walkWatch;
    std::optional<double> runAge;
    core::Date lastDust;
    std::optional<Pursuit> pursuit;
    bool escaping = false;
    bool carried = false;
    core::Date stalledUntil;
    bool stalledRunning = false;
    bool isOutsider = false;
    bool isHolding = false;
    std::optional<core::Date> jumpStart;
    double jumpLift = 0;
    bool isStationed = false;
    std::shared_ptr<ClimbRun> climb;      // while the mode is a wall climb
    std::shared_ptr<ClimbRun> climbAhead; // while it walks to the wall it climbs next

    core::Pose pose() const { return pose_; }
    // The emote's mood while it lasts, else the pet's own.
    core::Mood displayMood(core::Date now) const;
    bool isMoving() const;
    // Where along its surface the pet will stand: where it walks to, else where it is.
    double standingX() const;
    bool isAirborne() const;
    bool isAvailableForBehavior(core::Date now) const;
    // How hot the pet's lingering mood still is: 1 at its start, 0 at its end or without one.
    double heat(core::Date at) const;
    // What the pet's drawing covers in its scene, for bubbles and the menu's anchor.
    QRectF drawnRect(core::Date now) const;

    // The mark a pet from another household wears now; none for the household's own pets and
    // for guests while marks are off (a stray is always marked).
    std::optional<VisitorMarkNode::Spec> markSpec(core::Date now) const;
    // Builds, updates or removes the mark to match `markSpec`; the mark then follows every redraw
    // of the sprite.
    void syncMark(core::Date now);
    void markFollowsSprite(core::Date now);

    // A pet that holds something sits instead of walking or running.
    void setPose(core::Pose pose, core::Date now);
    // A pet that walked off the display is shown again where it stands (still unseen while the
    // whole stage hides): nothing steps a hidden pet, so whoever sends it somewhere brings it back.
    void reappear(bool stageHidden);
    // Turns toward `x` unless it lies within 2 points.
    void face(double x);

private:
    core::Pose pose_ = core::Pose::sit;
};

} // namespace kobble::stage
