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
};

} // namespace kobble::stage
