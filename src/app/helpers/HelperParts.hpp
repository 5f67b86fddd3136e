#pragma once

#include "app/helpers/SourceSettings.hpp"
#include "app/helpers/runs/FocusRuns.hpp"
#include "app/helpers/runs/ReminderOutlets.hpp"
#include "app/helpers/runs/SitUp.hpp"
#include "core/time/ClockStyle.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

class AgentRuns;
class AppModel;

// What the helper centre owns beside its doors, each part made over what the centre lends it,
// and what the web sources' settings are made of besides the helper options.
struct HelperParts {
    // The focus and study runs; none: no run ever starts.
    std::function<std::unique_ptr<FocusRuns>(FocusCentre& centre)> runs;
    // The pet sitting up with the computer, over the centre's coding agents; none: no pet ever
    // sits up.
    std::function<std::unique_ptr<SitUp>(const AgentRuns& agents)> sitUp;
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
HelperParts modelHelperParts(AppModel& model);

} // namespace kobble::app
