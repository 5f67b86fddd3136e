/*
 * Puts together the helpers app's view model and the guide to talking with the pets, and registers
 * both with the window router. The guide's commands pass through an adapter that turns row names
 * and pet ids in text form into calls on the spoken answers. One watch covers the engine and the
 * settings and refreshes both models, while signals carry changes between the view model and the
 * helper settings.
 */
#include "ui/helpers/HelpersAppViews.hpp"

#include "app/model/AppModel.hpp"
#include "brain/mind/Brain.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "core/Uuid.hpp"
#include "ui/helpers/HelperSettingsModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

// The commands as the household's spoken answers give them, at the household's time.
class HelpersAppViews::SpokenCommands final : public PetCommands {
public:
    SpokenCommands(app::AppModel& model, app::SpokenAnswers& answers) : model_(model), answers_(answers) {}

    std::vector<Pet> pets() const override {
        std::vector<Pet> pets;
        // Without an engine there is no household to read, and the list stays empty.
        if (const auto& engine = model_.engine())
            for (const brain::Pet& pet : engine->brain.household.zida)
                pets.push_back({pet.id.text(), pet.name, pet.status.is<brain::PetStatus::Out>()});
        return pets;
    }

    std::string answer(const std::string& row, const std::string& petId) override {
        const core::Date now = model_.clock()->now();
        // Rows about the whole household come before the id is parsed, so they are answered even
        // with an empty `petId`.
        if (row == "whatsNext") return answers_.whatsNext(now);
        if (row == "howAreZida") return answers_.petsUpdate();
        if (row == "score") return answers_.score(now);
        const auto id = core::Uuid::parse(petId);
        if (!id) return app::SpokenAnswers::notInHousehold();
        if (row == "treat") return answers_.askTreat(*id);
        if (row == "nap") return answers_.askNap(*id);
        if (row == "pat") return answers_.askPet(*id);
        if (row == "home") return answers_.askSendHome(*id);
        // An unknown row gives an empty answer, but only with a readable id: the id check above
        // comes first.
        return {};
    }

    void bringBack(const std::string& petId, std::function<void(std::string)> answered) override {
        const auto id = core::Uuid::parse(petId);
        // An unreadable id is answered at once, so the caller gets its callback on this path too.
        if (!id) return answered(app::SpokenAnswers::notInHousehold());
        answers_.askBringBack(*id, std::move(answered));
    }

private:
    app::AppModel& model_;
    app::SpokenAnswers& answers_;
};

// Members are built in the order the class declares them: `commands_` keeps a reference to
// `answers_`, and `guide_` takes `*commands_`, so each must come after what it uses. The watch is
// declared last and so destroyed first, before the models its callback refreshes.
HelpersAppViews::HelpersAppViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                                 const app::Services& services, HelperSettingsModel& settings,
                                 HelperWindowsSurroundings& surroundings)
    : model_(household, surroundings, router),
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

// Defined here because std::unique_ptr needs the complete SpokenCommands to delete it, and the
// header only declares that class.
HelpersAppViews::~HelpersAppViews() = default;

void HelpersAppViews::registerGuide(WindowRouter& router, CommandsGuide& guide) {
    router.provide(QStringLiteral("commandsGuide"), &guide);
    router.registerView("CommandsGuideView", QUrl(QStringLiteral("qrc:/kobble/qml/helpers/CommandsGuideView.qml")));
}

void HelpersAppViews::registerWith(WindowRouter& router, HelpersAppModel& model, HelperSettingsModel& settings) {
    QObject::connect(&settings, &HelperSettingsModel::changed, &model, &HelpersAppModel::refresh);
    // `settings` is also the connection's context object, so Qt drops the connection when it is
    // destroyed and the captured reference isn't used after that.
    QObject::connect(&model, &HelpersAppModel::stored, &settings, [&settings] { settings.refresh(); });
    router.provide(QStringLiteral("helpersApp"), &model);
    // The view's name is also its QML file's name: "FocusApp" loads
    // qrc:/kobble/qml/apps/FocusApp.qml.
    for (const char* view : {"HelpersApp", "FocusApp", "FlightsApp", "ParcelsApp", "ServiceStatusApp"})
        router.registerView(view, QUrl(QStringLiteral("qrc:/kobble/qml/apps/%1.qml").arg(QLatin1String(view))));
}

} // namespace kobble::ui
