#pragma once

#include "scene/art/Backdrop.hpp"

#include <string>

namespace kobble::share {

// What the user chose for one moment video.
struct MomentOptions {
    scene::Backdrop backdrop = scene::Backdrop::meadow;
    bool captions = true; // the spoken lines as bubbles
    bool showLink = false;
    std::string domain; // the website named in the link line
};

} // namespace kobble::share
