/*
 * Hands over the focus runs, reminder outlets and tips of a running model, and leaves the other
 * parts at their defaults.
 */
#include "app/helpers/HelperParts.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

HelperParts modelHelperParts(AppModel& model, const Services& services) {
    return {.focus = FocusSlots{.life = services.life, .shell = services.shell},
            .reminders = std::make_unique<ModelReminderOutlets>(model, services.shell, services.life),
            .tips = true};
}

} // namespace kobble::app
