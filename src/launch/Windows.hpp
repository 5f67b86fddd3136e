#pragma once

#include "ui/menus/PlainPetMenus.hpp"
#include "ui/entertainment/EntertainmentStage.hpp"
#include "ui/panel/PanelStageReads.hpp"
#include "ui/panel/StatusPanel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace kobble::app {
class AppModel;
class PetSounds;
struct BackupPasswordPrompt;
} // namespace kobble::app
namespace kobble::audio {
enum class SoundEffect;
}
namespace kobble::core {
class Uuid;
}
namespace kobble::platform {
class DesktopSignals;
}
namespace kobble::render {
class Theme;
}

namespace kobble {

// The program's windows: the router that opens them, the tray's panel, the pets' menus for screen
// readers and every window's views, with what they read of the desktop and the stage. The views
// stay out of this header, so the rest of the program compiles without them.
class Windows {
public:
    struct Wiring {
        app::AppModel& model;
        render::Theme& theme;
        std::optional<std::string> domain;
        std::shared_ptr<platform::DesktopSignals> signals;
        app::PetSounds& sounds;
        std::filesystem::path contentFolder;
        std::function<void()> relaunch;
        std::function<bool()> reduceMotion;
        std::function<std::set<std::string>()> hotkeysTaken;
        std::function<void(audio::SoundEffect)> recordEffect;
        std::function<void(const std::string& fileUrl)> reveal;
        std::function<void(const core::Uuid&)> toggleOut;
        ui::PanelStageReads stage;
        ui::EntertainmentStage entertainment;
    };

    explicit Windows(Wiring wiring);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    ui::WindowRouter& router() { return router_; }
    ui::StatusPanel& panel() { return panel_; }
    ui::PlainPetMenus& plainMenus() { return plainMenus_; }
    // The settings window reads the hot keys again.
    void refreshSettings();
    // The panel's look follows the desktop's motion setting.
    void refreshTheme();
    // Asks for the backup password in a window of its own; none: the user cancelled.
    void askBackupPassword(const app::BackupPasswordPrompt& prompt, std::function<void(std::optional<std::string>)> answered);

private:
    struct Views;

    ui::WindowRouter router_;
    ui::StatusPanel panel_;
    // The pets' menus for screen readers, which cannot read the drawn cards.
    ui::PlainPetMenus plainMenus_{router_};
    std::unique_ptr<Views> views_;
};

} // namespace kobble
