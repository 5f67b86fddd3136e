#pragma once

#include "core/Uuid.hpp"
#include "stage/cards/AlertLook.hpp"
#include "stage/types/StagePet.hpp"

#include <optional>
#include <string>

namespace kobble::stage {

// How a helper card reaches the desktop: who brings it, who peeks in when nobody walks, what the
// pet says on arrival, where the card sits and how the pet reacts at it.
struct CardDelivery {
    std::optional<core::Uuid> pet;     // the pet that brings it
    std::optional<StagePet> peekLook;  // the pet shown peeking; none: the bringer
    std::optional<std::string> line;   // what the pet says on arrival
    bool nearPet = false;              // deliver where the pet stands
    std::optional<AlertLook> look;     // the reaction played at the card
};

} // namespace kobble::stage
