#pragma once

#include "brain/pets/Pet.hpp"
#include "brain/travel/VacationLength.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/Uuid.hpp"
#include "friends/records/Friend.hpp"
#include "ui/friends/FriendGroups.hpp"
#include "ui/kit/ActionOutcome.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class Friends;
}

namespace kobble::ui {

// What the apps of where our pets go and whom they meet read and open beside the windows'
// household door and the model's door of the network and the user's place in Friends: the
// Friends app (the friends service, who is around, the sync, a friend's notes and delivery
// desk), the Visits app (the household's pets and whether each is free to go) and
// the atlas (the pets ready to travel, sending one on vacation and calling one back, the friends'
// cottages, and the windows it opens). Main thread only; each call reads
// anew. Filled over the application model, its services, the vacations and the router
// (`ModelFriendsApps`).
class FriendsAppsSurroundings {
public:
    virtual ~FriendsAppsSurroundings();

    virtual app::Friends& friends() = 0;
    // Who is on this network, who is being visited, and the time now.
    virtual friendsapp::FriendsAround around() const = 0;
    // The friends sync; `done` once it has answered.
    virtual void sync(std::function<void()> done) = 0;
    virtual void openNotes(const std::string& friendID) = 0;
    virtual void openDesk(const std::string& friendID) = 0;
    // Opens the Friends app.
    virtual void openFriends() = 0;

    // The household's pets, in household order.
    virtual std::vector<brain::Pet> zida() const = 0;
    // Whether the pet is out on an errand of the household's life.
    virtual bool onErrand(const core::Uuid& pet) const = 0;
    // Why the pet cannot go now; none when it can.
    virtual std::optional<std::string> unavailableReason(const brain::Pet& pet) const = 0;

    virtual std::vector<brain::Pet> vacationReady() const = 0;
    // `done` gets none once the pet is away, or the model's reason it did not go.
    virtual void send(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                      std::function<void(std::optional<std::string>)> done) = 0;
    virtual void callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) = 0;
    virtual void showProfile(const core::Uuid& pet) = 0;
    // The atlas in a window of its own, on the selected pin's key (empty for none).
    virtual void showAtlas(const std::string& selection) = 0;
    // The friends whose cottages the atlas draws.
    virtual std::vector<friends::Friend> atlasFriends() const = 0;
};

} // namespace kobble::ui
