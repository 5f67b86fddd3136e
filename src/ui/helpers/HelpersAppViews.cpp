#include "ui/helpers/HelpersAppViews.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/model/AppModel.hpp"
#include "brain/mind/Brain.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "core/Uuid.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "ui/helpers/HelperSettingsModel.hpp"
#include "ui/kit/LocaleClock.hpp"
#include "ui/router/WindowRouter.hpp"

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
            return LocaleClock{}.time(date, LocaleClock::zoneOf(model.clock()->calendar())).toStdString();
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

// The commands as the household's spoken answers give them, at the household's time.
class HelpersAppViews::SpokenCommands final : public PetCommands {
public:
    SpokenCommands(app::AppModel& model, app::SpokenAnswers& answers) : model_(model), answers_(answers) {}

    std::vector<Pet> pets() const override {
        std::vector<Pet> pets;
        if (const auto& engine = model_.engine())
            for (const brain::Pet& pet : engine->brain.household.zida)
                pets.push_back({pet.id.text(), pet.name, pet.status.is<brain::PetStatus::Out>()});
        return pets;
    }

    std::string answer(const std::string& row, const std::string& petId) override {
        const core::Date now = model_.clock()->now();
        if (row == "whatsNext") return answers_.whatsNext(now);
        if (row == "howAreZida") return answers_.petsUpdate();
        if (row == "score") return answers_.score(now);
        const auto id = core::Uuid::parse(petId);
        if (!id) return app::SpokenAnswers::notInHousehold();
        if (row == "treat") return answers_.askTreat(*id);
        if (row == "nap") return answers_.askNap(*id);
        if (row == "pat") return answers_.askPet(*id);
        if (row == "home") return answers_.askSendHome(*id);
        return {};
    }

    void bringBack(const std::string& petId, std::function<void(std::string)> answered) override {
        const auto id = core::Uuid::parse(petId);
        if (!id) return answered(app::SpokenAnswers::notInHousehold());
        answers_.askBringBack(*id, std::move(answered));
    }

private:
    app::AppModel& model_;
    app::SpokenAnswers& answers_;
};

HelpersAppViews::HelpersAppViews(WindowRouter& router, app::AppModel& model, HelperSettingsModel& settings)
    : model_(helpersAppPortOf(model), router), answers_(model, brain::DisplayLocale::current()),
      commands_(std::make_unique<SpokenCommands>(model, answers_)), guide_(model.doors(), *commands_) {
    registerWith(router, model_, settings);
    registerGuide(router, guide_);
    watch_ = router.inSight().watch([this] {
        model_.refresh();
        guide_.refresh();
    });
    model.watchEngine(watch_);
    model.watchSettings(watch_);
}

HelpersAppViews::~HelpersAppViews() = default;

void HelpersAppViews::registerGuide(WindowRouter& router, CommandsGuide& guide) {
    router.provide(QStringLiteral("commandsGuide"), &guide);
    router.registerView("CommandsGuideView", QUrl(QStringLiteral("qrc:/kobble/qml/helpers/CommandsGuideView.qml")));
}

void HelpersAppViews::registerWith(WindowRouter& router, HelpersAppModel& model, HelperSettingsModel& settings) {
    QObject::connect(&settings, &HelperSettingsModel::changed, &model, &HelpersAppModel::refresh);
    QObject::connect(&model, &HelpersAppModel::stored, &settings, [&settings] { settings.refresh(); });
    router.provide(QStringLiteral("helpersApp"), &model);
    for (const char* view : {"HelpersApp", "FocusApp", "FlightsApp", "ParcelsApp", "ServiceStatusApp"})
        router.registerView(view, QUrl(QStringLiteral("qrc:/kobble/qml/apps/%1.qml").arg(QLatin1String(view))));
}

} // namespace kobble::ui
