#include "ui/atlas/AtlasViews.hpp"

#include "app/friends/AtlasFriends.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/Vacations.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

ModelAtlas::ModelAtlas(app::AppModel& model, const app::Service<app::Friends>& friends, app::Vacations& vacations,
                       WindowRouter& router)
    : model_(model), friends_(friends), vacations_(vacations), router_(router) {}


std::vector<brain::Pet> ModelAtlas::vacationReady() const { return vacations_.vacationReady(); }

void ModelAtlas::send(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                      std::function<void(std::optional<std::string>)> done) {
    vacations_.sendOnVacation(pet, place, length, std::move(done));
}

void ModelAtlas::callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) {
    callBackAway(model_, *friends_, vacations_, pet, std::move(done));
}

void ModelAtlas::showProfile(const core::Uuid& pet) { router_.door().open(app::windows::Profile{pet}); }

void ModelAtlas::showAtlas(const std::string& selection) { router_.door().open(app::windows::Atlas{selection}); }

std::vector<friends::Friend> ModelAtlas::atlasFriends() const {
    return app::atlasFriends(model_.doors(), *model_.services().friends);
}

std::vector<friends::Visit> ModelAtlas::incomingVisits() const { return friends_->incomingVisits(); }

void ModelAtlas::openFriends() { router_.openApp(PanelApp::friends); }


AtlasViews::AtlasViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                       const app::Service<app::Friends>& friends, app::Vacations& vacations,
                       std::shared_ptr<const render::FontLibrary> fonts, std::function<bool()> lowPower)
    : surroundings_(model, friends, vacations, router), model_(household, surroundings_), map_(std::move(fonts), {}, std::move(lowPower)) {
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
