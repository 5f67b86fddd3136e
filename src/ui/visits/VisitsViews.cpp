/*
 * Binds the Visits screen to the application model. The constructor hands the screen and its QML
 * to the router, then gives one callback to the friends service, the settings and the engine, so
 * news from these sources refreshes the screen.
 */
#include "ui/visits/VisitsViews.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Friends.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

VisitsViews::VisitsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                         FriendsAppsSurroundings& surroundings)
    : screen_(household, model.doors().online, surroundings) {
    registerWith(router, screen_);
    // The callback captures `this`, so the object must stay at its address while the sources can
    // call it.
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
