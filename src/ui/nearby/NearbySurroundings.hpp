#pragma once

#include "app/services/household/Friends.hpp"
#include "core/time/Date.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>

namespace kobble::app {
class LanMode;
class LookAround;
struct SenderPet;
}

namespace kobble::ui {

// What the Nearby and Notes apps, the note window and the look-around section read beside the
// model's doors (the time, the network, the user's place in Friends and the friends listed): LAN
// Mode, whose peers, rooms and notes they show, look around, the friends' badges, and where their
// buttons go on the desktop.
// Each call is made on the main thread and reads anew. The Nearby views fill it over the
// application model and the router (`NearbyViews`).
class NearbySurroundings {
public:
    virtual ~NearbySurroundings();

    virtual app::LanMode& lanMode() const = 0;
    virtual app::LookAround& lookAround() const = 0;
    // A household's colour badge.
    virtual app::HouseholdMark badge(const std::string& household, const std::string& name) const = 0;
    // How a pet seen nearby is drawn with this household's content; none where pets are not drawn.
    virtual std::optional<render::PetLook> look(const app::SenderPet& pet) const = 0;
    // Puts the text on the clipboard; false when the clipboard did not take it.
    virtual bool copy(const std::string& text) = 0;
    // The time of day in the user's short style; empty where none is written.
    virtual std::string timeOfDay(core::Date at) const = 0;
    // Leaves the invitation of `from` pending and opens the Friends app, which offers it.
    virtual void takeInvite(const std::string& code, const std::string& from) = 0;
    // The friend whose conversation is open, as the panel keeps it, and opening another or none.
    virtual std::optional<std::string> openFriend() const = 0;
    virtual void setOpenFriend(std::optional<std::string> friendID) = 0;
    // The Notes app, open on the friend's conversation.
    virtual void openNotes(const std::string& friendID) = 0;
    // The panel's Notes and Nearby apps.
    virtual void openNotes() = 0;
    virtual void openNearby() = 0;
    virtual void closeNoteWindow() = 0;
};

} // namespace kobble::ui
