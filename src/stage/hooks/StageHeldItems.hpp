#pragma once

#include <string_view>

namespace kobble::stage {

class PetActor;

// Held items, the pet menu and drop targets. Not on the stage yet: pets hold nothing.
class StageHeldItems {
public:
    virtual ~StageHeldItems() = default;
    virtual void closePetMenu(std::string_view /*reason*/) {}
    virtual void removeDropTargets() {}
    virtual void applyHeld(PetActor&) {}
    // True when the pet took its post with a held item instead of a new behaviour.
    virtual bool holdPost(PetActor&) { return false; }
    virtual void tickCarry(PetActor&, double /*dt*/) {}
};

} // namespace kobble::stage
