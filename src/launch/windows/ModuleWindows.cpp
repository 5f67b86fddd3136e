#include "launch/ProgramWindows.hpp"

#include "app/glue/PlayerSounds.hpp"
#include "app/model/AppModel.hpp"
#include "app/model/ModelDesktop.hpp"
#include "app/plans/Planner.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/language/AppLanguage.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "content/text/Localization.hpp"
#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "core/ProgramFiles.hpp"
#include "launch/DesktopLanguages.hpp"
#include "platform/diagnostics/Diagnostics.hpp"
#include "platform/hotkeys/X11Keys.hpp"
#include "platform/launch/LoginItem.hpp"
#include "platform/qt/AppIcon.hpp"
#include "platform/qt/QtMainQueue.hpp"
#include "platform/share/ThreadedVideoRenders.hpp"
#include "platform/signals/DesktopSignals.hpp"
#include "platform/signals/web/WebOptionReaders.hpp"
#include "render/theme/Theme.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "ui/atlas/AtlasViews.hpp"
#include "ui/collection/CollectionViews.hpp"
#include "ui/entertainment/EntertainmentViews.hpp"
#include "ui/helpers/HelperViews.hpp"
#include "ui/helpers/HelpersAppViews.hpp"
#include "ui/deliveries/DeliveryDeskViews.hpp"
#include "ui/deliveries/DeskAppViews.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/friends/FriendsViews.hpp"
#include "ui/friends/ModelFriendsApps.hpp"
#include "ui/visits/VisitsViews.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/social/SocialViews.hpp"
#include "ui/leaving/LeavingViews.hpp"
#include "ui/menus/PlainPetMenus.hpp"
#include "ui/onboarding/OnboardingViews.hpp"
#include "ui/openers/ModelLookups.hpp"
#include "ui/openers/WindowOpeners.hpp"
#include "ui/panel/PanelStage.hpp"
#include "ui/panel/PanelViews.hpp"
#include "ui/panel/StatusPanel.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/petsettings/PetSettingsViews.hpp"
#include "ui/phones/PhonesViews.hpp"
#include "ui/planner/PlannerViews.hpp"
#include "ui/police/PoliceViews.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"
#ifdef KOBBLE_DEBUG_SCENES
#include "ui/onboarding/debug/OnboardingDebugVerbs.hpp"
#include "ui/router/debug/ItemDebugVerbs.hpp"
#include "ui/router/debug/ViewDebugVerbs.hpp"
#endif
#include "ui/settings/ConnectionRows.hpp"
#include "ui/settings/ModelSettingsSurroundings.hpp"
#include "ui/settings/PasswordPrompt.hpp"
#include "ui/settings/RecoveryViews.hpp"
#include "ui/settings/SettingsViews.hpp"
#include "ui/share/ShareViews.hpp"
#include "ui/sports/SportsViews.hpp"
#include "ui/story/StoryViews.hpp"
#include "ui/visitors/VisitorsViews.hpp"
#include "ui/wardrobe/WardrobeViews.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QFile>
#include <QUrl>
#include <QUtf8StringView>

#include <memory>

namespace kobble {

namespace {

// Whether the power profile saves power, as the signal hub last heard.
std::function<bool()> lowPowerOf(const std::shared_ptr<platform::DesktopSignals>& signals) {
    return [signals = std::weak_ptr(signals)] {
        const auto hub = signals.lock();
        return hub && hub->snapshot().power.lowPowerMode;
    };
}

// The settings window over the model, with what it reads of the desktop: the session's autostart
// entry and the power profile, the language, the keyboard, the sounds, the licences and the
// diagnostics.
class ProgramSettingsSurroundings final : public ui::ModelSettingsSurroundings {
public:
    explicit ProgramSettingsSurroundings(WindowsWiring& wiring)
        : ModelSettingsSurroundings(wiring.model, wiring.model.services(), wiring.packs, wiring.backups,
                                    nextStartLanguage(), wiring.domain),
          lowPower_(lowPowerOf(wiring.signals)), desktop_(wiring.desktop), services_(wiring.model.services()), sounds_(wiring.sounds),
          licencesFile_(wiring.contentFolder / "LICENSES.md") {}

