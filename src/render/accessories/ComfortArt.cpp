/*
 * Swaps the neckwear in an outfit list for the comfort scarf, and paints that scarf from path text
 * placed on the neck line. heart builds the outline that drawScarf lays on the hanging end.
 */
#include "render/accessories/ComfortArt.hpp"

#include "render/outfits/PathText.hpp"
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/RigPalette.hpp"

namespace kobble::render {

std::vector<OutfitPiece> ComfortArt::comfortOutfit(const std::vector<OutfitPiece>& outfit) {
    std::vector<OutfitPiece> out;
    for (const OutfitPiece& piece : outfit) {
        // Either match drops the piece, so a comfort scarf stored under another slot goes too, and
        // a second pass adds no duplicate.
        if (piece.slot != "neck" && piece.shape != shape) out.push_back(piece);
    }
    out.push_back({std::string(shape), std::string(scarfColor), "neck", std::nullopt});
    return out;
}

std::string ComfortArt::heart(double x, double y, double size) {
    const double s = size * 0.125;
    const auto pt = [](double px, double py) {
        return SVGRecorder::number(px) + " " + SVGRecorder::number(py);
    };
    // Since 8 * s equals size, the left half climbs from y + size to y − size and the right half
    // mirrors it back down.
    return "M" + pt(x, y + 8 * s) + " C" + pt(x - 14 * s, y - 2 * s) + " " + pt(x - 8 * s, y - 16 * s) + " " +
           pt(x, y - 8 * s) + " C" + pt(x + 8 * s, y - 16 * s) + " " + pt(x + 14 * s, y - 2 * s) + " " +
           pt(x, y + 8 * s) + " Z";
}

void ComfortArt::drawScarf(RGB color, const HeadAnchors& a, const Painter& p, const RigPalette& palette) {
    const PathStyle cloth{.fill = color, .stroke = palette.ink, .width = 2.4, .join = LineJoin::round};
    const std::initializer_list<std::pair<char, double>> n{{'n', a.neck}};
    // Both edges follow the same curve 8 units apart: at x 60 they lie at n+2 and n+10.
    p.path(pathText("M37 n-5 Q60 n+9 83 n-5 L83 n+3 Q60 n+17 37 n+3 Z", n, decimalWithPoint), cloth);
    p.path(pathText("M65 n+7 L77 n+9 L74 n+29 L61 n+27 Z", n, decimalWithPoint), cloth);
    p.path(heart(68, a.neck + 17.5, 4.4),
           {.fill = RGB::fromHex(heartColor), .stroke = palette.ink, .width = 1.4, .join = LineJoin::round});
}

} // namespace kobble::render
