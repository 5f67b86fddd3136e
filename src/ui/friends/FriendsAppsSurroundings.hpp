#pragma once

#include "app/age/AgeGate.hpp"
#include "brain/pets/Pet.hpp"
#include "brain/travel/VacationLength.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/Uuid.hpp"
#include "friends/records/Friend.hpp"
#include "ui/friends/FriendGroups.hpp"
#include "ui/kit/ActionOutcome.hpp"
#include "ui/kit/OutcomeFeedback.hpp"
#include "ui/social/AgeGateModel.hpp"

#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {
class Friends;
}

namespace kobble::ui {

// What the apps of where our pets go and whom they meet, and the social parts they share, read
// and open beside the windows' household door and the model's door of the network and the user's
// place in Friends: the Friends app (the friends service, who is around, the sync, a friend's
// notes and delivery desk), the Visits app (the household's pets and whether each is free to go),
// the atlas (the pets ready to travel, sending one on vacation and calling one back, the friends'
// cottages, and the windows it opens), and the parts every friends view shows (the friends'
// badges and the way to the Friends app; the age question's stored answer, answering and leaving
// Friends; the report sheets). Main thread only; each call reads anew. Filled over the
// application model, its services, the vacations and the router (`ModelFriendsApps`).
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

    virtual app::AgeGate::Status ageStatus() const = 0;
    // Stores a valid first answer; gives the status of the stored one.
    virtual app::AgeGate::Status answerAge(int birthMonth, int birthYear) = 0;
    // The birth years offered, newest first.
    virtual std::vector<int> years() const = 0;
    virtual void leave(social::AgeGateModel::Left done) = 0;

    // Where the report sheets send a report of someone met through look around or seen on LAN
    // Mode (`party` as their list shows them), each of which blocks them here first, then sends the
    // report and answers how that went. A friend is reported through `friends`.
    virtual void reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) = 0;
    virtual void reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) = 0;
    // The display name of a kind of pet; the kind's id where the catalog has none.
    virtual std::string kindName(std::string_view kind) const = 0;
};

} // namespace kobble::ui
