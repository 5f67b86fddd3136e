#pragma once

#include "ui/settings/RecoveryModel.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {
class AppModel;
class HouseholdBackups;
}

namespace kobble::ui {

class SettingsSurroundings;
class WindowHousehold;
class WindowRouter;

// The storage recovery window and the window that brings a household over, on one view model
// over the household's backups.
class RecoveryViews {
public:
    static constexpr std::string_view recoveryWindow = "storage-recovery";
    static constexpr std::string_view bringWindow = "bring-household";

    // `household` is the windows' household door and `surroundings` the settings window's, which
    // outlive the views; `domain`: our website's, none when there is none.
    RecoveryViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                  app::HouseholdBackups& backups, SettingsSurroundings& surroundings,
                  const std::optional<std::string>& domain);

    RecoveryModel& model() { return model_; }
    static void registerWith(WindowRouter& router, RecoveryModel& model);

private:
    RecoveryModel model_;
};

} // namespace kobble::ui
