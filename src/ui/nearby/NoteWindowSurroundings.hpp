#pragma once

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

// What the note window reads beside LAN Mode, whose note it shows, and the model's doors (the time
// and the network), and where its buttons go. Each call is made on the main thread and reads
// anew. The Nearby views fill it over the application model and the router (`NearbyViews`).
class NoteWindowSurroundings {
public:
    virtual ~NoteWindowSurroundings();

    virtual app::LanMode& lanMode() const = 0;
    // Every friend and friend request of the last sync.
    virtual std::vector<friends::Friend> friendsList() const = 0;
    // How the sender's pet is drawn with this household's content; none where pets are not drawn.
    virtual std::optional<render::PetLook> look(const app::SenderPet& pet) const = 0;
    virtual void closeWindow() = 0;
    // The Friends app, offering the invitation's code and the name of the one who sent it.
    virtual void takeInvite(const std::string& code, const std::string& from) = 0;
    // The Notes app, open on the friend's conversation.
    virtual void openNotes(const std::string& friendID) = 0;
};

} // namespace kobble::ui
