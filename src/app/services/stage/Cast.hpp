#pragma once

#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::render {
struct PetLook;
}

namespace kobble::app {

// Who is on the stage: the household's pets out and the guests. Without a stage no pet is out,
// none has a look and none has a name there.
class Cast {
public:
    virtual ~Cast();
    // Rebuilds the stage's pets from the household.
    virtual void refreshStageZida() {}
    // The names by id of the household's pets and of every other pet that may be on the desktop.
    virtual std::map<core::Uuid, std::string> allNames() const { return {}; }
    // How the stage draws this pet of the household.
    virtual std::optional<render::PetLook> look(const core::Uuid& /*pet*/) const;
    // Keeps the number of pets out within the settings' limit.
    virtual void applyOnScreenLimit() {}
    // A pet at home comes out onto the desktop (in place of another when the limit is reached), a
    // pet out goes home.
    virtual void toggleOut(const core::Uuid& /*pet*/) {}
    // The pet says goodbye (when `announce`), goes home, and comes back out after `seconds` if it is
    // still at home then.
    virtual void sendHomeForAWhile(const core::Uuid& /*pet*/, double /*seconds*/, bool /*announce*/) {}
    // The stray on the desktop waves goodbye and the household lets it go; it stays on the stage
    // until its goodbye ends. Nothing when no stray is there or one is saying goodbye already.
    virtual void sendStrayAway() {}
};

} // namespace kobble::app
