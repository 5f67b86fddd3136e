#pragma once

#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>

namespace kobble::app {

// The one pet from outside that performs a delivery, or waits with its envelope to be clicked.
struct DeliveryGuest {
    core::Uuid id; // its stage pet's id
    std::string name;
    render::PetLook look;
    core::Mood mood = core::Mood::neutral;
    bool preview = false;              // it performs the user's own draft
    std::optional<core::Uuid> waiting; // the inbox item whose envelope it carries; none while performing
    bool operator==(const DeliveryGuest&) const = default;
};

} // namespace kobble::app
