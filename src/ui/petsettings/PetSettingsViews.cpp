/*
 * Connects the pet settings page to the application by giving its view model to the router and
 * redrawing it through one watch on both settings and engine.
 */
#include "ui/petsettings/PetSettingsViews.hpp"

#include "app/model/AppModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

PetSettingsViews::PetSettingsViews(WindowRouter& router, app::AppModel& model,
                                   const app::Service<app::HouseholdLife>& life)
    : model_(model.doors(), life) {
    registerWith(router, model_);
    // `watch_` is declared after `model_`, so it is destroyed first, before the model its callback
    // refreshes.
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchSettings(watch_);
    model.watchEngine(watch_);
}

void PetSettingsViews::registerWith(WindowRouter& router, PetSettingsModel& model) {
    router.provide(QStringLiteral("petSettings"), &model);
    router.registerView("PetSettingsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/PetSettingsApp.qml")));
}

} // namespace kobble::ui
