/*
 * Works out the wallpaper's gradient and symbols from a WallpaperLook, without drawing anything.
 * Colours and marks are built separately but test the same night and focus flags, so the dark sky
 * and its stars come together. No random numbers are used: equal looks give equal results.
 */
#include "ui/phones/PhoneWallpaper.hpp"

#include "brain/pets/Pet.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/theme/Theme.hpp"

#include <cstdint>

namespace kobble::ui::phones {

render::RGB discTint(const brain::Pet& pet) {
    return render::Theme::tint(pet.templateID ? std::optional<std::string_view>(*pet.templateID) : std::nullopt,
                               core::enumId(pet.kind));
}

namespace {

render::RGB white(double alpha) { return {1, 1, 1, alpha}; }

// Multiplies the alpha instead of setting it, so a colour that is already translucent gets fainter
// still: 0.5 faded by 0.55 is 0.275.
render::RGB faded(render::RGB colour, double alpha) {
    colour.a *= alpha;
    return colour;
}

struct Weather {
    std::string_view symbol;
    double x;
    double y;
};

// Places are fractions of the wallpaper's width and height, counted as in WallpaperMark.
std::vector<Weather> weather(brain::Mood mood) {
    switch (mood) {
    case brain::Mood::neutral: return {{"cloud.fill", 0.2, 0.68}, {"cloud.fill", 0.8, 0.72}};
    case brain::Mood::happy: return {{"sun.max.fill", 0.8, 0.68}};
    case brain::Mood::angry: return {{"bolt.fill", 0.18, 0.68}, {"bolt.fill", 0.82, 0.7}};
    case brain::Mood::sad: return {{"cloud.rain.fill", 0.2, 0.68}, {"cloud.rain.fill", 0.8, 0.7}};
    case brain::Mood::love: return {{"heart.fill", 0.18, 0.7}, {"heart.fill", 0.82, 0.66}, {"heart.fill", 0.5, 0.64}};
    case brain::Mood::sus: return {{"eye.fill", 0.82, 0.68}};
    }
    return {};
}

} // namespace

std::vector<render::RGB> wallpaperColours(const WallpaperLook& look, render::RGB tint) {
    using render::RGB;
    std::vector<RGB> colours;
    switch (look.mood) {
    case brain::Mood::neutral: colours = {tint, RGB::opaque(0x7E74C9)}; break;
    case brain::Mood::happy: colours = {RGB::opaque(0xFFD66B), RGB::opaque(0xFF9A62)}; break;
    case brain::Mood::angry: colours = {RGB::opaque(0xFF9A8A), RGB::opaque(0x9A2230)}; break;
    case brain::Mood::sad: colours = {RGB::opaque(0xA9BEDB), RGB::opaque(0x4A5A78)}; break;
    case brain::Mood::love: colours = {RGB::opaque(0xFFB3CC), RGB::opaque(0xB07CF0)}; break;
    case brain::Mood::sus: colours = {RGB::opaque(0xA7D8C4), RGB::opaque(0x3F6F8A)}; break;
    }
    // Comes after the mood's switch, so it replaces the pair of any mood, the neutral one with the
    // pet's tint included.
    if (look.cancelled) colours = {RGB::opaque(0x9DA3B0), RGB::opaque(0x454B5C)};
    if (look.night || look.focusing) {
        // The night colour is added after the fading and stays opaque. The result then has three
        // colours instead of two, so whoever paints it must not count on a pair.
        for (auto& colour : colours) colour = faded(colour, 0.55);
        colours.push_back(RGB::opaque(0x14112A));
    }
    return colours;
}

std::vector<WallpaperMark> wallpaperMarks(const WallpaperLook& look) {
    std::vector<WallpaperMark> marks;
    if (look.night || look.focusing) {
        // Multiplying by 37 and 53, which share no factor with 100, scatters the stars without two
        // landing on one spot. For i = 3, 111 leaves 11 and 159 leaves 59, so the star sits at x
        // 0.171 and y 0.109 with size 11. All stay within the top 15 percent of the height.
        for (int i = 0; i < 14; ++i)
            marks.push_back({"sparkle", 0.08 + 0.83 * ((37 * i) % 100) / 100.0, 0.05 + 0.1 * ((53 * i) % 100) / 100.0,
                             5.0 + 2 * (i % 4), white(0.7)});
        marks.push_back({"moon.stars.fill", 0.85, 0.1, 30, white(0.85)});
    }
    for (const auto& [symbol, x, y] : weather(look.mood)) marks.push_back({symbol, x, y, 34, white(0.45)});
    if (look.famous) {
        constexpr std::uint32_t confetti[] = {0xFFD66B, 0xFF6B9A, 0x7BE0A3, 0x8CC4FF};
        // Scattered like the stars, with its own factors: i = 5 gives 205, so 5, and x 0.14; 145,
        // so 45, and y 0.104; size 12, as a circle in the second colour.
        for (int i = 0; i < 12; ++i)
            marks.push_back({i % 2 == 0 ? "star.fill" : "circle.fill", 0.1 + 0.8 * ((41 * i) % 100) / 100.0,
                             0.05 + 0.12 * ((29 * i) % 100) / 100.0, 6.0 + 3 * (i % 3),
                             faded(render::RGB::opaque(confetti[i % 4]), 0.8)});
    }
    return marks;
}

} // namespace kobble::ui::phones
