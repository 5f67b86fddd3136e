/*
 * Each function here paints one garment, or a family told apart by id or flag, as a stack of
 * shapes over the torso. Where a shirt shows beneath, the torso is first refilled with the shirt's
 * colour and the garment's base is painted back over part of it. Collars, front lines, pockets and
 * buttons come from shared helpers, with offsets counted down from the neck line. Belts, hem bands
 * and the lower ends of front lines use fixed heights, so the space between them and the neck
 * varies with n.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/outfits/Sequence.hpp"
#include "render/rig/RigPalette.hpp"

// The work garments: scrubs, coats, vests, overalls, aprons and the plaid shirt.
namespace kobble::render {
namespace {

// Two mirrored triangles meeting at (60, n+d).
void collarPoints(const Garment& g, double outer, double inner, double d, const PathStyle& style) {
    // The right half is the left one subtracted from 120, since the middle is x 60: outer 47 and
    // inner 56.75 give 73 and 63.25. Garment::path takes at most six extra variables and drops the
    // rest; this uses five.
    g.path("M o,n-1 L 60,k L i,n-1 Z M O,n-1 L 60,k L I,n-1 Z", style,
           {{'o', outer}, {'i', inner}, {'O', 120 - outer}, {'I', 120 - inner}, {'k', g.n + d}});
}

// Buttons and the front line share these shapes with the uniforms.
void frontLine(const Garment& g, double from, RGB colour, double width) {
    // The start is counted from the neck but the end is fixed: n 70 and from 16 give a line from y
    // 86 to 120, and a lower neck line shortens it.
    g.painter.path("M60 " + decimal(g.n + from) + " V120", {.stroke = colour, .width = width});
}

} // namespace

void JobClothes::scrubs(bool paw, RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    g.path("M 47,n-1 L 60,n+15 L 73,n-1 Z", {.fill = white});
    // Its tip lies one below that of the white V, and the wide stroke covers the V's slanted
    // edges.
    g.path("M 46,n-1 L 60,n+16 L 74,n-1", {.stroke = g.dark(0.28), .width = 3, .cap = roundCap, .join = roundJoin});
    pocket(p, 67, n + 17, 13, 12, base, false);
    if (paw) {
        p.ellipse(46, n + 26, 4.2, 3.4, {.fill = white});
        for (const auto& [x, d] : {std::pair{41.5, 21.0}, {45.0, 19.0}, {49.0, 19.0}, {52.5, 21.0}})
            p.circle(x, n + d, 1.5, {.fill = white});
        // Repeats the pad's ellipse for a thin rim; the four toes get none.
        p.ellipse(46, n + 26, 4.2, 3.4, {.stroke = g.inkAt(0.55), .width = 0.3});
    } else {
        // The cross is centred on the pocket: 67 + 13 / 2 is 73.5.
        g.path("M 70,n+21 h 7 M 73.5,n+18.5 v 5", {.stroke = white, .width = 1.4, .cap = roundCap});
    }
    frontLine(g, 16, withAlpha(g.dark(0.28), 0.5), 1);
}

void JobClothes::doctorCoat(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    g.path("M 49,n-1 L 60,n+26 L 71,n-1 Z", {.fill = hex("#9CC9E8")});
    // The lapels overlap the sides of the shirt's V and close at n+30, below its tip at n+26. The
    // front line takes over from there.
    g.path("M 47,n-2 L 58,n+24 L 60,n+30 L 50,n+8 Z M 73,n-2 L 62,n+24 L 60,n+30 L 70,n+8 Z",
           {.fill = base, .stroke = g.inkAt(0.5), .width = 1.1, .join = roundJoin});
    frontLine(g, 30, g.inkAt(0.35), 1.2);
    button(p, 62.5, n + 36, hex("#C0C4CC"), 1.5);
    button(p, 62.5, n + 44, hex("#C0C4CC"), 1.5);
    pocket(p, 69, n + 20, 13, 11, base, false);
    // Begins at n+21, just under the pocket's top edge, and rises to n+15, so it looks tucked in.
    // It must follow the pocket, which would cover its lower end.
    g.path("M 72,n+21 V n+15", {.stroke = hex("#3D7BE5"), .width = 2, .cap = roundCap});
    p.rect(35, n + 20, 10, 6, {.rx = 1, .fill = white, .stroke = g.inkAt(0.5), .width = 0.8});
    g.path("M 37,n+22.5 h 6", {.stroke = hex("#3FB8AF"), .width = 1});
}

void JobClothes::fireCoat(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    const RGB shade = g.dark(0.3);
    // Reaches n+80, beyond the torso rectangle's lower edge at n+64, and relies on the caller's
    // clip to the body.
    p.rect(14, n + 40, 92, 40, {.fill = shade.mixed(0, 0.15)});
    p.rect(42, n - 4, 36, 8, {.rx = 3, .fill = shade, .stroke = g.inkAt(0.5), .width = 1});
    // Each band is 5.5 high with a silver strip near its middle, leaving 2 of the bright colour
    // above and 1.9 below.
    for (const double d : {16, 28}) {
        p.rect(14, n + d, 92, 5.5, {.fill = hex("#D8F25B")});
        p.rect(14, n + d + 2, 92, 1.6, {.fill = silver});
    }
    frontLine(g, 4, g.inkAt(0.55), 1.4);
    // The offsets keep the clasps off the bands. Bands fill n+16 to n+21.5 and n+28 to n+33.5;
    // clasps fill n+11 to n+14.4, n+22 to n+25.4 and n+34 to n+37.4.
    for (const double d : {11, 22, 34})
        p.rect(56, n + d, 8, 3.4, {.rx = 1.2, .fill = shade.mixed(0, 0.2), .stroke = g.ink, .width = 0.7});
    // The pockets begin 2 above the dark lower part and are painted after it, so their base colour
    // lies across the boundary.
    pocket(p, 34, n + 38, 16, 11, base, true);
    pocket(p, 70, n + 38, 16, 11, base, true);
}

void JobClothes::hiVis(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    // Colours what the vest leaves uncovered, and has to come first because it fills the whole
    // torso.
    g.torso(hex("#6B7280"));
    g.path("M 44,n-1 L 60,n+14 L 76,n-1 L 84,n-1 L 84,120 L 36,120 L 36,n-1 Z", {.fill = base});
    g.path("M 44,n-1 L 60,n+14 L 76,n-1", {.stroke = g.inkAt(0.45), .width = 1.2, .join = roundJoin});
    const RectStyle strip{.fill = silver, .stroke = g.dark(0.25), .width = 0.7};
    p.rect(42, n, 6, 90, strip);
    p.rect(72, n, 6, 90, strip);
    // Crosses over the two upright strips and spans x 36 to 84, the full width of the vest.
    p.rect(36, 95, 48, 6, strip);
    frontLine(g, 14, g.inkAt(0.4), 1.2);
    // Fits between the left strip, which ends at 48, and the front line at 60.
    pocket(p, 49, n + 22, 10, 9, base, false);
}

void JobClothes::coveralls(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    collarPoints(g, 47, 56.75, 8, {.fill = g.dark(0.1), .stroke = g.inkAt(0.55), .width = 1, .join = roundJoin});
    // Starts one unit above the collar's tip at n+8, so no gap shows between them.
    frontLine(g, 7, g.inkAt(0.5), 1.3);
    p.rect(58.6, n + 9, 2.8, 5, {.rx = 1, .fill = steel, .stroke = g.ink, .width = 0.6});
    pocket(p, 38, n + 17, 12, 11, base, true);
    pocket(p, 70, n + 17, 12, 11, base, true);
    p.rect(14, 96, 92, 4, {.fill = g.dark(0.25)});
    // Stands one unit above and below the belt, which fills y 96 to 100, and is painted after it.
    p.rect(55, 95, 10, 6, {.rx = 1, .fill = steel, .stroke = g.ink, .width = 0.8});
    p.rect(70, n + 31, 11, 5, {.rx = 1, .fill = white, .stroke = g.inkAt(0.5), .width = 0.7});
}

void JobClothes::splatterOveralls(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    // The shirt fills the torso, then the base colour returns only between x 43 and 77, from n+6
    // down.
    g.torso(hex("#3D7BE5"));
    g.path("M 43,n+6 H 77 V 120 H 43 Z", {.fill = base});
    g.path("M 43,n+8 L 47,n-2 M 77,n+8 L 73,n-2", {.stroke = g.dark(0.15), .width = 4, .cap = roundCap});
    p.rect(48, n + 12, 24, 15, {.rx = 2, .stroke = g.inkAt(0.4), .width = 1});
    g.path("M 43,n+8 L 77,n+8", {.stroke = g.inkAt(0.3), .width = 1});
    struct Dot { double x, dy, r; const char* colour; };
    // The table is fixed, so the spots are the same on each drawing. The first entry names Dot so
    // that the list can deduce its type. A spot has to stay between x 43 and 77 to lie on the base
    // cloth; the outermost reach 45 and 73.5.
    for (const Dot d : {Dot{50, 18, 2.6, "#E5484D"}, {66, 24, 2.0, "#F2C12E"}, {56, 36, 3.0, "#3D7BE5"},
                        {47, 46, 2.0, "#1F9D55"}, {68, 44, 2.6, "#E5484D"}, {58, 52, 1.6, "#F2C12E"},
                        {72, 34, 1.5, "#3D7BE5"}, {50, 56, 2.4, "#F2C12E"}})
        p.circle(d.x, n + d.dy, d.r, {.fill = hex(d.colour)});
    button(p, 45, n + 8, gold, 1.5);
    button(p, 75, n + 8, gold, 1.5);
}

void JobClothes::apron(std::string_view id, RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    // The fallback here is the baker's shirt, while the fallback of the branches below is the
    // welder's trim, so a new apron id needs a case in both places.
    const char* shirt = id == "welderapron"      ? "#5A6270"
                        : id == "baristaapron"   ? "#FAF7F0"
                        : id == "carpenterapron" ? "#CFE2FF"
                                                 : "#E9EEF5";
    g.torso(hex(shirt));
    // Flares from 30 wide at n+3 to 52 wide at the fixed y 122, so the slope of the sides changes
    // with the neck line.
    g.path("M 45,n+3 H 75 L 86,122 H 34 Z", {.fill = base, .stroke = g.dark(0.3), .width = 1.2, .join = roundJoin});
    g.path("M 49,n-1 L 45,n+3 M 71,n-1 L 75,n+3", {.stroke = g.dark(0.3), .width = 2.2, .cap = roundCap});
    if (id == "bakerapron") {
        for (const auto& [x, d] : {std::pair{52.0, 14.0}, {66.0, 20.0}, {58.0, 30.0}, {50.0, 38.0}, {68.0, 40.0}, {60.0, 48.0}})
            p.circle(x, n + d, 1.3, {.fill = pureWhite(0.9)});
        pocket(p, 52, n + 24, 16, 10, base, false);
    } else if (id == "baristaapron") {
        pocket(p, 50, n + 26, 20, 13, base, false);
        p.circle(60, n + 12, 4.2, {.fill = hex("#C99A5B"), .stroke = g.inkAt(0.5), .width = 0.8});
        g.path("M 58,n+12 q 2,-3 4,0", {.stroke = pureWhite(1), .width = 0.9, .cap = roundCap});
    } else if (id == "carpenterapron") {
        // The pockets end at 59 and begin again at 61, leaving a gap of 2 around the middle.
        pocket(p, 48, n + 24, 11, 14, base, false);
        pocket(p, 61, n + 24, 11, 14, base, false);
        // Both strokes begin on the pockets' top edge and rise by 6 and 8, so they look as if they
        // stick out of them.
        g.path("M 52,n+24 V n+18 M 66,n+24 V n+16", {.stroke = hex("#F2C12E"), .width = 1.8, .cap = roundCap});
        g.path("M 47,n+20 h 26", {.stroke = g.inkAt(0.3), .width = 0.8});
    } else {
        for (const auto& [x, d] : {std::pair{50.0, 8.0}, {70.0, 8.0}, {46.0, 52.0}, {74.0, 52.0}, {60.0, 28.0}})
            p.circle(x, n + d, 1.4, {.fill = steel, .stroke = g.ink, .width = 0.5});
        g.path("M 44,n+40 H 76", {.stroke = g.dark(0.3), .width = 1});
    }
}

void JobClothes::plaidShirt(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    const RGB band = withAlpha(g.dark(0.4), 0.65);
    // The bands are translucent so that crossings come out darker: two layers at alpha 0.65 let
    // through 0.35 x 0.35, about 12 percent of the base, against 35 percent under one.
    eachBelow(n + 2, 9, 118, [&](double y, int) { p.rect(14, y, 92, 3.4, {.fill = band}); });
    eachBelow(16, 10, 106, [&](double x, int) { p.rect(x, n - 6, 3.4, 70, {.fill = band}); });
    // The step is twice that of the dark bands, and the start at n+6 clears the first of them,
    // which ends at n+5.4. Each light line thus falls in the gap below every second band.
    eachBelow(n + 6, 18, 118, [&](double y, int) { p.rect(14, y, 92, 1.2, {.fill = pureWhite(0.45)}); });
    // Painted after the pattern, which would otherwise run over the collar.
    collarPoints(g, 47, 56.75, 9, {.fill = g.dark(0.15), .stroke = g.inkAt(0.55), .width = 1, .join = roundJoin});
    frontLine(g, 8, g.inkAt(0.45), 1.2);
    for (const double d : {14, 25, 36})
        button(p, 62.5, n + d, pureWhite(1), 1.5);
}

void JobClothes::oilskin(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    p.rect(40, n - 4, 40, 8, {.rx = 3, .fill = g.dark(0.22), .stroke = g.inkAt(0.6), .width = 1.2});
    frontLine(g, 4, g.inkAt(0.5), 1.3);
    for (const double d : {11, 22, 33}) {
        p.rect(54, n + d, 12, 3.2, {.rx = 1.4, .fill = hex("#C99A5B"), .stroke = g.ink, .width = 0.7});
        // Half the toggle's height of 3.2 is 1.6, so the cord passes through its middle. It runs
        // from x 53 to 67, one unit past each end.
        g.path("M 53,y h 14", {.stroke = g.inkAt(0.4), .width = 0.6}, {{'y', n + d + 1.6}});
    }
    pocket(p, 33, n + 30, 16, 12, base, true);
    pocket(p, 71, n + 30, 16, 12, base, true);
    p.rect(14, 101, 92, 6, {.fill = g.dark(0.22)});
}

void JobClothes::vest(std::string_view id, RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    // White first, then the collar, then the vest in the base colour: the vest's V starts at x 50
    // and so covers the collar's outer corners, which begin at 48.
    g.torso(white);
    collarPoints(g, 48, 57, 8, {.fill = white, .stroke = g.inkAt(0.55), .width = 1, .join = roundJoin});
    g.path("M 35,n-1 L 50,n-1 L 60,n+28 L 70,n-1 L 85,n-1 V 122 H 35 Z",
           {.fill = base, .stroke = g.inkAt(0.45), .width = 1.1, .join = roundJoin});
    // Goes over the V's edge a second time, which makes it darker than the rest of the vest's
    // outline.
    g.path("M 50,n-1 L 60,n+28 L 70,n-1", {.stroke = g.inkAt(0.3), .width = 1});
    if (id == "tuxvest") {
        Clothes::tinyBow(p, 60, n + 3, 0.8, black, g.ink);
        // Both buttons sit below the tip of the V at n+28.
        button(p, 60, n + 34, gold, 1.5);
        button(p, 60, n + 42, gold, 1.5);
    } else if (id == "shopvest") {
        p.circle(72, n + 22, 4.5, {.fill = white, .stroke = g.inkAt(0.5), .width = 0.8});
        // Uses the base colour, so the dash reads as a slot cut through the white disc to the
        // vest.
        g.path("M 69.5,n+22 h 5", {.stroke = base, .width = 1.4, .cap = roundCap});
        button(p, 60, n + 34, white, 1.5);
        button(p, 60, n + 42, white, 1.5);
    } else {
        g.path("M 44,n+24 Q 52,n+32 60,n+30", {.stroke = gold, .width = 1.2, .cap = roundCap});
        p.circle(44, n + 24, 1.8, {.fill = gold, .stroke = g.ink, .width = 0.5});
        for (const double d : {32, 40, 48})
            button(p, 60, n + d, gold, 1.5);
        pocket(p, 66, n + 38, 12, 8, base, false);
    }
}

} // namespace kobble::render
