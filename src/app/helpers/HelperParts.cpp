#include "app/helpers/HelperParts.hpp"

#include "app/helpers/runs/FocusSurroundings.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

HelperParts modelHelperParts(AppModel& model, const Services& services) {
    return {.focus = std::make_unique<ModelFocusSurroundings>(model, services.life, services.shell),
            .reminders = std::make_unique<ModelReminderOutlets>(model, services.shell, services.life),
            .tips = true};
}

} // namespace kobble::app
