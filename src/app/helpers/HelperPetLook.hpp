#pragma once

#include "render/look/PetLook.hpp"

#include <optional>
#include <string>

namespace kobble::app {

// The pet that stands for a helper in its rows, cards and options: how it is drawn, and the
// starting or rare pet it names, which portraits draw as that very pet (none for a species alone).
struct HelperPetLook {
    render::PetLook look;
    std::optional<std::string> templateId;

    bool operator==(const HelperPetLook&) const = default;
};

} // namespace kobble::app
