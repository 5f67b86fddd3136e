/*
 * Puts the settings window together: its view models and a portrait provider go to the router
 * beside the three QML views that use them. The constructor builds both models first, then
 * registers them by address, so they have to stay in place while the views are open. A settings
 * change then runs the stored watch, which refreshes the settings model.
 */
#include "ui/settings/SettingsViews.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/KeyRecorder.hpp"

#include <QQmlEngine>

namespace kobble::ui {

// A display with an empty id is left out, since "" already stands for every display among the home
// choices.
std::vector<std::pair<std::string, std::string>> namedDisplays(const app::AppModel& model) {
    std::vector<std::pair<std::string, std::string>> displays;
    for (const auto& display : model.displays().connectedDisplays()) {
        if (!display.id.empty()) displays.emplace_back(display.id, display.name);
    }
    return displays;
}

void SettingsViews::registerWith(WindowRouter& router, SettingsModel& model, BackupsModel& backups,
                                 UpdatePortrait::FirstOut firstOut) {
    qmlRegisterType<KeyRecorder>("Kobble.Settings", 1, 0, "KeyRecorder");
    router.provide(QStringLiteral("settingsModel"), &model);
    router.provide(QStringLiteral("backupsModel"), &backups);
    // The router gets a factory, not a provider: each call makes a new portrait provider with its
    // own copy of `firstOut`.
    router.provideImages(QLatin1String(UpdatePortrait::id), [firstOut = std::move(firstOut)] { return new UpdatePortrait(firstOut); });
    router.registerView("SettingsView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/SettingsView.qml")));
    router.registerView("PermissionsView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/PermissionsView.qml")));
    router.registerView("UpdateRequiredView", QUrl(QStringLiteral("qrc:/kobble/qml/settings/UpdateRequiredView.qml")));
}

SettingsViews::SettingsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                             app::HouseholdBackups& backups, SettingsSurroundings& surroundings)
    : model_(model.doors(), surroundings, router), backups_(backups, model.doors(), household, surroundings) {
    // Asked anew for each portrait, so it follows who is out at that moment. Without an engine or
    // a pet out it gives nothing, and the portrait falls back to the cat.
    registerWith(router, model_, backups_, [&model]() -> std::optional<render::PetLook> {
        const auto& engine = model.engine();
        if (!engine) return std::nullopt;
        const auto out = engine->brain.household.outZida();
        if (out.empty()) return std::nullopt;
        // The model outlives the window: its content is borrowed, not shared.
        const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()));
        return looks.look(out.front(), false);
    });
    // The callback holds `this`; the watch is the last member declared, so it is let go before the
    // models.
    settingsWatch_ = std::make_shared<const std::function<void()>>([this] { model_.refresh(); });
    model.watchSettings(settingsWatch_);
}

} // namespace kobble::ui
