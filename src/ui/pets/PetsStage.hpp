#pragma once

#include "core/Uuid.hpp"

namespace kobble::ui {

// What the pets' views reach on the desktop stage: a pet out onto the desktop or home, within the
// user's limit of pets on screen. The program fills it over the stage's bridge (as a part of the
// panel's stage); where no stage runs it does nothing. The program fills it and the windows module
// reads it, so the whole of it is in this header.
class PetsStage {
public:
    virtual ~PetsStage() = default;

    virtual void toggleOut(const core::Uuid& pet) = 0;
};

} // namespace kobble::ui
