#pragma once

#include "render/outfits/Clothes.hpp"
#include "render/paint/RGB.hpp"

#include <string_view>

namespace kobble::render {

class Painter;
struct RigPalette;

// Work garments and uniforms, painted over a torso rectangle (x 14 to 106, y neck-6 down 70)
// that the garment drawing has already filled with the base colour and clipped to the body. Only
// the palette's ink is read; x positions are the same for every kind, y follows the neck line.
struct JobClothes {
    JobClothes() = delete;

    static constexpr RGB white = Clothes::white;
    static constexpr RGB gold = Clothes::gold;
    static constexpr RGB silver = RGB::opaque(0xDDE3EA);
    static constexpr RGB steel = RGB::opaque(0xC0C4CC);
    static constexpr RGB navy = Clothes::navy;
    static constexpr RGB black = Clothes::black;

    // Draws the job garment `id` (compared exactly) and answers true, or draws nothing and answers
    // false for an id it does not know.
    static bool garment(std::string_view id, RGB base, double neck, const Painter& painter, const RigPalette& palette);

    static void scrubs(bool paw, RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void doctorCoat(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void fireCoat(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void hiVis(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void coveralls(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void splatterOveralls(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    // The baker's, barista's, carpenter's or (for any other id) welder's apron.
    static void apron(std::string_view id, RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void plaidShirt(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void oilskin(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    // The tuxedo vest, the shop vest or (for any other id) the waistcoat.
    static void vest(std::string_view id, RGB base, double neck, const Painter& painter, const RigPalette& palette);
    // The uniform shirts and coats; any id but the seven named ones is the referee's shirt.
    static void uniform(std::string_view id, RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void spaceSuit(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void tweed(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void pinstripe(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void fieldVest(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void wetsuit(RGB base, double neck, const Painter& painter, const RigPalette& palette);
    static void lifeguardTee(RGB base, double neck, const Painter& painter, const RigPalette& palette);

    // A button with a dark rim.
    static void button(const Painter& painter, double x, double y, RGB color, double r);
    // A patch pocket outlined in its colour darkened by 0.4, with a flap line when `flap`.
    static void pocket(const Painter& painter, double x, double y, double w, double h, RGB color, bool flap);
};

} // namespace kobble::render
