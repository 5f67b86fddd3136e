#pragma once

#include "core/Kind.hpp"
#include "render/look/OutfitPath.hpp"
#include "render/paint/Point.hpp"
#include "render/paint/RGB.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {

class Painter;
struct RigPalette;

// Body garments fitted to each kind's front-view sitting body, in the 120 by 120 art space: the
// named garments, sports kits, custom designs and the motifs they are decorated with. Every
// operation only draws; unknown ids and unreadable colours draw what they can and never fail.
struct Clothes {
    Clothes() = delete;

    // Where a kind's body garment may appear: clipped to every `include` shape in turn, minus the
    // `exclude` shapes (head, feet, ears, wings, beard, paws). `outline` is stroked over the
    // garment's edge; `neckline` is the y of the garment's neck edge.
    struct Fit {
        std::vector<std::string> include;
        std::vector<std::string> exclude;
        std::string outline;
        double neckline = 0;

        friend bool operator==(const Fit&, const Fit&) = default;
    };

    static Fit fit(core::Kind kind);
    // A 28-vertex polygon around (cx, cy) with half-axes rx and ry, turned clockwise by `angle`
    // degrees, its numbers written as the SVG recorder writes them.
    static std::string ovalPath(double cx, double cy, double rx, double ry, double angle = 0);

    // Colours that garments, kits and motifs share.
    static constexpr RGB gold = RGB::opaque(0xF2C12E);
    static constexpr RGB green = RGB::opaque(0x1E7B3C);
    static constexpr RGB red = RGB::opaque(0xC8102E);
    static constexpr RGB black = RGB::opaque(0x1B1B1B);
    static constexpr RGB white = RGB::opaque(0xFAF7F0);
    static constexpr RGB navy = RGB::opaque(0x22356F);

    // The garment `name` in `color`, clipped to the kind's fit, then the body outline over it.
    static void draw(std::string_view name, RGB color, core::Kind kind, const Painter& painter,
                     const RigPalette& palette);
    // A design's paths clipped to the kind's fit, then the body outline over them.
    static void drawCustom(const std::vector<OutfitPath>& paths, core::Kind kind, const Painter& painter,
                           const RigPalette& palette);
    // The torso in `base` and the garment `name` over it, neck edge at y `neck`, unclipped: a kit
    // ("kit..."), a named garment, or whatever the job clothes draw for the id.
    static void garment(std::string_view name, RGB base, double neck, const Painter& painter,
                        const RigPalette& palette);
    // A sports kit "kit:pattern:colour" over a torso already filled with `base`.
    static void kit(std::string_view name, RGB base, double neck, const Painter& painter,
                    const RigPalette& palette);

    // Motifs.
    static void zigzag(const Painter& painter, Point from, Point to, RGB color, double step, double height);
    static void blossom(const Painter& painter, double x, double y, RGB color, RGB center);
    static void knot(const Painter& painter, double x, double y);
    static void heart(const Painter& painter, double x, double y, double size, RGB color, RGB ink);
    static void tinyBow(const Painter& painter, double x, double y, double size, RGB color, RGB ink);
    static void strawberry(const Painter& painter, double x, double y, RGB ink);
    static void daisy(const Painter& painter, double x, double y, double size, RGB petal, RGB ink);
    static void butterfly(const Painter& painter, double x, double y, double size, RGB color, RGB ink);
};

} // namespace kobble::render
