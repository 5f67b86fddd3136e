/*
 * Paints a named garment or a custom design inside the area that fit returns for the kind, then
 * strokes the body outline on top. Both entry points share that clip and outline; garment itself
 * sets no clip, fills the torso and then looks for the drawing that belongs to the name.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/rig/RigPalette.hpp"

#include <array>

namespace kobble::render {

using core::Kind;

namespace {

// The body outline stroked over the garment's edge; the clip keeps its inner half.
void strokeOutline(const Clothes::Fit& fit, const Painter& p, const RigPalette& palette) {
    // Where this line follows the clip's edge, 3 of its 6 units stay visible.
    p.path(fit.outline, {.stroke = palette.ink, .width = 6, .join = LineJoin::round});
}

} // namespace

void Clothes::draw(std::string_view name, RGB color, Kind kind, const Painter& p, const RigPalette& palette) {
    const Fit f = fit(kind);
    p.withClip(f.include, f.exclude, [&] {
        garment(name, color, f.neckline, p, palette);
        strokeOutline(f, p, palette);
        // Whole-body fits: the band's top edge is the garment's upper edge, drawn as a seam.
        if (kind == Kind::hamster || kind == Kind::penguin || kind == Kind::owl)
            p.path("M10 " + decimal(f.neckline) + " H110", {.stroke = palette.ink, .width = 2.5});
    });
}

void Clothes::drawCustom(const std::vector<OutfitPath>& paths, Kind kind, const Painter& p,
                         const RigPalette& palette) {
    const Fit f = fit(kind);
    p.withClip(f.include, f.exclude, [&] {
        for (const OutfitPath& path : paths) {
            p.path(path.d, {.fill = RGB::fromHex(path.fill),
                            .stroke = path.outline ? std::optional(palette.ink) : std::nullopt,
                            .width = path.outline ? 2.0 : 0.0,
                            .join = LineJoin::round});
        }
        // Comes after the paths so that no design can paint over the body's edge.
        strokeOutline(f, p, palette);
    });
}

void Clothes::garment(std::string_view name, RGB base, double neck, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, neck, palette.ink};
    // Filled before the lookup, so a name that matches nothing still leaves a plain torso.
    g.torso(base);
    // Tested before the tables, so an id there that began with "kit" would never be reached.
    if (name.starts_with("kit")) {
        kit(name, base, neck, p, palette);
        return;
    }
    // The first match wins, so an id repeated in a later family stays hidden.
    for (const auto family : {worldGarments(), everydayGarments(), dressGarments()}) {
        for (const NamedGarment& named : family) {
            if (named.id == name) {
                named.draw(g);
                return;
            }
        }
    }
    JobClothes::garment(name, base, neck, p, palette);
}

} // namespace kobble::render
