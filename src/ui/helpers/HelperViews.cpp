/*
 * Ties the helper windows together: it builds the view models over the application's doors and one
 * shared surroundings object, offers them to the router under fixed names and wires their signals
 * so that an edit in one reaches the others. Changes from outside come in through two watches,
 * each refreshing one model. The wiring is a static method that needs only references, so it also
 * works on models built elsewhere.
 */
#include "ui/helpers/HelperViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "render/theme/Theme.hpp"
#include "ui/panel/PetAvatars.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

// The models keep a reference to `surroundings_`, so it must stay declared before them: it is then
// built first and destroyed last.
HelperViews::HelperViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                         app::HouseholdSport& scores, helpers::ListReaders readers)
    : surroundings_(model, services.helpers, services.files, scores, std::move(readers), router),
      model_(model.doors(), surroundings_), lists_(model.doors(), surroundings_), parcels_(model.doors(), surroundings_),
      services_(model.doors(), surroundings_), flights_(model.doors(), surroundings_), teams_(model.doors(), surroundings_) {
    // An id the catalogue lacks gets a default look instead of failing.
    registerWith(router, {model_, lists_, parcels_, services_, flights_, teams_}, [&model](const std::string& id) {
        const auto* helper = model.helperCatalog().helper(id);
        return helper ? model.helperSwitches().helperPetLook(*helper) : app::HelperPetLook{};
    });
    // Refreshing this one model is enough for the parcels, services and flights, which follow its
    // `changed` signal. The teams don't, hence their own watch.
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(watch_);
    model.watchSettings(watch_);
    teamsWatch_ = router.inSight().watch([this] { teams_.refresh(); });
    scores.teams.watch(teamsWatch_);
}

HelperViews::~HelperViews() = default;

void HelperViews::registerWith(WindowRouter& router, Models models,
                               std::function<app::HelperPetLook(const std::string& helperId)> look) {
    HelperSettingsModel& model = models.settings;
    router.provide(QStringLiteral("helperSettings"), &model);
    router.provide(QStringLiteral("optionLists"), &models.lists);
    router.provide(QStringLiteral("parcelsEditor"), &models.parcels);
    QObject::connect(&models.lists, &OptionLists::changed, &model, [&model] { model.refresh(); });
    // An editor's `stored` refreshes the settings model, whose `changed` refreshes the editors in
    // turn. An editor's `refresh` must therefore not emit `stored`, or the two would call each
    // other without end.
    QObject::connect(&model, &HelperSettingsModel::changed, &models.parcels, &ParcelsModel::refresh);
    QObject::connect(&models.parcels, &ParcelsModel::stored, &model, [&model] { model.refresh(); });
    router.provide(QStringLiteral("statusServices"), &models.services);
    QObject::connect(&model, &HelperSettingsModel::changed, &models.services, &StatusServices::refresh);
    QObject::connect(&models.services, &StatusServices::stored, &model, [&model] { model.refresh(); });
    router.provide(QStringLiteral("flightTrips"), &models.flights);
    router.provide(QStringLiteral("scoresTeams"), &models.teams);
    QObject::connect(&models.teams, &ScoresTeams::stored, &model, [&model] { model.refresh(); });
    QObject::connect(&model, &HelperSettingsModel::changed, &models.flights, &FlightTrips::refresh);
    QObject::connect(&models.flights, &FlightTrips::stored, &model, [&model] { model.refresh(); });
    // Each call makes a new provider with its own copy of `look`, so none depends on this callback
    // staying alive.
    router.provideImages(QStringLiteral("helperpets"), [look = std::move(look)] {
        return new PetAvatars([look](std::string_view id) {
            const app::HelperPetLook pet = look(std::string(id));
            return std::optional(AvatarPet{pet.look, core::Mood::neutral, render::Theme::tint(pet.templateId, core::enumId(pet.look.kind))});
        });
    });
    router.registerView("HelperOptionsView", QUrl(QStringLiteral("qrc:/kobble/qml/helpers/HelperOptionsView.qml")));
    router.registerView("HelperCatalogView", QUrl(QStringLiteral("qrc:/kobble/qml/helpers/HelperCatalogView.qml")));
}

} // namespace kobble::ui
