#pragma once

#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class LanMode;
struct SenderPet;
}

namespace kobble::ui {

// What the Nearby app reads beside LAN Mode, whose peers, rooms and notes they are, and the
// model's doors (the time and the user's place in Friends), and what it reaches on the desktop.
// Each call is made on the main thread and reads anew. The Nearby views fill it over the
// application model and the router (`NearbyViews`).
class NearbySurroundings {
public:
    virtual ~NearbySurroundings();

    virtual app::LanMode& lanMode() const = 0;
    // Every friend and friend request of the last sync.
    virtual std::vector<friends::Friend> friendsList() const = 0;
    // Puts the text on the clipboard; false when the clipboard did not take it.
    virtual bool copy(const std::string& text) = 0;
    // The Notes app, open on the friend's conversation.
    virtual void openNotes(const std::string& friendID) = 0;
    // The time of day in the user's short style; empty where none is written.
    virtual std::string timeOfDay(core::Date at) const = 0;
    // How a nearby pet is drawn with this household's content; none where pets are not drawn.
    virtual std::optional<render::PetLook> look(const app::SenderPet& pet) const = 0;
};

} // namespace kobble::ui
