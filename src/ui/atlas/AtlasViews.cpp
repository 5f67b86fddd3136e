/*
 * Connects the atlas's view model and its map to the router, and refreshes the model through one
 * shared watch.
 */
#include "ui/atlas/AtlasViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Friends.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

AtlasViews::AtlasViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                       FriendsAppsSurroundings& surroundings, std::shared_ptr<const render::FontLibrary> fonts,
                       std::function<bool()> lowPower)
    : model_(household, surroundings), map_(std::move(fonts), {}, std::move(lowPower)) {
    registerWith(router, model_);
    map_.registerWith(router);
    // The watch has to exist before it is handed on: the engine, the friends service and the
    // settings below all get this same one, so each leads to the same refresh. Being a member, it
    // lasts as long as the views do.
    watch_ = router.inSight().watch([this] { model_.refresh(); });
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
