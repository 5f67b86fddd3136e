#include "ui/visits/VisitsViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/SocialViews.hpp"

#include <QUrl>

namespace kobble::ui {

VisitsScreen::Port visitsPortOf(app::AppModel& model) {
    return {
        .friends = [&model]() -> app::Friends& { return *model.services().friends; },
        .isOnline = [&model] { return model.isOnline(); },
        .displayName = [&model] { return model.settings().friendsDisplayName; },
        .now = [&model] { return model.clock()->now(); },
        .zida = [&model] { return model.engine()->brain.household.zida; },
        .onErrand = [&model](const core::Uuid& pet) { return model.services().life->onErrand(pet); },
        .unavailableReason = [&model](const brain::Pet& pet) { return model.services().life->unavailableReason(pet); },
        .furOf = social::furOf(model),
    };
}

VisitsViews::VisitsViews(WindowRouter& router, app::AppModel& model) : screen_(visitsPortOf(model)) {
    registerWith(router, screen_);
    watch_ = std::make_shared<const std::function<void()>>([this] { screen_.refresh(); });
    model.services().friends->watch(watch_);
    model.watchSettings(watch_);
    // Pets leave and come home in the household: the pet row and the away count follow.
    model.watchEngine(watch_);
}

void VisitsViews::registerWith(WindowRouter& router, VisitsScreen& screen) {
    router.provide(QStringLiteral("visitsScreen"), &screen);
    router.registerView("VisitsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/VisitsApp.qml")));
}

} // namespace kobble::ui
