#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWindow;
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
class HouseholdBackups;
class ContentPacks;
class ModelDesktop;
class HouseholdSport;
class Vacations;
class PetSounds;
struct BackupPasswordPrompt;
} // namespace kobble::app
namespace kobble::core {
class Uuid;
}
namespace kobble::core::debug {
class DebugVerbs;
}
namespace kobble::platform {
class DesktopSignals;
}
namespace kobble::render {
class Theme;
}
namespace kobble::stage {
class PlainMenus;
}
namespace kobble::ui {
class PanelStage;
}

// The program's windows live in a module of their own (kobble_windows), with Qt Quick, the QML
// engine and every view: the pets walk for hours without a window opened, and those libraries
// would cost every start their loading and their pages. This header is all the program and the
// module share: what the windows are made with, what the program asks of them, and the module's
// entry.
namespace kobble {

// What the windows are made with: the model, the theme and what they read of the desktop and the
// stage. Made with the program, handed to the module when the first window is asked for.
struct WindowsWiring {
    app::AppModel& model;
    // The parts held beside the model that the windows show.
    app::HouseholdBackups& backups;
    app::ContentPacks& packs;
    app::Vacations& vacations;
    app::HouseholdSport& scores;
    render::Theme& theme;
    std::optional<std::string> domain;
    std::shared_ptr<platform::DesktopSignals> signals;
    app::PetSounds& sounds;
    std::filesystem::path contentFolder;
    // The desktop the program runs on, as the model has it: the hot keys, the motion setting and
    // starting anew.
    app::ModelDesktop& desktop;
    // Puts a shown window where it is to stand, on a desktop that takes no position from the
    // window itself (sway); none where Qt's own placing works. Handed on to the panel as it is.
    std::function<void(const QWindow&, QRect)> placeWindow;
    // What of a screen the panel may take beside the bars, where Qt does not know them; none: Qt's.
    std::function<std::optional<QRect>(const QScreen&)> usableArea;
    ui::PanelStage& stage;
    // The tests' build's debug verbs, to which the windows add theirs; none in any other build.
    core::debug::DebugVerbs* debugVerbs = nullptr;
};

// The windows as the rest of the program reaches them besides the model's window door, where
// they register their openers when they are made: the tray's panel and the pets' menus for screen
// readers. Main thread only.
class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;
    // The pets' menus for screen readers, which cannot read the drawn cards.
    virtual stage::PlainMenus& plainMenus() = 0;

    // Opens the panel below (or above) the point the tray was clicked at; `click` none: by the
    // tray's place.
    virtual void togglePanel(std::optional<QPoint> click) = 0;
    virtual void showPanel() = 0;
    virtual void closePanel() = 0;
    virtual bool panelShown() const = 0;
    // The panel's view made ahead goes, before the models and the theme its bindings read go.
    virtual void dropSpare() = 0;

    // The settings window reads the hot keys again.
    virtual void refreshSettings() = 0;
    // The panel's look follows the desktop's motion setting.
    virtual void refreshTheme() = 0;
    // Asks for the backup password in a window of its own; none: the user cancelled.
    virtual void askBackupPassword(const app::BackupPasswordPrompt& prompt,
                                   std::function<void(std::optional<std::string>)> answered) = 0;
};

// The module's one entry: the windows, made on the wiring. A module of another build is refused
// by its version.
struct WindowsEntry {
    int version;
    std::unique_ptr<ProgramWindows> (*make)(WindowsWiring wiring);
};
inline constexpr const char* windowsEntrySymbol = "kobble_windows_entry";
inline constexpr int windowsEntryVersion = 7;

} // namespace kobble
