#pragma once

#include "app/helpers/SourceSettings.hpp"
#include "app/helpers/runs/FocusRuns.hpp"
#include "app/helpers/runs/ReminderOutlets.hpp"
#include "app/glue/UniformDraw.hpp"
#include "core/time/ClockStyle.hpp"
#include "signals/awake/SleepBlocking.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

class AppModel;
struct Services;

// What the helper centre is made of beside its doors: what the runs, the pet sitting up and the
// reminders it owns reach, and what the web sources' settings are made of besides the helper
// options.
struct HelperParts {
    // What the focus and study runs reach beyond the doors; none: no run ever starts.
    std::optional<FocusSlots> focus;
    // The draws of the pet sitting up with the computer (none: no pet ever sits up), and the
    // desktop's sleep lock (none: every hold is refused).
    std::optional<UniformDraw> sitUp;
    std::shared_ptr<signals::SleepBlocking> sleepLock;
    // Where the reminders are told besides the list; none: nowhere.
    std::unique_ptr<ReminderOutlets> reminders;
    bool tips = false; // tips suggesting helpers
    std::string locale = core::ClockStyle::current().locale;
    OptionReaders readers;
    std::optional<std::string> serviceBase;
    // The desktop's weather library answers the weather without the service.
    bool desktopWeather = false;
};

// The parts over the running model: its focus runs, the reminders' notifications, confirmations
// and first-run task, and the tips. The composition adds what only the desktop has.
HelperParts modelHelperParts(AppModel& model, const Services& services);

} // namespace kobble::app
