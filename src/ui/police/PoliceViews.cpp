/*
 * Publishes the police model and its QML view to the router, then refreshes the model whenever the
 * engine watch reports. The watch's callback captures `this`, so the object must stay at one
 * address while watched.
 */
#include "ui/police/PoliceViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

PoliceViews::PoliceViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household)
    : model_(household) {
    registerWith(router, model_);
    engineWatch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(engineWatch_);
}

void PoliceViews::registerWith(WindowRouter& router, PoliceModel& model) {
    router.provide(QStringLiteral("police"), &model);
    router.registerView("PoliceView", QUrl(QStringLiteral("qrc:/kobble/qml/police/PoliceView.qml")));
}

} // namespace kobble::ui
