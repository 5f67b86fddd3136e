#include "ui/petsettings/PetSettingsViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/model/BrainReader.hpp"
#include "brain/mind/BrainInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

PetSettingsModel::Port petSettingsPortOf(app::AppModel& model) {
    return {
        .settings = [&model] { return model.settings(); },
        .store = [&model](app::AppSettings settings) { model.setSettings(std::move(settings)); },
        .brain = app::brainReader(model),
        .setComfortPet = [&model](const std::optional<core::Uuid>& pet) { model.services().life->setComfortPet(pet); },
        .setComfortDrama = [&model](brain::ComfortDrama drama) { model.services().life->setComfortDrama(drama); },
        .clearMoodTaps = [&model] { return model.services().life->clearMoodTaps(); },
    };
}

PetSettingsViews::PetSettingsViews(WindowRouter& router, app::AppModel& model) : model_(petSettingsPortOf(model)) {
    registerWith(router, model_);
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchSettings(watch_);
    model.watchEngine(watch_);
}

void PetSettingsViews::registerWith(WindowRouter& router, PetSettingsModel& model) {
    router.provide(QStringLiteral("petSettings"), &model);
    router.registerView("PetSettingsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/PetSettingsApp.qml")));
}

} // namespace kobble::ui
