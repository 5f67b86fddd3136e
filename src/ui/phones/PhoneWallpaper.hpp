#pragma once

#include "render/paint/RGB.hpp"
#include "ui/phones/PhoneReads.hpp"

#include <string_view>
#include <vector>

namespace kobble::brain {
struct Pet;
}

namespace kobble::ui::phones {

// The pale colour of the pet's disc, by its template and kind.
render::RGB discTint(const brain::Pet& pet);

// The wallpaper's gradient, top first: the mood's pair (the pet's tint on top for a neutral
// mood), grey for a cancelled pet, dimmed over a night colour at night and while the user focuses.
std::vector<render::RGB> wallpaperColours(const WallpaperLook& look, render::RGB tint);

// A symbol drawn on the wallpaper, centred at a fraction of its width and height. The places
// follow from the index alone, so stars and confetti stand still from one redraw to the next.
struct WallpaperMark {
    std::string_view symbol;
    double x = 0;
    double y = 0;
    double size = 0;
    render::RGB colour;
    bool operator==(const WallpaperMark&) const = default;
};
// Back to front: the stars and moon at night, the mood's weather, the confetti of fame.
std::vector<WallpaperMark> wallpaperMarks(const WallpaperLook& look);

} // namespace kobble::ui::phones
