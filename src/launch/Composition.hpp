#pragma once

#include "app/backups/LiveBackups.hpp"
#include "app/hotkeys/HotkeysReach.hpp"
#include "app/glue/DialogueLink.hpp"
#include "app/glue/PlayerSounds.hpp"
#include "app/glue/StageBridge.hpp"
#include "app/hotkeys/HotkeyRegistry.hpp"
#include "app/model/AppModel.hpp"
#include "app/packs/LivePacks.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/shell/ShellActions.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "app/vacations/LiveVacations.hpp"
#include "audio/player/SoundPlayer.hpp"
#include "launch/OnboardingWindow.hpp"
#include "launch/ProgramStage.hpp"
#include "launch/ServiceParts.hpp"
#include "launch/Windows.hpp"
#include "dialogue/DialogueService.hpp"
#include "platform/clock/QtPlayerClock.hpp"
#include "platform/clock/QtStageClock.hpp"
#include "platform/dbus/ShellBus.hpp"
#include "platform/launch/ContentLocation.hpp"
#include "platform/notifications/Notifications.hpp"
#include "platform/notifications/StorageNotice.hpp"
#include "platform/signals/DesktopSignals.hpp"
#include "platform/sound/SoundServerOutput.hpp"
#include "platform/qt/QtMainQueue.hpp"
#include "platform/theme/PortalMotion.hpp"
#include "platform/tray/StatusNotifierTray.hpp"
#include "render/theme/Theme.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/StageReports.hpp"

#ifdef KOBBLE_DEBUG_SCENES
#include "core/debug/DebugVerbs.hpp"
#include "platform/dbus/debug/DebugBus.hpp"
#endif

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <expected>
#include <memory>
#include <set>
#include <string>

namespace kobble {

// The whole program, put together once: the services, the model, the pets' stage on the desktop
// with the glue between them, and the shell around them (windows, tray panel, session bus, hot
// keys). Built inside a running QGuiApplication; the members go in the reverse order they came.
class Composition {
public:
    // `storedHousehold` hands over the household, read on another thread while the desktop was set up;
    // `seed` seeds the app's draws.
    Composition(platform::LoadedContent content, ServiceParts service, std::unique_ptr<render::Theme> theme,
                std::unique_ptr<ProgramStage> stage, std::function<app::StoredHousehold()> storedHousehold,
                std::uint64_t seed);
    ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    std::expected<void, std::string> open(const QStringList& arguments);
    bool relaunching() const { return relaunching_; }

private:
    std::shared_ptr<app::StageBridge> makeBridge();
    // The stage's features, which the bridge holds; none without a stage.
    app::StageFeatures* features() const { return bridge_ ? &bridge_->features() : nullptr; }
    std::shared_ptr<app::LiveBackups> makeBackups();
    // The backups' run of the program: the model's half, and this composition's loop, start anew
    // and password prompt.
    class ProgramBackupsRun;
    // The desktop the model and the windows run on: this composition's second ticks, hot keys,
    // motion setting and start anew, Qt's timers, the diagnostics trail, the desktop entries'
    // names and the login item.
    class ProgramDesktop;
    std::shared_ptr<app::LivePacks> makePacks(const ServiceParts& service);
    // What the panel reads of the stage's features, and its buttons to them; none before the bridge.
    class ProgramPanelStage;
    void keepDamagedHouseholdAside();
    void notePetsPlaced();
    void startSecondTicks();
    void secondTick();
    void relaunch();
    void startShell();
#ifdef KOBBLE_DEBUG_SCENES
    void offerDebugVerbs();
#endif
    void openHotkeys();
    void bindHotkeys();

    bool relaunching_ = false;
    bool hotkeysAsked_ = false;
    // The hot keys another program holds, by action id, as the last binding found.
    std::set<std::string> hotkeysTaken_;
    app::HotkeysReach hotkeysReach_ = app::HotkeysReach::nowhere;

    platform::LoadedContent content_;
    std::unique_ptr<render::Theme> theme_;
    std::unique_ptr<ProgramStage> stage_; // none without a desktop to show it on
    platform::QtMainQueue mainQueue_;
    // The model's second ticks, on the grid the stage's frames and pointer ticks keep: they come
    // with a wake-up the program has anyway.
    platform::QtStageClock clock_;
    std::unique_ptr<stage::FrameTimer> secondTicks_;
    platform::QtPlayerClock playerClock_;
    platform::SoundServerOutput audioOutput_;
    audio::SoundPlayer player_{audioOutput_, playerClock_};
    app::PlayerSounds sounds_{player_};
    dialogue::DialogueService dialogue_;
    // Where no stage runs, the helper cards have no display: each is told as a notification.
    stage::StageHooks offstageHooks_;
    stage::StageReports offstageReports_;
    // Its sources start once the first pet is shown, so they cost start-up nothing.
    std::shared_ptr<platform::DesktopSignals> signals_;
    std::shared_ptr<app::WindowDoor> windowDoor_ = std::make_shared<app::WindowDoor>();
    std::shared_ptr<OnboardingWindow> onboardingWindow_ = std::make_shared<OnboardingWindow>();
    // The household's clock: the real time, moved on only by the debug verbs.
    std::shared_ptr<brain::OffsetClock> modelClock_ = std::make_shared<brain::OffsetClock>();
    std::shared_ptr<ProgramDesktop> desktop_;
    app::AppModel model_;
    // The parts made after the model, since they read it, and held beside it: its start, its loop
    // and its network changes drive the sport, the backups and the packs; the windows and the
    // stage's glue are handed what they use of them.
    std::shared_ptr<app::HouseholdSport> scores_;
    std::unique_ptr<ProgramBackupsRun> backupsRun_;
    std::shared_ptr<app::LiveBackups> backups_;
    std::shared_ptr<app::LivePacks> packs_;
    std::shared_ptr<app::LiveVacations> vacations_;
    std::shared_ptr<app::StageBridge> bridge_; // none without a desktop to show the stage on
    platform::PortalMotion motion_;
    std::unique_ptr<ProgramPanelStage> panelStage_;
    Windows windows_;
    platform::StatusNotifierTray tray_;
    app::ShellActions actions_{model_, model_.services()};
    app::SpokenAnswers answers_;
    std::unique_ptr<platform::ShellBus> shellBus_;
#ifdef KOBBLE_DEBUG_SCENES
    core::debug::DebugVerbs debugVerbs_;
    std::unique_ptr<platform::DebugBus> debugBus_;
#endif
    std::unique_ptr<app::HotkeyRegistry> hotkeys_;
    platform::Notifications notifications_;
    platform::StorageNotice storageNotice_{notifications_};
    // The shortcuts portal's answer reaches the composition only while this lives: it goes first.
    QObject hotkeysAnswer_;
};

} // namespace kobble
