#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class Friends;
}
namespace kobble::brain {
struct Pet;
}

namespace kobble::ui {

// What the Visits app reads and acts on beside the windows' household door (the time) and the
// model's door of the network and the user's place in Friends: the friends service, the household's pets and whether each is
// free to go. Main thread only; each call reads anew. The
// visits' views fill it over the application model (`ModelVisits`).
class VisitsSurroundings {
public:
    virtual ~VisitsSurroundings();

    virtual app::Friends& friends() = 0;
    // The household's pets, in household order.
    virtual std::vector<brain::Pet> zida() const = 0;
    // Whether the pet is out on an errand of the household's life.
    virtual bool onErrand(const core::Uuid& pet) const = 0;
    // Why the pet cannot go now; none when it can.
    virtual std::optional<std::string> unavailableReason(const brain::Pet& pet) const = 0;
};

} // namespace kobble::ui
