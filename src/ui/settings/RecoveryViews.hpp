#pragma once

#include "ui/settings/RecoveryModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {
class AppModel;
class HouseholdBackups;
struct Services;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The storage recovery window and the window that brings a household over, on one view model
// over the household's backups.
class RecoveryViews {
public:
    static constexpr std::string_view recoveryWindow = "storage-recovery";
    static constexpr std::string_view bringWindow = "bring-household";

    // `household` is the windows' household door, which outlives the views; `domain`: our
    // website's, none when there is none.
    RecoveryViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                  const app::Services& services, app::HouseholdBackups& backups,
                  const std::optional<std::string>& domain);
    ~RecoveryViews();
    RecoveryViews(const RecoveryViews&) = delete;
    RecoveryViews& operator=(const RecoveryViews&) = delete;

    RecoveryModel& model() { return model_; }
    static void registerWith(WindowRouter& router, RecoveryModel& model);

private:
    // The storage problem, the chooser and the browser over the application model and its services.
    class ModelSurroundings;

    std::unique_ptr<ModelSurroundings> surroundings_;
    RecoveryModel model_;
};

} // namespace kobble::ui
