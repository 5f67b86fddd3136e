#include "ui/collection/CollectionViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

CollectionViews::CollectionViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household)
    : model_(household, model.doors()) {
    registerWith(router, model_);
}

void CollectionViews::registerWith(WindowRouter& router, CollectionModel& model) {
    router.provide(QStringLiteral("collection"), &model);
    router.provideImages(QString::fromLatin1(CollectionPortraits::id), [&model] { return new CollectionPortraits(model); });
    // A panel page: the panel loads it from qml/apps/ once the router knows its name.
    router.registerView("CollectionApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/CollectionApp.qml")));
}

} // namespace kobble::ui
