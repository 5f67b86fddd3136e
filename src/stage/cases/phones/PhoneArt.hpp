#pragma once

#include "scene/graph/Node.hpp"
#include "stage/types/PhoneMode.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage {

// The phones pets hold and the basket they lie in during focus time, drawn for a pet size `size`
// (the pet point size). Any scene may hold one: the drawing knows nothing of who holds it.
struct PhoneArt {
    PhoneArt() = delete;

    static constexpr std::string_view ink = "#241F2B";
    static constexpr std::string_view phoneName = "heldProp";
    static constexpr std::string_view jarName = "phoneJar";

    // Centred on the phone, upright. Its marks move only without reduced motion.
    static std::shared_ptr<scene::Node> phone(double size, PhoneMode mode, bool reduceMotion);
    // Origin at the bottom centre of the basket, three phones sticking out of it.
    static std::shared_ptr<scene::Node> jar(double size);
};

} // namespace kobble::stage
