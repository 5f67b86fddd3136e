#pragma once

#include "app/services/household/Friends.hpp"
#include "friends/records/Friend.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class LanMode;
}

namespace kobble::ui {

// What the Notes app reads beside LAN Mode, whose notes they are, and the model's doors (the time,
// its calendar and the user's place in Friends), and where it goes. Each call is made on the main
// thread and reads anew. The Nearby views fill it over the application model and the router
// (`NearbyViews`).
class NotesSurroundings {
public:
    virtual ~NotesSurroundings();

    virtual app::LanMode& lanMode() const = 0;
    // Every friend and friend request of the last sync.
    virtual std::vector<friends::Friend> friendsList() const = 0;
    // A household's colour badge.
    virtual app::HouseholdMark badge(const std::string& household, const std::string& name) const = 0;
    // The friend whose conversation is open, as the panel keeps it, and opening another or none.
    virtual std::optional<std::string> openFriend() const = 0;
    virtual void setOpenFriend(std::optional<std::string> friendID) = 0;
    // The panel's Notes and Nearby apps.
    virtual void openNotes() = 0;
    virtual void openNearby() = 0;
};

} // namespace kobble::ui
