#pragma once

#include "app/age/AgeGate.hpp"
#include "ui/friends/FriendGroups.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class Friends;
}

namespace kobble::ui {

// What the Friends app reads and opens around it beside the model's door of the network and the
// user's place in Friends: the friends service, the user's age, who is around, the sync, the friend's notes and delivery desk, and the
// pets' coat colours.
class FriendsAppSurroundings {
public:
    virtual ~FriendsAppSurroundings();

    virtual app::Friends& friends() = 0;
    virtual app::AgeGate::Status ageStatus() const = 0;
    // Who is on this network, who is being visited, and the time now.
    virtual friendsapp::FriendsAround around() const = 0;
    // The friends sync; `done` once it has answered.
    virtual void sync(std::function<void()> done) = 0;
    virtual void openNotes(const std::string& friendID) = 0;
    virtual void openDesk(const std::string& friendID) = 0;
};

} // namespace kobble::ui
