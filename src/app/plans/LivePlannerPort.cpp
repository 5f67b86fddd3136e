#include "app/plans/LivePlanner.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

LivePlanner::Port LivePlanner::portOf(AppModel& model, core::MainQueue& main, Secrets secrets,
                                      std::shared_ptr<CalendarFetch> fetch) {
    return {.hub = model.services().hub,
            .database = model.database(),
            .main = &main,
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .mayWrite = [&model] { return !model.storageRecoveryRequired() && !model.suppressSaves(); },
            .online = [&model] { return model.isOnline(); },
            .links = [&model] { return model.settings().calendarLinks; },
            .setLinks =
                [&model](std::vector<CalendarLink> links) {
                    AppSettings changed = model.settings();
                    changed.calendarLinks = std::move(links);
                    model.setSettings(std::move(changed));
                },
            .secrets = std::move(secrets),
            .fetch = std::move(fetch)};
}

} // namespace kobble::app
