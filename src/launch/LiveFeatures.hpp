#pragma once

#include "content/bundle/ContentFwd.hpp"
#include "launch/ServiceParts.hpp"

#include <memory>

namespace kobble::app {
class AppModel;
class ScoresModel;
}
namespace kobble::core {
class MainQueue;
}
namespace kobble::platform {
class DesktopSignals;
}
namespace kobble::stage {
class StageReports;
}

namespace kobble {

class ProgramStage;

// Gives the model its live features on this desktop: the helpers (the web's readers, the sit-up
// reminder, reminders copied to the desktop's tasks), the planner with its calendar links, the
// pets' life, the held items, which take files dropped on pets when there is a stage, and with a
// service the friends glue. The helpers' island shows the games of `scores`.
void installLiveFeatures(app::AppModel& model, core::MainQueue& main,
                         const std::shared_ptr<platform::DesktopSignals>& signals,
                         const ServiceParts& service, const std::shared_ptr<const content::ContentBundle>& bundle, ProgramStage* stage,
                         stage::StageReports& offstageReports, app::ScoresModel& scores);

} // namespace kobble
