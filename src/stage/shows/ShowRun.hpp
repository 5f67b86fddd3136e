#pragma once

#include "brain/group/shows/ShowPlan.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "scene/graph/Node.hpp"
#include "scene/views/boards/ShowPanelModel.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/types/OverlayItem.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace kobble::stage {

// The show playing on the stage: its plan, the strip of floor it plays on, its panel, what the
// piece has settled so far and who came on. One per show; it ends once.
struct ShowRun {
    brain::ShowPlan plan;
    Surface surface;
    // The strip, in stage x: left < right.
    double left = 0;
    double right = 0;
    bool theater = false;
    double speed = 1;
    std::shared_ptr<scene::ShowPanelModel> model;
    std::shared_ptr<OverlayItem> panel;
    // What the piece put up on the stage, taken down when the show ends.
    std::vector<std::shared_ptr<scene::Node>> props;
    // Everyone who entered the show area, in entry order, repeats allowed.
    std::vector<core::Uuid> cast;
    // The keep-clear zone claimed at the start, released exactly at the end.
    std::set<core::Uuid> zone;
    std::vector<core::Uuid> winners;
    std::map<core::Uuid, int> scores;
    std::optional<bool> youGotIt;
    std::map<int, bool> answers;
    bool ended = false;
    // Show seconds, once the timeline is laid out.
    double length = 0;

    // Winners only for a show that ran to its end; answers only when some were given.
    brain::ShowOutcome outcome(bool finished) const;
};

} // namespace kobble::stage
