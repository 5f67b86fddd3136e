/*
 * Wraps the running model in four callbacks for the feature glue.
 */
#include "app/glue/GlueRoads.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

GlueRoads roadsOf(AppModel& model) {
    // The return type is spelled out because a plain lambda would return a copy of the brain.
    return {.brain = [&model]() -> const brain::Brain& { return model.engine()->brain; },
            .act = [&model](brain::BrainInput input) { model.act(std::move(input)); },
            .announce = [&model](const std::string& text) { model.services().shell->announce(text); },
            .now = [&model] { return model.clock()->now(); }};
}

} // namespace kobble::app
