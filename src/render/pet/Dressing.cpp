/*
 * Draws an outfit over a pet that is already drawn, one piece at a time in layer order. `dressed`
 * looks up the kind's head anchors once, sorts the pieces by slot and hands each to `piece`, which
 * picks the art: body garments by slot first, then custom pieces, then built-in shapes by name.
 */
#include "render/pet/Dressing.hpp"

#include "render/accessories/Accessories.hpp"
#include "render/accessories/ComfortArt.hpp"
#include "render/look/HeadAnchors.hpp"
#include "render/outfits/Clothes.hpp"
#include "render/paint/Painter.hpp"
#include "render/props/PoliceArt.hpp"
#include "render/rig/RigPalette.hpp"

#include <algorithm>
#include <vector>

namespace kobble::render {
namespace {

// A custom piece outside the body is authored on the cat's head (60 wide, eyes 46, neck 71,
// top 22) and scaled onto the kind's, anchored by its slot.
void customPiece(const OutfitPiece& piece, const HeadAnchors& a, const Painter& p,
                 const RigPalette& palette) {
    if (!piece.paths || piece.paths->empty()) return;
    const double s = a.headWidth / 60;
    // Slots other than face and neck, `hand` included, are placed from the head top.
    const auto [anchor, reference] = piece.slot == "face"   ? std::pair{a.eyes, 46.0}
                                     : piece.slot == "neck" ? std::pair{a.neck, 71.0}
                                                            : std::pair{a.headTop, 22.0};
    // Scales first, then moves, so x = 60 stays centred and the reference height lands on the
    // anchor. With s = 0.75 and a neck anchor of 80 the shift is (15, 26.75), taking (60, 71) to
    // (60, 80).
    const Transform place = Transform::translation(60 - 60 * s, anchor - reference * s).scaled(s, s);
    p.withTransform(place, [&] {
        for (const OutfitPath& path : *piece.paths) {
            const RGB fill = RGB::fromHex(path.fill);
            // Dividing the width by s cancels the scaling, leaving an outline 2.2 wide at any head
            // size.
            p.path(path.d, {.fill = fill,
                            .stroke = path.outline ? std::optional(palette.ink) : std::nullopt,
                            .width = 2.2 / s,
                            .join = LineJoin::round});
        }
    });
}

void piece(const OutfitPiece& piece, core::Kind kind, const HeadAnchors& a, const Painter& p,
           const RigPalette& palette) {
    const RGB c = RGB::fromHex(piece.color);
    // The slot is tested before the shape, so a body piece never reaches the accessory lookups
    // below.
    if (piece.slot == "body") {
        if (piece.shape == "custom")
            Clothes::drawCustom(piece.paths.value_or(std::vector<OutfitPath>{}), kind, p, palette);
        else
            Clothes::draw(piece.shape, c, kind, p, palette);
        return;
    }
    if (piece.shape == "custom") return customPiece(piece, a, p, palette);
    // A true result ends the search; a name that nothing earlier takes falls through to
    // `moreAccessories`.
    if (Accessories::headwear(piece.shape, c, a, p, palette)) return;
    if (Accessories::facePiece(piece.shape, c, a, p, palette)) return;
    if (piece.shape == ComfortArt::shape) return ComfortArt::drawScarf(c, a, p, palette);
    if (piece.shape == "officercap") return PoliceArt::drawCap(c, a, p, palette);
    if (piece.shape == "judgewig") return PoliceArt::drawWig(c, a, p, palette);
    if (piece.shape == "officerbadge") return PoliceArt::drawBadge(c, a, p, palette);
    Accessories::moreAccessories(piece.shape, c, a, p, palette);
}

} // namespace

int Dressing::order(std::string_view slot) {
    if (slot == "body") return -1;
    if (slot == "neck") return 0;
    if (slot == "face") return 1;
    if (slot == "head") return 2;
    if (slot == "hand") return 3;
    return 4;
}

void Dressing::dressed(const PetLook& look, const Painter& painter, const RigPalette& palette) {
    if (look.outfit.empty()) return;
    const HeadAnchors a = HeadAnchors::of(look.kind);
    // Pointers into `look.outfit` let the sort leave the look itself untouched.
    std::vector<const OutfitPiece*> layers;
    layers.reserve(look.outfit.size());
    for (const OutfitPiece& p : look.outfit)
        layers.push_back(&p);
    // Stability keeps two hats in their given order: head, body, neck, head comes out as body,
    // neck, first head, second head.
    std::ranges::stable_sort(layers, {}, [](const OutfitPiece* p) { return order(p->slot); });
    for (const OutfitPiece* p : layers)
        piece(*p, look.kind, a, painter, palette);
}

} // namespace kobble::render
