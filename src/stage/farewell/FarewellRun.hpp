#pragma once

#include "brain/life/fame/GreatFarewell.hpp"
#include "core/time/Date.hpp"
#include "scene/graph/Node.hpp"
#include "stage/farewell/FarewellCardModel.hpp"
#include "stage/farewell/FarewellDirector.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/types/FarewellScript.hpp"
#include "stage/types/OverlayItem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// Where the scene's pets stand on its stretch of floor, in stage x. `inward` runs from the end the
// leaver starts at into the strip.
struct FarewellLayout {
    double inward = 1;
    double startX = 0;
    double standX = 0;
    double deskX = 0;
    double gateX = 0;
    double planeLength = 0;
    std::map<core::Uuid, double> spots;

    bool operator==(const FarewellLayout&) const = default;
};

// The narrowest floor that holds the scene, for pets of `petSize` points.
inline double farewellStripWidth(double petSize) { return 13 * petSize; }

// The leaver starts at the left end for an odd line seed and the right end for an even one; friends
// stand by it on both sides in pairs, foes beyond them inward, the filmer behind the leaver.
FarewellLayout layoutFarewell(const FarewellScript& script, const Surface& strip, double petSize);

// One farewell while it plays: its script and clock, where it plays, the card, who takes part,
// what has been played and the steps waiting for a moment of the scene.
struct FarewellRun {
    struct Step {
        double at = 0; // director time, counting only time that was not held
        std::function<void()> body;
    };

    FarewellScript script;
    FarewellDirector director;
    DisplayID display = 0;
    std::optional<Surface> strip;
    bool animated = false;
    std::vector<Step> queue;
    core::Date lastTick;
    // Holds the stage's scene slot while the farewell plays, so that no other scene starts; private,
    // so replays leave the scene out. Its props are every node the scene put up (the end takes them
    // away), its cast the pets the scene put in their places itself (other scenes keep off them).
    std::shared_ptr<SportsScene> scene = std::make_shared<SportsScene>(SportsScene{.isPrivate = true});
    // Shared with the card, whose own buttons change it.
    std::shared_ptr<FarewellCardModel> model = std::make_shared<FarewellCardModel>();
    std::shared_ptr<OverlayItem> card;
    // The model as the card last drew it.
    FarewellCardModel drawn;
    // The leaver first.
    std::vector<core::Uuid> cast;
    FarewellLayout layout;
    // The suitcases standing behind the leaver, and the sign each pet holds up.
    std::vector<std::shared_ptr<scene::Node>> bags;
    std::map<core::Uuid, std::shared_ptr<scene::Node>> signs;
    // The airport's nodes and its plane.
    std::vector<std::shared_ptr<scene::Node>> airport;
    std::shared_ptr<scene::Node> plane;
    bool airportBuilt = false;
    bool boarded = false;
    // The leaver pulls its bags behind it.
    bool carrying = false;
    std::vector<brain::FarewellTruceAttempt> played;
    bool reported = false;
    bool paused = false;

    FarewellRun(FarewellScript script, DisplayID display, bool animated, core::Date now);

    // The leaver's name for texts; empty when the script has none.
    std::string name() const;
    // A pet's name in the scene; "a friend" for one the script does not name.
    std::string name(const core::Uuid& pet) const;
    bool inCast(const core::Uuid& pet) const;
    void later(double seconds, std::function<void()> body) { queue.push_back({director.total + seconds, std::move(body)}); }
    // Takes out the steps now due, earliest first (equal times in the order they were queued).
    std::vector<Step> dueSteps();
};

} // namespace kobble::stage
