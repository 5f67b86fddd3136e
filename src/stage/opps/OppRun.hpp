#pragma once

#include "core/Pose.hpp"
#include "core/time/Date.hpp"
#include "render/opponents/OppEyes.hpp"
#include "render/opponents/OppPose.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/opps/OppBody.hpp"
#include "stage/opps/OppScare.hpp"
#include "stage/opps/OppSquash.hpp"
#include "stage/types/OppPlan.hpp"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::scene {
class Node;
class ShapeNode;
class SpriteNode;
} // namespace kobble::scene

namespace kobble::stage {

// How a hunting visitor is getting on with its victim.
enum class OppHunt { travelling, cornering, blocked };

// One visiting animal on the stage, from its entrance to its exit.
struct OppRun {
    enum class Phase { approaching, acting, lingering, leaving, fleeing };

    std::uint64_t visit = 0; // counts the stage's visits: a late step checks it is still its own
    OppPlan plan; // as admitted
    std::shared_ptr<scene::SpriteNode> sprite;
    std::shared_ptr<scene::ShapeNode> shadow;
    DisplayID display = 0;
    QPointF position; // the feet, stage points
    bool facingLeft = false;
    render::OppPose pose = render::OppPose::walk;
    int frame = 0;
    core::Date lastFrame;
    Phase phase = Phase::approaching;
    core::Date phaseStart;
    double targetX = 0;
    double speed = 0;
    std::set<core::Uuid> stoodUp, ran;
    std::string outcome = "bored";
    std::vector<std::shared_ptr<scene::Node>> props;
    double lastPrintX = 0;
    std::shared_ptr<scene::Node> bubble;
    QSizeF bubbleSize;
    core::Date bubbleUntil;
    int step = 0;
    std::optional<double> spotX;
    core::Date lastTick;
    std::map<std::string, QImage> textures; // drawn frames by pose, frame, facing and eyes
    bool revealed = false;
    core::Pose costumePose = core::Pose::walk;
    OppBody body;
    double clock = 0; // seconds: the sum of the clamped frame steps
    OppSquash squash; // a landing's, springing back
    std::optional<OppPace> pace;
    bool arriveStop = true;
    std::optional<render::OppEyes> eyes;
    core::Date eyesUntil;
    core::Date lastDust;
    std::shared_ptr<OppScare> scare; // the scare this visit plays, shared with the stage
    OppHunt status = OppHunt::travelling;
    std::optional<core::Date> blockedSince, cornerSince;
    std::optional<core::Date> heldSince; // held up behind a packmate, in a group scare
    core::Date nextRoar, lungeUntil, restUntil;

    void enter(Phase next, core::Date now) {
        phase = next;
        phaseStart = now;
    }
    // Still in the costume of a pet.
    bool disguised() const { return plan.disguise && !revealed; }
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::OppHunt> {
    static constexpr std::array<std::string_view, 3> ids{"travelling", "cornering", "blocked"};
};
template <>
struct kobble::core::EnumIds<kobble::stage::OppRun::Phase> {
    static constexpr std::array<std::string_view, 5> ids{"approaching", "acting", "lingering", "leaving", "fleeing"};
};
