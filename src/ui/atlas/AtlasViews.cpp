#include "ui/atlas/AtlasViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/model/BrainReader.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/Vacations.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/SocialViews.hpp"

#include <QUrl>

namespace kobble::ui {

AtlasModel::Port atlasPortOf(app::AppModel& model, const app::Service<app::Friends>& friends, app::Vacations& vacations,
                             WindowRouter& router) {
    return {
        .brain = app::brainReader(model),
        .vacationReady = [&vacations] { return vacations.vacationReady(); },
        .send = [&vacations](const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                         std::function<void(std::optional<std::string>)> done) {
                vacations.sendOnVacation(pet, place, length, std::move(done));
        },
        .callBack = [&model, &vacations](const core::Uuid& pet, AtlasModel::Done done) { callBackAway(model, vacations, pet, std::move(done)); },
        .showProfile = [&router](const core::Uuid& pet) { router.door().open(app::windows::Profile{pet}); },
        .showAtlas = [&router](const std::string& selection) { router.door().open(app::windows::Atlas{selection}); },
        .atlasFriends = [&model] { return model.atlasFriends(); },
        .incomingVisits = [&friends] { return friends->incomingVisits(); },
        .openFriends = [&router] { router.openApp(PanelApp::friends); },
        .fur = social::furOf(model),
    };
}

AtlasViews::AtlasViews(WindowRouter& router, app::AppModel& model, const app::Service<app::Friends>& friends,
                       app::Vacations& vacations, std::shared_ptr<const render::FontLibrary> fonts,
                       std::function<bool()> lowPower)
    : model_(atlasPortOf(model, friends, vacations, router)), map_(std::move(fonts), {}, std::move(lowPower)) {
    registerWith(router, model_);
    map_.registerWith(router);
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(watch_);
    friends->watch(watch_);
    // Going offline or leaving Friends takes the cottages away.
    model.watchSettings(watch_);
}

void AtlasViews::registerWith(WindowRouter& router, AtlasModel& model) {
    router.provide(QStringLiteral("atlas"), &model);
    router.registerView("AtlasApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/AtlasApp.qml")));
}

} // namespace kobble::ui
