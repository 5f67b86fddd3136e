#include "ui/friends/FriendsViews.hpp"

#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/SocialViews.hpp"

#include <QUrl>

namespace kobble::ui {

FriendsScreen::Port friendsPortOf(app::AppModel& model, WindowRouter& router) {
    return {
        .friends = [&model]() -> app::Friends& { return *model.services().friends; },
        .isOnline = [&model] { return model.isOnline(); },
        .displayName = [&model] { return model.settings().friendsDisplayName; },
        .ageStatus = [&model] { return model.ageStatus(); },
        .around =
            [&model] {
                // Nobody is seen on this network until the nearby service is part of the model.
                return friendsapp::FriendsAround{.outgoing = model.services().friends->outgoingVisits(),
                                                 .now = model.clock()->now()};
            },
        .sync = [&model](std::function<void()> done) { model.services().friends->refreshFriends(std::move(done)); },
        .openNotes = [&router](const std::string& friendID) { router.openNotes(friendID); },
        .openDesk = [&router](const std::string& friendID) { router.door().open(app::windows::DeliveryDesk{friendID}); },
        .furOf = social::furOf(model),
    };
}

FriendsViews::FriendsViews(WindowRouter& router, app::AppModel& model) : screen_(friendsPortOf(model, router)) {
    registerWith(router, screen_);
    watch_ = std::make_shared<const std::function<void()>>([this] { screen_.refresh(); });
    model.services().friends->watch(watch_);
    model.watchSettings(watch_);
}

void FriendsViews::registerWith(WindowRouter& router, FriendsScreen& screen) {
    router.provide(QStringLiteral("friendsScreen"), &screen);
    router.registerView("FriendsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/FriendsApp.qml")));
}

} // namespace kobble::ui
