#include "ui/friends/FriendsViews.hpp"

#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

ModelFriendsAppSurroundings::ModelFriendsAppSurroundings(app::AppModel& model,
                                                         const app::Service<app::Friends>& friends, WindowRouter& router)
    : model_(model), friends_(friends), router_(router) {}

app::Friends& ModelFriendsAppSurroundings::friends() { return *friends_; }

app::AgeGate::Status ModelFriendsAppSurroundings::ageStatus() const { return model_.ageStatus(); }

friendsapp::FriendsAround ModelFriendsAppSurroundings::around() const {
    // Nobody is seen on this network until the nearby service is part of the model.
    return friendsapp::FriendsAround{.outgoing = friends_->outgoingVisits(),
                                     .now = model_.clock()->now()};
}

void ModelFriendsAppSurroundings::sync(std::function<void()> done) {
    friends_->refreshFriends(std::move(done));
}

void ModelFriendsAppSurroundings::openNotes(const std::string& friendID) { router_.openNotes(friendID); }

void ModelFriendsAppSurroundings::openDesk(const std::string& friendID) {
    router_.door().open(app::windows::DeliveryDesk{friendID});
}

FriendsViews::FriendsViews(WindowRouter& router, app::AppModel& model, const WindowHousehold& household,
                           const app::Service<app::Friends>& friends)
    : surroundings_(model, friends, router), screen_(household, model.doors().online, surroundings_) {
    registerWith(router, screen_);
    watch_ = std::make_shared<const std::function<void()>>([this] { screen_.refresh(); });
    friends->watch(watch_);
    model.watchSettings(watch_);
}

void FriendsViews::registerWith(WindowRouter& router, FriendsScreen& screen) {
    router.provide(QStringLiteral("friendsScreen"), &screen);
    router.registerView("FriendsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/FriendsApp.qml")));
}

} // namespace kobble::ui
