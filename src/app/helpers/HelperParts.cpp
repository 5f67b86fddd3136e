#include "app/helpers/HelperParts.hpp"

#include "app/helpers/runs/FocusSurroundings.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

HelperParts modelHelperParts(AppModel& model) {
    return {.runs =
                [&model](FocusCentre& centre) {
                    return std::make_unique<FocusRuns>(model.doors(), std::make_unique<ModelFocusSurroundings>(model),
                                                       centre);
                },
            .reminders = std::make_unique<ModelReminderOutlets>(model),
            .tips = true};
}

} // namespace kobble::app
