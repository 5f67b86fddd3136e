/*
 * Draws eight garments over a torso already filled with the base colour, and lists them by id for
 * Clothes::garment to find. Most positions are offsets from the neck line or the waist, so one
 * drawing adapts to bodies of different heights. Letters such as n, W and x in the path strings
 * stand for numbers put in when the path is built. Later shapes cover earlier ones, so the order
 * of calls in each function decides what shows. Skirts are drawn as wide as x 14 to 106 and rely
 * on the caller's clip to trim them to the body.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/Sequence.hpp"

#include <array>

// Dresses and skirted garments. Skirts hang from the waist line W, so they sit on the lower body
// of every kind.
namespace kobble::render {
namespace {

const RGB pinkHeart = RGB::fromHex("#FF6B8B");

// A white rounded collar lying on the chest.
void roundCollar(const Garment& g) {
    // The outer curve reaches n + 7 at the middle and the inner one n + 3, halfway to their
    // control points, so the collar is 4 deep there and tapers to nothing at both ends.
    g.path("M 41,n-1 Q 60,n+15 79,n-1 Q 60,n+7 41,n-1 Z",
           {.fill = Clothes::white, .stroke = g.inkAt(0.6), .width = 1, .join = roundJoin});
}

void polkadress(const Garment& g) {
    const RGB pink = hex("#E0457B");
    staggered({g.n + 8, 9, 110, 36, 41, 10, 86, true},
              [&](double x, double y) { g.circle(x, y, 2.6, {.fill = Clothes::white}); });
    g.path("M 50,n+3 L 60,n+8 L 50,n+13 Z M 70,n+3 L 60,n+8 L 70,n+13 Z",
           {.fill = pink, .stroke = g.ink, .width = 1.2, .join = roundJoin});
    // The hem has a fixed y, so unlike the bow it doesn't move with the neck line.
    g.painter.path("M14 107 H106", {.stroke = pink, .width = 3});
}

void heartsweater(const Garment& g) {
    g.path("M 38,n+1 Q 60,n+10 82,n+1", {.stroke = g.dark(0.2), .width = 5, .cap = roundCap});
    staggered({g.n + 14, 12, 108, 36, 42, 12, 84, true},
              [&](double x, double y) { Clothes::heart(g.painter, x, y, 0.8, pinkHeart, g.ink); });
}

void tutu(const Garment& g) {
    const double w = g.waist();
    g.path("M 42,n-1 Q 51,n+9 60,n+3 Q 69,n+9 78,n-1", {.stroke = g.light(0.5), .width = 3, .cap = roundCap});
    // Goes from the lowest, lightest tier at w + 15 up to w + 5, so each tier's scallops lie over
    // the one below. Counting upward would bury them.
    for (const auto& [k, t] : {std::pair{2, 0.5}, {1, 0.3}, {0, 0.1}}) {
        const double y = w + 5 + 5 * k;
        g.rect(14, y - 6, 92, 6, {.fill = g.light(t)});
        eachBelow(14, 11.5, 106, [&](double x, int) {
            // Each arc is a half circle of radius 5.75 hanging below Y, and eight of them fill the
            // 92 units of width exactly.
            g.path("M x,Y A 5.75,5.75 0 0 0 x+11.5,Y",
                   {.fill = g.light(t), .stroke = g.inkAt(0.5), .width = 1, .join = roundJoin}, {{'x', x}, {'Y', y}});
        });
    }
    for (const auto& [x, d] : {std::pair{30.0, 8.0}, {50.0, 14.0}, {72.0, 9.0}, {90.0, 15.0}})
        g.circle(x, w + d, 1, {.fill = Clothes::white});
    // Covers w - 3 to w + 1.5 and so hides the top edge of the upper tier at w - 1.
    g.rect(14, w - 3, 92, 4.5, {.fill = g.dark(0.2)});
    Clothes::tinyBow(g.painter, 60, w - 1, 0.9, g.dark(0.2).mixed(255, 0.2), g.ink);
}

void berrydress(const Garment& g) {
    staggered({g.n + 12, 12, 104, 34, 43, 18, 90, true},
              [&](double x, double y) { Clothes::strawberry(g.painter, x, y, g.ink); });
    g.rect(14, 105, 92, 4, {.fill = hex("#3E9B4F")});
    roundCollar(g);
}

void pinafore(const Garment& g) {
    // Kept as one string because the fill, the clip and the final stroke must follow the same
    // shape.
    const std::string outline = pathText("M 42,n+3 L 78,n+3 L 79,n+14 L 106,n+14 V 120 H 14 V n+14 L 41,n+14 Z", {{'n', g.n}});
    // Repaints the torso white as the blouse; the base colour then appears only in the checks and
    // straps.
    g.torso(Clothes::white);
    g.painter.path(outline, {.fill = g.light(0.6)});
    g.painter.withClip({outline}, {}, [&] {
        // Partly transparent so that crossings come out stronger: two layers at 0.55 cover about
        // 0.8, which makes the gingham squares. Stripes 3 wide at a step of 6 leave equal gaps.
        const RGB check = withAlpha(g.base, 0.55);
        eachBelow(g.n, 6, 118, [&](double y, int) { g.rect(14, y, 92, 3, {.fill = check}); });
        eachBelow(14, 6, 106, [&](double x, int) { g.rect(x, g.n, 3, 90, {.fill = check}); });
    });
    // Stroked outside the clip, which would cut off the line's outer half, and after the checks,
    // which would tint it.
    g.painter.path(outline, {.stroke = g.inkAt(0.5), .width = 1, .join = roundJoin});
    g.path("M 44,n+4 L 40,n-3 M 76,n+4 L 80,n-3", {.stroke = g.base, .width = 4, .cap = roundCap});
    g.path("M 45,n-1 Q 48,n+9 58,n+5 M 75,n-1 Q 72,n+9 62,n+5",
           {.fill = Clothes::white, .stroke = g.ink, .width = 1, .join = roundJoin});
    for (const double x : {47, 73})
        g.circle(x, g.n + 9, 1.5, {.fill = Clothes::white, .stroke = g.ink, .width = 0.7});
    Clothes::heart(g.painter, 60, g.n + 26, 0.7, pinkHeart, g.ink);
}

void bowblouse(const Garment& g) {
    const RGB bow = hex("#F06292");
    for (const double x : {38.0, 42.5, 77.5, 82.0})
        g.path("M x,n+12 V 110", {.stroke = g.dark(0.14), .width = 1}, {{'x', x}});
    g.path("M 60,n+22 V 112", {.stroke = g.inkAt(0.28), .width = 1});
    // Starts at n + 28 to clear the ribbon tails, which end at n + 24.
    eachBelow(g.n + 28, 8, 106,
              [&](double y, int) { g.circle(60, y, 1.2, {.fill = Clothes::white, .stroke = g.inkAt(0.5), .width = 0.6}); });
    // Tails first, then the loops, then the round knot, which hides the point where they all meet.
    g.path("M 59,n+5 L 52,n+21 L 57,n+18 L 59,n+24 L 62,n+7 Z M 61,n+5 L 68,n+21 L 63,n+18 L 61,n+24 L 58,n+7 Z",
           {.fill = bow.mixed(0, 0.08), .stroke = g.ink, .width = 1.2, .join = roundJoin});
    g.path("M 60,n+5 C 49,n-2 41,n+4 44,n+10 C 47,n+14 55,n+10 60,n+5 Z "
           "M 60,n+5 C 71,n-2 79,n+4 76,n+10 C 73,n+14 65,n+10 60,n+5 Z",
           {.fill = bow, .stroke = g.ink, .width = 1.3, .join = roundJoin});
    g.circle(60, g.n + 5, 2.4, {.fill = bow.mixed(0, 0.12), .stroke = g.ink, .width = 1.2});
}

void ruffledress(const Garment& g) {
    const double w = g.waist();
    // The lower tier comes first so that the upper one, whose scallops dip to w + 10.5, hides its
    // top edge at w + 5.
    for (const auto& [top, bottom, t] : {std::tuple{w + 5, w + 14, 0.28}, {w - 1, w + 7, 0.0}}) {
        std::string d = pathText("M 14,T H 106 V S", {{'T', top}, {'S', bottom}});
        // The path has just gone down the right side, so the scallops run from x 106 leftward;
        // eight steps of 11.5 end at 14, where Z closes the left side.
        for (int k = 0; k < 8; ++k) {
            const double x = 106 - 11.5 * k;
            d += ' ' + pathText("Q x-5.75,S+7 x-11.5,S", {{'x', x}, {'S', bottom}});
        }
        d += " Z";
        g.painter.path(d, {.fill = g.light(t), .stroke = g.inkAt(0.45), .width = 1, .join = roundJoin});
    }
    g.rect(14, w - 3, 92, 4, {.fill = g.dark(0.18)});
    Clothes::tinyBow(g.painter, 76, w - 1, 0.9, g.light(0.25), g.ink);
    roundCollar(g);
}

void pleatedskirt(const Garment& g) {
    const double w = g.waist();
    // Covers the base colour from above the neck down to the waist, so that colour is left for the
    // skirt.
    g.rect(14, g.n - 6, 92, w - g.n + 6, {.fill = Clothes::white});
    g.painter.withClip({"M10 " + decimal(w) + " H110 V120 H10 Z"}, {}, [&] {
        g.rect(14, w, 92, 40, {.fill = g.base});
        eachBelow(14, 8, 106, [&](double x, int) { g.rect(x, w, 4, 40, {.fill = g.dark(0.14)}); });
        eachBelow(w + 5, 9, 118, [&](double y, int) { g.rect(14, y, 92, 1.6, {.fill = withAlpha(Clothes::white, 0.75)}); });
        eachBelow(18, 16, 106, [&](double x, int) { g.rect(x, w, 1.4, 40, {.fill = withAlpha(Clothes::white, 0.6)}); });
        // Shares the start and step of the dark pleats, so each fold line falls on a pleat's left
        // edge; change both together. It comes last to stay visible over the plaid.
        eachBelow(14, 8, 106, [&](double x, int) { g.path("M x,W V 120", {.stroke = g.inkAt(0.22), .width = 0.8}, {{'x', x}}); });
    });
    // Drawn outside the clip because it begins at w - 1, above the clip's top edge.
    g.rect(14, w - 1, 92, 3, {.fill = g.dark(0.3)});
    g.path("M 50,n-1 Q 52,n+7 58,n+5 M 70,n-1 Q 68,n+7 62,n+5",
           {.fill = Clothes::white, .stroke = g.ink, .width = 1, .join = roundJoin});
    for (const double d : {14, 21})
        g.circle(60, g.n + d, 1.1, {.fill = Clothes::white, .stroke = g.inkAt(0.5), .width = 0.6});
    Clothes::tinyBow(g.painter, 60, g.n + 5, 0.8, hex("#E5487A"), g.ink);
}

// Ids must be unique and must not begin with "kit", which is handled before this table is
// searched. The size must match the list: too few entries would leave blank ones at the end.
constexpr std::array<NamedGarment, 8> kDresses{{
    {"polkadress", polkadress},
    {"heartsweater", heartsweater},
    {"tutu", tutu},
    {"berrydress", berrydress},
    {"pinafore", pinafore},
    {"bowblouse", bowblouse},
    {"ruffledress", ruffledress},
    {"pleatedskirt", pleatedskirt},
}};

} // namespace

// The span only views the static table, so it stays valid for the whole run and callers own
// nothing.
std::span<const NamedGarment> dressGarments() {
    return kDresses;
}

} // namespace kobble::render
