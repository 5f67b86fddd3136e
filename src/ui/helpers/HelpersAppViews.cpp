#include "ui/helpers/HelpersAppViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/helpers/Helpers.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "helpers/options/DateTexts.hpp"
#include "ui/helpers/HelperSettingsModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include <filesystem>

namespace kobble::ui {

HelpersAppModel::Port helpersAppPortOf(app::AppModel& model) {
    const auto centre = [&model]() -> app::Helpers& { return *model.services().helpers; };
    return {
        .catalog = [&model]() -> const content::HelperCatalog& { return model.helperCatalog(); },
        .preferences = [centre] { return centre().preferences(); },
        .setPreferences = [centre](helpers::HelperPreferences preferences) { centre().setPreferences(std::move(preferences)); },
        .recent = [centre] { return centre().recent(); },
        .timeOfDay = [&model](core::Date date) {
            return helpers::DateTexts{.calendar = model.clock()->calendar(), .locale = QLocale().name().toStdString()}.time(date);
        },
        .settings = [&model]() -> const app::AppSettings& { return model.settings(); },
        .setSettings = [&model](app::AppSettings settings) { model.setSettings(std::move(settings)); },
        .pickScreenshotsFolder = [&model](std::function<void(std::string)> named) {
            const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            model.pickScreenshotsFolder(desktop.isEmpty() ? std::nullopt : std::optional(desktop.toStdString()),
                                        [named = std::move(named)](app::FileChosen answer) {
                                            if (!answer || !*answer) return;
                                            // The root has no name of its own: it shows as its path.
                                            const std::string name = std::filesystem::path(**answer).filename().string();
                                            named(name.empty() ? **answer : name);
                                        });
        },
        .clearScreenshotsFolder = [&model] { model.clearScreenshotsFolder(); },
        .switches = [&model]() -> const app::ServiceSwitches& { return model.serviceSwitches(); },
        .focus = [centre] { return centre().focus(); },
        .now = [&model] { return model.clock()->now(); },
        // No minutes: the focus helper's length.
        .startFocus = [centre](const std::string& task) { centre().startFocus(task, 0); },
        .togglePauseFocus = [centre] { centre().togglePauseFocus(); },
        .endFocus = [centre] { centre().endFocus(true); },
    };
}

HelpersAppViews::HelpersAppViews(WindowRouter& router, app::AppModel& model, HelperSettingsModel& settings)
    : model_(helpersAppPortOf(model), router) {
    registerWith(router, model_, settings);
    watch_ = std::make_shared<const std::function<void()>>([this] { model_.refresh(); });
    model.watchEngine(watch_);
    model.watchSettings(watch_);
}

void HelpersAppViews::registerWith(WindowRouter& router, HelpersAppModel& model, HelperSettingsModel& settings) {
    QObject::connect(&settings, &HelperSettingsModel::changed, &model, &HelpersAppModel::refresh);
    QObject::connect(&model, &HelpersAppModel::preferencesChanged, &settings, [&settings] { settings.refresh(); });
    router.provide(QStringLiteral("helpersApp"), &model);
    for (const char* view : {"HelpersApp", "FocusApp", "FlightsApp", "ParcelsApp", "ServiceStatusApp"})
        router.registerView(view, QUrl(QStringLiteral("qrc:/kobble/qml/apps/%1.qml").arg(QLatin1String(view))));
}

} // namespace kobble::ui
