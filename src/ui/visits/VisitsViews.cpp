#include "ui/visits/VisitsViews.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

ModelVisits::ModelVisits(const app::AppModel& model, const app::Service<app::Friends>& friends,
                         const app::Service<app::HouseholdLife>& life)
    : model_(model), friends_(friends), life_(life) {}

app::Friends& ModelVisits::friends() { return *friends_; }


std::vector<brain::Pet> ModelVisits::zida() const { return model_.engine()->brain.household.zida; }

bool ModelVisits::onErrand(const core::Uuid& pet) const { return life_->onErrand(pet); }

std::optional<std::string> ModelVisits::unavailableReason(const brain::Pet& pet) const {
    return life_->unavailableReason(pet);
}

VisitsViews::VisitsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                         const app::Service<app::Friends>& friends, const app::Service<app::HouseholdLife>& life)
    : surroundings_(model, friends, life), screen_(household, model.doors().online, surroundings_) {
    registerWith(router, screen_);
    watch_ = std::make_shared<const std::function<void()>>([this] { screen_.refresh(); });
    friends->watch(watch_);
    model.watchSettings(watch_);
    // Pets leave and come home in the household: the pet row and the away count follow.
    model.watchEngine(watch_);
}

void VisitsViews::registerWith(WindowRouter& router, VisitsScreen& screen) {
    router.provide(QStringLiteral("visitsScreen"), &screen);
    router.registerView("VisitsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/VisitsApp.qml")));
}

} // namespace kobble::ui
