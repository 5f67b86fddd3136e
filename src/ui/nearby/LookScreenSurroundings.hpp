#pragma once

#include "render/look/PetLook.hpp"

#include <optional>
#include <string>

namespace kobble::app {
class LookAround;
struct LookPet;
}

namespace kobble::ui {

// What the look-around section reads beside look around, whose people and waves they are, and the
// model's doors (the time, the network and the user's place in Friends), and where an invitation
// goes. Each call is made on the main thread and reads anew. The Nearby views fill it over the
// application model and the router (`NearbyViews`).
class LookScreenSurroundings {
public:
    virtual ~LookScreenSurroundings();

    virtual app::LookAround& look() const = 0;
    // Leaves the invitation of `from` pending and opens the Friends app, which offers it.
    virtual void takeInvite(const std::string& code, const std::string& from) = 0;
    // How a stranger's pet is drawn; none where pets are not drawn.
    virtual std::optional<render::PetLook> lookOf(const app::LookPet& pet) const = 0;
};

} // namespace kobble::ui
