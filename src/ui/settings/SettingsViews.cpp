#include "ui/settings/SettingsViews.hpp"

#include "app/language/AppLanguage.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "app/packs/ContentPacks.hpp"
#include "app/shell/ShellActions.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/payload/AgentUpdate.hpp"
#include "core/Log.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/KeyRecorder.hpp"

#include <QDateTime>
#include <QQmlEngine>
#include <QStandardPaths>

namespace kobble::ui {

namespace {

// The downloads folder and the contacts are the user's own files, which no permission guards on
// this desktop; whether they can be read is the sources' answer, not yet known before they run.
std::optional<signals::PermissionStatus> sourcesSee(app::PermissionNeed need, const signals::SignalSnapshot& snapshot) {
    switch (need) {
    case app::PermissionNeed::downloads: return snapshot.downloadsAccess;
    case app::PermissionNeed::contacts: return snapshot.contactsAccess;
    default: return std::nullopt;
    }
}

void stored(const std::expected<void, std::string>& done) {
    if (!done) core::log(core::LogLevel::info, "settings", done.error());
}

} // namespace

std::vector<std::pair<std::string, std::string>> namedDisplays(const app::AppModel& model) {
    std::vector<std::pair<std::string, std::string>> displays;
    for (const auto& display : model.connectedDisplays()) {
        if (!display.id.empty()) displays.emplace_back(display.id, display.name);
    }
    return displays;
}

SettingsModel::Port settingsPortOf(app::AppModel& model, const app::ContentPacks& packs, SettingsViews::Desktop desktop) {
    SettingsModel::Port port{
        .settings = [&model] { return model.settings(); },
        .store = [&model](app::AppSettings settings) { model.setSettings(std::move(settings)); },
        .petsOut = [&model] {
            const auto& engine = model.engine();
            return engine ? static_cast<int>(engine->brain.household.outZida().size()) : 0;
        },
        .lowPower = std::move(desktop.lowPower),
        .aiAvailable = [&model] { return model.aiAvailable(); },
        .opensAtLogin = std::move(desktop.opensAtLogin),
        .setOpensAtLogin = std::move(desktop.setOpensAtLogin),
        .hotkeysTaken = std::move(desktop.hotkeysTaken),
        .storedKey = std::move(desktop.storedKey),
        .relaunch = desktop.relaunch,
        .permissions = [&model] {
            const signals::SignalSnapshot snapshot = model.services().hub->snapshot();
            std::vector<std::pair<app::PermissionNeed, signals::PermissionStatus>> states;
            for (const auto id : core::EnumIds<app::PermissionNeed>::ids) {
                const auto need = *core::enumFromId<app::PermissionNeed>(id);
                states.emplace_back(need, sourcesSee(need, snapshot).value_or(model.permissionStatus(need)));
            }
            return states;
        },
        .pendingPermissions = [&model] { return model.pendingPermissions(); },
        .requestPermission = [&model](app::PermissionNeed need) { model.requestPermission(need); },
        .dismissPermission = [&model](app::PermissionNeed need) { model.dismissPermission(need); },
        .openPermissionSettings = [&model](app::PermissionNeed need) { model.openPrivacySettings(need); },
        .soundsAllowedNow = [&model] { return model.services().stage->soundsAllowedNow(); },
        .samplePet = [&model]() -> std::optional<SettingsModel::SamplePet> {
            const auto& engine = model.engine();
            if (!engine) return std::nullopt;
            const brain::Household& household = engine->brain.household;
            const auto out = household.outZida();
            const brain::Pet* pet = !out.empty() ? household.pet(out.front().id)
                                    : !household.zida.empty() ? &household.zida.front() : nullptr;
            if (pet == nullptr) return std::nullopt;
            return SettingsModel::SamplePet{pet->kind, audio::PetVoice::pitchFor(pet->id)};
        },
        .playTalk = std::move(desktop.playTalk),
        .playEffect = std::move(desktop.playEffect),
        .recordEffect = std::move(desktop.recordEffect),
        .displays = [&model] { return namedDisplays(model); },
        .pets = [&model] {
            std::vector<std::pair<std::string, std::string>> pets;
            if (const auto& engine = model.engine()) {
                for (const brain::Pet& pet : engine->brain.household.zida) {
                    if (!pet.isStray) pets.emplace_back(pet.id.text(), pet.name);
                }
            }
            return pets;
        },
        .setPetHome = [&model](const std::string& pet, std::optional<std::string> display) {
            if (const auto id = core::Uuid::parse(pet)) model.setHomeChoice(std::move(display), *id);
        },
        .appliedPacks = [&packs] { return packs.applied(); },
        .packsChanged = [&packs] { return packs.changedSinceStart(); },
        .licences = std::move(desktop.licences),
        .unexpectedTrail = std::move(desktop.unexpectedTrail),
        .exportDiagnostics = [&model, write = std::move(desktop.exportDiagnostics)](std::function<void(std::string)> done) {
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const app::FileAsk ask{
                .kind = app::FileAsk::Kind::saveFile,
                .title = content::L("Export diagnostics"),
                .acceptLabel = content::L("Export"),
                .startFolder = documents.isEmpty() ? std::nullopt : std::optional(documents.toStdString()),
                .suggestedName = "Kobble diagnostics " + localDay(model.clock()->now()) + ".zip",
                .filters = {{content::L("Zip archive"), {"*.zip"}}}};
            model.services().files->choose(ask, [write, done = std::move(done)](app::FileChosen chosen) {
                if (chosen && !*chosen) return;
                done(write(chosen ? std::optional<std::filesystem::path>(**chosen) : std::nullopt));
            });
        },
        .showDiagnostics = std::move(desktop.showDiagnostics),
        .sendAgentTest = [&model] {
            return app::ShellActions(model).agentStatus(content::L("Test agent"), signals::AgentUpdate::Event::waiting,
                                                        content::L("Wants a yes or a no"));
        },
        .openKeyboardSettings = [&model] {
            // GNOME's, KDE's, Xfce's and MATE's keyboard settings, the first one installed.
            model.services().shell->openApplication({"gnome-keyboard-panel.desktop", "kcm_keys.desktop",
                                                     "xfce-keyboard-settings.desktop", "mate-keybinding.desktop"});
        },
        .clearTimeRecap = [&model] { model.clearTimeRecap(); },
        .version = content::L("Version {version} (build {build})", {{"version", KOBBLE_VERSION}, {"build", KOBBLE_BUILD}}),
        .domain = desktop.domain.value_or(""),
    };
    if (const auto language = desktop.language) {
        port.appLanguage = [language] { return language->chosen(); };
        port.chooseAppLanguage = [language](std::optional<std::string> code) { stored(language->choose(std::move(code))); };
        port.petLanguage = [language] { return language->petChosen(); };
        port.choosePetLanguage = [language](std::optional<std::string> code) { stored(language->chooseZida(std::move(code))); };
    }
    return port;
}

void SettingsViews::registerWith(WindowRouter& router, SettingsModel& model, BackupsModel& backups,
                                 UpdatePortrait::FirstOut firstOut) {
    qmlRegisterType<KeyRecorder>("Kobble.Settings", 1, 0, "KeyRecorder");
    router.provide(QStringLiteral("settingsModel"), &model);
    router.provide(QStringLiteral("backupsModel"), &backups);
    router.provideImages(QLatin1String(UpdatePortrait::id), [firstOut = std::move(firstOut)] { return new UpdatePortrait(firstOut); });
    router.registerView("SettingsView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/SettingsView.qml")));
    router.registerView("PermissionsView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/PermissionsView.qml")));
    router.registerView("UpdateRequiredView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/UpdateRequiredView.qml")));
}

SettingsViews::SettingsViews(WindowRouter& router, app::AppModel& model, app::HouseholdBackups& backups,
                             const app::ContentPacks& packs, Desktop desktop)
    : model_(settingsPortOf(model, packs, desktop), router), backupsSurroundings_(model, backups),
      backups_(backups, model.doors(), backupsSurroundings_) {
    registerWith(router, model_, backups_, [&model]() -> std::optional<render::PetLook> {
        const auto& engine = model.engine();
        if (!engine) return std::nullopt;
        const auto out = engine->brain.household.outZida();
        if (out.empty()) return std::nullopt;
        // The model outlives the window: its content is borrowed, not shared.
        const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()));
        return looks.look(out.front(), false);
    });
    settingsWatch_ = std::make_shared<const std::function<void()>>([this] { model_.refresh(); });
    model.watchSettings(settingsWatch_);
}

} // namespace kobble::ui
