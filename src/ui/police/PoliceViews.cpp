#include "ui/police/PoliceViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/Cases.hpp"
#include "brain/justice/Justice.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

bool ModelPolice::canSendOfficer(const brain::PetCase& petCase) const {
    const auto& engine = model_.engine();
    return engine && brain::justice::canSendOfficer(engine->brain, petCase);
}

void ModelPolice::letOut(const core::Uuid& pet) { cases_->letOut(pet); }

PoliceViews::PoliceViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                         const app::Service<app::Cases>& cases)
    : surroundings_(model, cases), model_(household, surroundings_) {
    registerWith(router, model_);
    engineWatch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(engineWatch_);
}

void PoliceViews::registerWith(WindowRouter& router, PoliceModel& model) {
    router.provide(QStringLiteral("police"), &model);
    router.registerView("PoliceView", QUrl(QStringLiteral("qrc:/kobble/qml/police/PoliceView.qml")));
}

} // namespace kobble::ui
