/*
 * Offers an id to the second catalogue's tables in turn and falls back to JobGear::draw when none
 * takes it; for an id found in two tables the earlier one wins, and the caller gets no result.
 */
#include "render/accessories/Accessories.hpp"
#include "render/accessories/MoreCatalogue.hpp"
#include "render/outfits/JobGear.hpp"

namespace kobble::render {

void Accessories::moreAccessories(std::string_view id, RGB color, const HeadAnchors& a,
                                  const Painter& painter, const RigPalette& palette) {
    const catalogue::Piece piece{color, a, painter, palette};
    if (catalogue::draw(more::headwear(), id, piece)) return;
    if (catalogue::draw(more::glassesAndProps(), id, piece)) return;
    if (catalogue::draw(more::neckwear(), id, piece)) return;
    JobGear::draw(id, color, a, painter, palette);
}

} // namespace kobble::render
