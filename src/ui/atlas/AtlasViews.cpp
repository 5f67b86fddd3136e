#include "ui/atlas/AtlasViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

AtlasModel::Port atlasPortOf(app::AppModel& model, WindowRouter& router) {
    return {
        .brain = [&model]() -> const brain::Brain* {
            const auto& engine = model.engine();
            return engine ? &engine->brain : nullptr;
        },
        .vacationReady = [&model] { return model.services().vacations->vacationReady(); },
        .send = [&model](const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                         std::function<void(std::optional<std::string>)> done) {
            model.services().vacations->sendOnVacation(pet, place, length, std::move(done));
        },
        .callBack = [&model](const core::Uuid& pet, AtlasModel::Done done) { callBackAway(model, pet, std::move(done)); },
        .showProfile = [&router](const core::Uuid& pet) { router.showProfile(pet); },
        .showAtlas = [&router](const std::string& selection) { router.showAtlas(selection); },
        .atlasFriends = [&model] { return model.atlasFriends(); },
        .incomingVisits = [&model] { return model.services().friends->incomingVisits(); },
        .openFriends = [&router] { router.openApp(PanelApp::friends); },
    };
}

AtlasViews::AtlasViews(WindowRouter& router, app::AppModel& model, std::shared_ptr<const render::FontLibrary> fonts,
                       std::function<bool()> lowPower)
    : model_(atlasPortOf(model, router)), map_(std::move(fonts), {}, std::move(lowPower)) {
    registerWith(router, model_);
    map_.registerWith(router);
    watch_ = std::make_shared<const std::function<void()>>([this] { model_.refresh(); });
    model.watchEngine(watch_);
    model.services().friends->watch(watch_);
    // Going offline or leaving Friends takes the cottages away.
    model.watchSettings(watch_);
}

void AtlasViews::registerWith(WindowRouter& router, AtlasModel& model) {
    router.provide(QStringLiteral("atlas"), &model);
    router.registerView("AtlasApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/AtlasApp.qml")));
}

} // namespace kobble::ui
