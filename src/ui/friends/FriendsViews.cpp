/*
 * Makes the Friends screen known to the router under the name its QML uses, then refreshes it
 * whenever the friends service or the settings report a change.
 */
#include "ui/friends/FriendsViews.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Friends.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

FriendsViews::FriendsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                           FriendsAppsSurroundings& surroundings)
    : screen_(household, model.doors().online, surroundings) {
    registerWith(router, screen_);
    // Both watches share this one callback. It uses screen_, which is declared before watch_ and
    // so destroyed after it.
    watch_ = std::make_shared<const std::function<void()>>([this] { screen_.refresh(); });
    model.services().friends->watch(watch_);
    model.watchSettings(watch_);
}

// The router gets the screen's address, so the screen must not move or go while the view is in
// use.
void FriendsViews::registerWith(WindowRouter& router, FriendsScreen& screen) {
    router.provide(QStringLiteral("friendsScreen"), &screen);
    router.registerView("FriendsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/FriendsApp.qml")));
}

} // namespace kobble::ui
