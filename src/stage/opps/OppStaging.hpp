#pragma once

#include "core/Pose.hpp"
#include "scene/graph/Texture.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/opps/OppRun.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::scene {
class StageScene;
}

namespace kobble::stage {

struct OppEntry;
struct OppVisitors;
class PetActor;
struct Surface;
class OverlayViews;

// The craft the visit and its scare share: putting a visitor on the stage, moving and drawing it
// from frame to frame among its packmates, its roar, its lines and the water sprayed at it, the
// pets' lines, and delayed steps that do nothing once the stage or the visitors are gone.
class OppStaging {
public:
    static constexpr int linePriority = 10;
    static constexpr double longestFrame = 0.1; // a frame's step at most, seconds

    OppStaging(const StageParts& parts, OverlayViews& views, OppVisitors& visitors);
    OppStaging(const OppStaging&) = delete;
    OppStaging& operator=(const OppStaging&) = delete;

    OppRun stagedRun(OppEntry entry, scene::StageScene& scene, core::Date now);
    // Its bubble goes, its sprite and shadow fade out.
    void removeOpp(OppRun& run);
    // One frame of the body toward its goal, held behind packmates on its way.
    void moveOpp(OppRun& run, core::Date now, double dt);
    // A crouch and a ballistic leap onto `onto` at `land`; false when it is out of the kind's reach.
    bool startOppLeap(OppRun& run, QPointF land, const Surface& onto);
    void advanceOpp(OppRun& run, core::Date now);
    void placeOpp(OppRun& run, core::Date now);
    void pawPrint(const OppRun& run);
    scene::Texture costume(const OppRun& run, core::Pose pose, int frame, core::Mood mood) const;
    const DisplayInfo* displayOf(const OppRun& run) const;

    void roar(OppRun& run);
    void oppSay(OppRun& run, const std::optional<std::string>& line);
    void spray(OppRun& run);
    void say(const core::Uuid& pet, std::string key);
    void announce(const std::string& text, int priority) const;

    // A draw in [0, 1) from the stage's chances.
    double uniform();
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[std::min(from.size() - 1,
                             static_cast<std::size_t>(uniform() * static_cast<double>(from.size())))];
    }
    // The visit's and the scare's delayed steps: they do nothing once the stage or the visitors
    // have gone, and a late one checks that what it acts on is still there.
    const Later& later() const { return later_; }
    // Runs `body` after `seconds` unless the scare has ended by then.
    void inScare(const std::shared_ptr<OppScare>& scare, double seconds, std::function<void(OppScare&)> body);
    // In the air, held by the user or mid-climb: out of the hunt's reach for now.
    static bool unsettled(const ActorMode& mode);
    // A pet that walks away from the visitor runs: the running pose, and dust unless motion is
    // reduced.
    void runningLook(PetActor& pet);

private:
    OppPace oppPace(const OppRun& run) const;
    void touchdown(OppRun& run);
    void dropOpp(OppRun& run);
    // Where the gait heads and whether it stops there: held behind a packmate ahead on its way,
    // and over it once it has been held up a while by one turning back.
    std::pair<double, bool> spacedGoal(OppRun& run, core::Date now);
    render::OppPose drawPose(const OppRun& run) const;
    void placeShadow(OppRun& run, const DisplayInfo& display);
    void placeBubble(OppRun& run, core::Date now);
    void dust(const OppRun& run, double size, bool behind);
    double backingScale(DisplayID display) const;
    double size() const;
    core::Date now() const;

    const StageParts& parts_;
    OverlayViews& views_;
    OppVisitors& visitors_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
