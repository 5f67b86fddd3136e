#include "app/glue/shows/ShowGlue.hpp"

#include "brain/mind/BrainInput.hpp"
#include "stage/shows/ShowReports.hpp"

#include <utility>

namespace kobble::app {

ShowGlue::ShowGlue(GlueRoads roads, stage::StageReports& reports) : roads_(std::move(roads)) {
    hearings_.push_back(reports.on<stage::report::ShowEnded>([this](const stage::report::ShowEnded& ended) {
        roads_.act(brain::BrainInput{brain::input::ShowPlayed{ended.outcome}});
    }));
}

} // namespace kobble::app
