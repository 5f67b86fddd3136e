#pragma once

#include "scene/graph/Node.hpp"
#include "stage/types/PhoneMode.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kobble::stage {

// The phones pets hold and the basket they lie in during focus time, and the tax auditor's visor,
// clipboard and stamp, drawn for a pet size `size` (the pet point size). Any scene may use them:
// the drawings know nothing of who holds them.
struct PhoneArt {
    PhoneArt() = delete;

    static constexpr std::string_view ink = "#241F2B";
    static constexpr std::string_view phoneName = "heldProp";
    static constexpr std::string_view jarName = "phoneJar";

    // Centred on the phone, upright. Its marks move only without reduced motion.
    static std::shared_ptr<scene::Node> phone(double size, PhoneMode mode, bool reduceMotion);
    // Origin at the bottom centre of the basket, three phones sticking out of it.
    static std::shared_ptr<scene::Node> jar(double size);

    // Worn on the head: a green visor. Held: a clipboard with a sheet. Each named `phoneName`.
    static std::shared_ptr<scene::Node> visor(double size);
    static std::shared_ptr<scene::Node> clipboard(double size);
    // The word in heavy letters of `colour` on a white plate, turned a little.
    static std::shared_ptr<scene::Node> stamp(const std::string& word, double size, std::string_view colour);
};

} // namespace kobble::stage
