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

// The helpers app over the application model and its helper centre.
class HelpersAppViews::ModelHelpersApp final : public HelpersAppSurroundings {
public:
    ModelHelpersApp(app::AppModel& model, const app::Service<app::Helpers>& helpers)
        : model_(model), helpers_(helpers) {}

    const content::HelperCatalog& catalog() const override { return model_.helperCatalog(); }
    helpers::HelperPreferences preferences() const override { return centre().preferences(); }
    void setPreferences(helpers::HelperPreferences preferences) override { centre().setPreferences(std::move(preferences)); }
    std::vector<helpers::RecentItem> recent() const override { return centre().recent(); }
    std::string timeOfDay(core::Date date) const override {
        return LocaleClock{}.time(date, LocaleClock::zoneOf(model_.clock()->calendar())).toStdString();
    }

    const app::AppSettings& settings() const override { return model_.settings(); }
    void setSettings(app::AppSettings settings) override { model_.setSettings(std::move(settings)); }
    void pickScreenshotsFolder(std::function<void(std::string name)> named) override {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        model_.folders().pickScreenshotsFolder(desktop.isEmpty() ? std::nullopt : std::optional(desktop.toStdString()),
                                     [named = std::move(named)](app::FileChosen answer) {
                                         if (!answer || !*answer) return;
                                         // The root has no name of its own: it shows as its path.
                                         const std::string name = std::filesystem::path(**answer).filename().string();
                                         named(name.empty() ? **answer : name);
                                     });
    }
    void clearScreenshotsFolder() override { model_.folders().clearScreenshotsFolder(); }

    std::optional<helpers::HelperState::Focus> focus() const override { return centre().focus(); }
    // No minutes: the focus helper's length.
    void startFocus(const std::string& task) override { centre().startFocus(task, 0); }
    void togglePauseFocus() override { centre().togglePauseFocus(); }
    void endFocus() override { centre().endFocus(true); }

private:
    app::Helpers& centre() const { return *helpers_; }

    app::AppModel& model_;
    const app::Service<app::Helpers>& helpers_;
};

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

HelpersAppViews::HelpersAppViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                                 const app::Services& services, HelperSettingsModel& settings)
    : surroundings_(std::make_unique<ModelHelpersApp>(model, services.helpers)),
      model_(household, *surroundings_, router),
      answers_(model, services, brain::DisplayLocale::current()),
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
