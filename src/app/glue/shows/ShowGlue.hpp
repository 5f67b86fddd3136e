#pragma once

#include "app/glue/GlueRoads.hpp"
#include "stage/reports/StageReports.hpp"

#include <vector>

namespace kobble::app {

// The household's side of the pets' shows: what the stage played goes to the brain, finished or
// stopped, which makes of it what it will.
class ShowGlue {
public:
    ShowGlue(GlueRoads roads, stage::StageReports& reports);

private:
    GlueRoads roads_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