    bool lowPower() const override { return lowPower_(); }
    bool opensAtLogin() const override { return login_.enabled(); }
    void setOpensAtLogin(bool open) override {
        // The switch keeps the user's choice; the next opening shows what the session holds.
        if (const auto set = login_.set(open); !set) core::log(core::LogLevel::info, "settings", set.error());
    }
    std::set<std::string> hotkeysTaken() const override { return desktop_.hotkeysTaken(); }
    app::HotkeysReach hotkeysReach() const override { return desktop_.hotkeysReach(); }
    std::optional<std::uint32_t> storedKey(std::uint32_t keysym) const override { return platform::storedKeyCode(keysym); }
    void relaunch() override { desktop_.relaunch(); }
    void playTalk(const audio::PetTalk& talk) override { sounds_.play(talk); }
    void playEffect(audio::SoundEffect effect) override { sounds_.play(effect); }
    void recordEffect(audio::SoundEffect effect) override { services_.stageHooks->moments().recordSound(effect); }
    std::optional<std::string> licences() const override {
        QFile notices(QString::fromStdString(licencesFile_.string()));
        if (!notices.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = notices.read(1 << 20);
        // Shown only when it reads as UTF-8 text.
        if (!QUtf8StringView(bytes).isValidUtf8()) return std::nullopt;
        return bytes.toStdString();
    }
    std::optional<std::vector<std::string>> unexpectedTrail() const override {
        const auto unexpected = platform::Diagnostics::shared().unexpected();
        if (!unexpected) return std::nullopt;
        return unexpected->trail;
    }
    std::string writeDiagnostics(const std::optional<std::filesystem::path>& chosen) override {
        auto& diagnostics = platform::Diagnostics::shared();
        const auto target = chosen ? *chosen : ui::freshDocument("Kobble diagnostics", ".zip", core::Date::now());
        if (const auto written = diagnostics.exportArchive(target); !written) {
            core::log(core::LogLevel::info, "diagnostics", written.error());
            return content::L("Couldn't export the diagnostics.");
        }
        services_.shell->reveal(QUrl::fromLocalFile(QString::fromStdString(target.string())).toString().toStdString());
        return content::L("Saved “{file}” in {folder}.",
                          {{"file", target.filename().string()}, {"folder", target.parent_path().filename().string()}});
    }
    void showDiagnostics() override { platform::Diagnostics::shared().showInFileManager(); }

private:
    // The languages for the next start; none where the settings folder is missing.
    static std::shared_ptr<app::AppLanguage> nextStartLanguage() {
        const auto configFolder = core::appConfigFolder();
        return configFolder ? std::make_shared<app::AppLanguage>(*configFolder / app::LanguageChoices::fileName,
                                                                 desktopLanguages())
                            : nullptr;
    }

    std::function<bool()> lowPower_;
    app::ModelDesktop& desktop_;
    const app::Services& services_;
    app::PetSounds& sounds_;
    std::filesystem::path licencesFile_;
    const platform::LoginItem login_{platform::LoginItem::userFolder(), QCoreApplication::applicationFilePath().toStdString()};
};

// The onboarding's language menu over the language stored in the configuration folder (none
// without one: English, and nothing kept), starting the program anew.
class OnboardingLanguage final : public ui::LanguageChoice {
public:
    explicit OnboardingLanguage(app::ModelDesktop& desktop) : desktop_(desktop) {
        if (const auto configFolder = core::appConfigFolder())
            language_.emplace(*configFolder / app::LanguageChoices::fileName, desktopLanguages());
    }

