#include "app/helpers/HelperParts.hpp"

#include "app/helpers/runs/FocusSurroundings.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

HelperParts modelHelperParts(AppModel& model) {
    return {.focus = std::make_unique<ModelFocusSurroundings>(model),
            .reminders = std::make_unique<ModelReminderOutlets>(model),
            .tips = true};
}

} // namespace kobble::app