    std::string current() const override { return language_ ? language_->displayLanguage() : std::string("en"); }
    void store(std::optional<std::string> code) override {
        if (!language_) return;
        if (const auto stored = language_->choose(std::move(code)); !stored)
            core::log(core::LogLevel::info, "onboarding", stored.error());
    }
    void relaunch() override { desktop_.relaunch(); }

private:
    app::ModelDesktop& desktop_;
    std::optional<app::AppLanguage> language_;
};

// The windows are flat panels of text, shapes and pictures, which Qt Quick's software renderer
// draws as the views' tests see them. Through OpenGL each window would bring the driver and a
// render thread with it (on a desktop without a GPU, Mesa's llvmpipe and its threads: about
// 100 MB). A backend the user names in Qt's own variables still wins. Set before the first window.
void chooseQuickRenderer() {
    if (std::getenv("QT_QUICK_BACKEND") || std::getenv("QSG_RHI_BACKEND")) return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Every window's views, with the router that makes them, their openers on the model's window door
// and the tray's panel.
class ModuleWindows final : public ProgramWindows {
public:
    explicit ModuleWindows(WindowsWiring wiring);
    // Nothing opens a window from here on, and the windows go before the views whose objects they read.
    ~ModuleWindows() override {
        door_.clear(); router_.closeAll(); }
    stage::PlainMenus& plainMenus() override { return plainMenus_; }
    void togglePanel(std::optional<QPoint> click) override { panel_.toggle(click); }
    void showPanel() override { panel_.showPanel(); }
    void closePanel() override { panel_.closePanel(); }
    bool panelShown() const override { return panel_.shown(); }
    void dropSpare() override { panel_.dropSpare(); }
    void refreshSettings() override { views_.settings.model().refresh(); }
    void refreshTheme() override { views_.panel.theme().refresh(); }
    void askBackupPassword(const app::BackupPasswordPrompt& prompt,
                           std::function<void(std::optional<std::string>)> answered) override {
        views_.password.ask(prompt, std::move(answered));
    }

private:
    struct Views {
        Views(ui::WindowRouter& router, WindowsWiring& wiring);

        // What every window reads of the household and how it acts on it.
        ui::ModelWindowHousehold household;
        ui::PanelViews panel;
        ProgramSettingsSurroundings settingsSurroundings;
        ui::SettingsViews settings;
        OnboardingLanguage onboardingLanguage;
        ui::OnboardingViews onboarding;
        ui::PetsViews pets;
        ui::WardrobeViews wardrobe;
        ui::CollectionViews collection;
        ui::EntertainmentViews entertainment;
        ui::PetSettingsViews petSettings;
        ui::PoliceViews police;
        ui::PlannerViews planner;
        ui::PhonesViews phones;
        ui::HelperViews helpers;
        ui::PasswordPrompt password;
        ui::RecoveryViews recovery;
        ui::ConnectionRows connection;
        ui::StoryViews story;
        ui::LeavingViews leaving;
        ui::VisitorsViews visitors;
        // What the Friends and Visits apps, the atlas and the social parts read and open; the
        // report sheets' runs share it.
        std::shared_ptr<ui::ModelFriendsApps> friendsApps;
        ui::AtlasViews atlas;
        ui::HelpersAppViews helperApps;
        ui::SportsViews sports;
        ui::DeliveryDeskViews deliveries;
        ui::SocialViews social;
        ui::FriendsViews friends;
        ui::VisitsViews visits;
        ui::NearbyViews nearby;
        ui::DeskAppViews deskApp;
        // The share sheets' videos, written on threads of their own.
        platform::QtMainQueue main;
        platform::video::ThreadedVideoRenders videos{main};
        ui::ShareViews share;
    };

    app::WindowDoor& door_;
    // What the openers on the door read of the household.
    ui::ModelLookups lookups_;

    ui::WindowRouter router_;
    ui::StatusPanel panel_;
    ui::PlainPetMenus plainMenus_{router_};
    Views views_;
};

ModuleWindows::Views::Views(ui::WindowRouter& router, WindowsWiring& wiring)
    : household(wiring.model, [this] { return panel.theme().reduceMotion(); }),
      panel({.router = router, .model = wiring.model, .household = household, .services = wiring.model.services(),
             .scores = wiring.scores.scores, .theme = wiring.theme, .domain = wiring.domain,
             .reduceMotion = [&desktop = wiring.desktop] { return desktop.reduceMotion(); },
             .stage = wiring.stage}),
      settingsSurroundings(wiring),
      settings(router, wiring.model, household, wiring.backups, settingsSurroundings),
      onboardingLanguage(wiring.desktop),
      onboarding(router, wiring.model, wiring.model.services(), wiring.scores, onboardingLanguage),
      pets(router, wiring.model, household, wiring.model.services(), wiring.vacations),
      wardrobe(router, wiring.model, wiring.model.services().life),
      collection(router, wiring.model, household),
      entertainment(router, wiring.model, household, wiring.model.services(), wiring.stage),
      petSettings(router, wiring.model, wiring.model.services().life),
      police(router, wiring.model, household),
      planner(router, wiring.model.doors(), *wiring.model.services().planner, *wiring.model.services().shell),
      phones(router, wiring.model, household),
      helpers(router, wiring.model, wiring.model.services(), wiring.scores, platform::optionListReaders()),
      password(router),
      recovery(router, wiring.model, household, wiring.backups, settingsSurroundings, wiring.domain),
      connection([&model = wiring.model](std::string_view helper) {
          const auto* found = model.helperCatalog().helper(helper);
          return found && found->isComingSoon();
      }),
      story(router, wiring.model, household, wiring.model.services()),
      leaving(router, wiring.model, household, wiring.model.services().sounds, wiring.model.services().helpers),
      visitors(router, wiring.model, household),
      friendsApps(std::make_shared<ui::ModelFriendsApps>(wiring.model, wiring.model.services(), wiring.vacations, router)),
      atlas(router, wiring.model, household, *friendsApps, wiring.theme.fonts(), lowPowerOf(wiring.signals)),
      helperApps(router, wiring.model, household, wiring.model.services(), helpers.model(), helpers.surroundings()),
      sports(router, wiring.model, household, wiring.scores, helpers.surroundings()),
      deliveries(router, wiring.model, household, wiring.model.services()),
      social(router, wiring.model, wiring.model.services(), friendsApps),
      friends(router, wiring.model, household, *friendsApps),
      visits(router, wiring.model, household, *friendsApps),
      nearby(router, wiring.model, wiring.model.services().friends, wiring.model.services().lanMode,
             wiring.model.services().lookAround),
      deskApp(router, wiring.model, wiring.model.services()),
      share(router, wiring.model, household, wiring.model.services().files, wiring.theme,
            {.videos = videos,
             .reveal = [&model = wiring.model](const std::string& url) { model.services().shell->reveal(url); }}) {
    ui::ConnectionRows::registerWith(router, connection);
}

ModuleWindows::ModuleWindows(WindowsWiring wiring)
    : door_(*wiring.model.services().windows), lookups_(wiring.model, wiring.model.services().stageHooks),
      router_(door_), panel_(router_, wiring.placeWindow, wiring.usableArea), views_(router_, wiring) {
    ui::registerWindowOpeners(door_, router_, lookups_);
#ifdef KOBBLE_DEBUG_SCENES
    if (wiring.debugVerbs) {
        ui::addItemDebugVerbs(*wiring.debugVerbs);
        ui::addViewDebugVerbs(*wiring.debugVerbs);
        ui::addOnboardingDebugVerbs(*wiring.debugVerbs, views_.onboarding.model());
    }
#endif
}

std::unique_ptr<ProgramWindows> makeWindows(WindowsWiring wiring) {
    chooseQuickRenderer();
    // The title bars, window lists and task switchers show it.
    QGuiApplication::setWindowIcon(platform::appIcon(core::programFolder()));
    return std::make_unique<ModuleWindows>(std::move(wiring));
}

} // namespace

} // namespace kobble

extern "C" __attribute__((visibility("default"))) const kobble::WindowsEntry* kobble_windows_entry() {
    static const kobble::WindowsEntry entry{kobble::windowsEntryVersion, &kobble::makeWindows};
    return &entry;
}
