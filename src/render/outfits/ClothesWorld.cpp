/*
 * Paints garments built mostly from repeated woven, printed or embroidered patterns and lists them
 * by name for lookup elsewhere. A painter usually lays the pattern across the torso first, then
 * collar, seams, belts and fastenings over it, so the reverse order would bury the details.
 * Patterns come from stepped loops whose running index selects colours or alternates rows, and
 * small motifs are borrowed from Clothes. Neck details move with g.n, while waist and hem details
 * stay at fixed heights.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/Sequence.hpp"

#include <array>

// The world and ceremonial garments, each painted over the base-coloured torso.
namespace kobble::render {
namespace {

void kente(const Garment& g) {
    const std::array<RGB, 3> blocks{Clothes::green, Clothes::red, Clothes::black};
    eachBelow(g.n - 2, 8, 114, [&](double y, int k) {
        // Odd rows are plain stripes and even rows are blocks. With n at 70, y 68 gets blocks and
        // y 76 stripes. The return leaves just this row's callback; without it the blocks would be
        // drawn over the stripes.
        if (k % 2 == 1) {
            g.rect(14, y + 1, 92, 2.2, {.fill = Clothes::green});
            g.rect(14, y + 4.2, 92, 1, {.fill = Clothes::black});
            return;
        }
        // Blocks 2.8 wide on a step of 5.5 leave base colour between them, and j % 3 cycles
        // through the three colours afresh in each row.
        eachBelow(22, 5.5, 98, [&](double x, int j) { g.rect(x, y, 2.8, 5, {.fill = blocks[j % 3]}); });
    });
    for (const double x : {43, 77})
        g.path("M x,n-6 V 116", {.stroke = withAlpha(Clothes::black, 0.45), .width = 1}, {{'x', x}});
    g.path("M 34,n+4 L 86,106", {.stroke = g.inkAt(0.3), .width = 2.2, .cap = roundCap});
}

void dashiki(const Garment& g) {
    g.path("M 34,n-2 L 60,n+24 L 86,n-2 L 80,n-4 L 60,n+16 L 40,n-4 Z",
           {.fill = Clothes::gold, .stroke = g.ink, .width = 1.4, .join = roundJoin});
    // The two runs meet at (60, n+21), inside the gold yoke, which spans n+16 to n+24 on the
    // centre line. The second begins exactly there, so the V has no break at its point.
    Clothes::zigzag(g.painter, {37, g.n - 1}, {60, g.n + 21}, Clothes::red, 3, 1.5);
    Clothes::zigzag(g.painter, {60, g.n + 21}, {83, g.n - 1}, Clothes::red, 3, 1.5);
    g.path("M 60,n+24 V n+34", {.stroke = Clothes::gold, .width = 2});
    g.rect(14, 101, 92, 4, {.fill = Clothes::gold});
    // Centred in the hem band of y 101 to 105: 103 plus or minus 1.6 gives 101.4 to 104.6, so the
    // corners stay on the gold.
    Clothes::zigzag(g.painter, {20, 103}, {100, 103}, Clothes::red, 4, 1.6);
}

void ankara(const Garment& g) {
    const RGB teal = hex("#1B998B");
    const RGB yellow = hex("#FFD166");
    // Rows are offset by 6, half the column step of 12. The closest centres are about 11.7 apart,
    // more than twice the radius of 4.2, so the discs never touch.
    staggered({g.n + 2, 10, 112, 24, 30, 12, 100}, [&](double x, double y) {
        g.circle(x, y, 4.2, {.fill = teal, .stroke = g.inkAt(0.6), .width = 1});
        g.circle(x, y, 1.8, {.fill = yellow});
    });
}

void kimono(const Garment& g) {
    const RGB pink = hex("#F4A6B8");
    staggered({g.n + 4, 9, 112, 26, 31, 10, 98},
              [&](double x, double y) { Clothes::blossom(g.painter, x, y, Clothes::white, pink); });
    g.path("M 53,n-1 L 60,n+9", {.stroke = Clothes::white, .width = 4, .cap = roundCap});
    // The wrap edge runs down to y 98, and the sash painted afterwards from 88 to 97 covers most
    // of its lower end, which makes the sash look tied over it.
    g.path("M 68,n-2 L 42,98", {.stroke = hex("#E8E2D0"), .width = 5, .cap = roundCap});
    g.path("M 68,n-2 L 42,98", {.stroke = g.inkAt(0.5), .width = 0.8});
    g.rect(14, 88, 92, 9, {.fill = Clothes::red, .stroke = g.ink, .width = 1.4});
    g.painter.path("M14 92.5 H106", {.stroke = Clothes::gold, .width = 1.4});
}

void hanbok(const Garment& g) {
    // The skirt covers the lower torso from y 86, so g.base is left as the colour of the short
    // jacket above.
    g.rect(14, 86, 92, 30, {.fill = hex("#E5484D")});
    eachBelow(26, 8, 98, [&](double x, int) { g.path("M x,88 V 112", {.stroke = g.inkAt(0.15), .width = 1}, {{'x', x}}); });
    g.painter.path("M14 86 H106", {.stroke = g.ink, .width = 1.4});
    g.path("M 50,n-1 L 60,n+12 L 70,n-1", {.stroke = hex("#5B3E9B"), .width = 4, .cap = roundCap, .join = roundJoin});
    // Repeats the collar path at 1.6 over 4, leaving a 1.2 coloured border on both sides of the
    // white. Keep the two paths identical.
    g.path("M 50,n-1 L 60,n+12 L 70,n-1", {.stroke = Clothes::white, .width = 1.6, .cap = roundCap, .join = roundJoin});
    g.painter.ellipse(64, g.n + 14, 4, 2.6, {.fill = Clothes::red, .stroke = g.ink, .width = 1});
    g.path("M 64,n+15 Q 62,n+24 58,n+32 M 65,n+15 Q 67,n+25 66,n+33",
           {.stroke = Clothes::red, .width = 2.2, .cap = roundCap});
}

// The mandarin collar of the qipao and the tang jacket.
void mandarinCollar(const Garment& g) {
    g.rect(49, g.n - 2, 22, 5, {.rx = 2, .fill = g.base, .stroke = Clothes::gold, .width = 1.2});
}

void qipao(const Garment& g) {
    const RGB petals = withAlpha(Clothes::gold, 0.85);
    const RGB centre = hex("#FFE9A8");
    staggered({g.n + 6, 10, 112, 26, 32, 12, 98},
              [&](double x, double y) { Clothes::blossom(g.painter, x, y, petals, centre); });
    mandarinCollar(g);
    // The opening curves from the collar to the side. The two knots below have positions worked
    // out to lie on this curve, at x 53 and 45, so they must be moved along with it.
    g.path("M 60,n+3 C 52,n+5 44,n+9 37,n+15", {.stroke = Clothes::gold, .width = 1.8, .cap = roundCap});
    Clothes::knot(g.painter, 53, g.n + 5);
    Clothes::knot(g.painter, 45, g.n + 9);
}

void tangjacket(const Garment& g) {
    staggered({g.n + 6, 11, 112, 28, 34, 13, 98},
              [&](double x, double y) { g.circle(x, y, 3, {.stroke = g.light(0.35), .width = 1}); });
    mandarinCollar(g);
    // The seam goes over the ring pattern and under the knots, which are centred on it at x 60.
    g.path("M 60,n+3 V 116", {.stroke = g.inkAt(0.6), .width = 1.2});
    eachBelow(g.n + 8, 8, 106, [&](double y, int) { Clothes::knot(g.painter, 60, y); });
}

void kurta(const Garment& g) {
    const RGB thread = hex("#B5651D");
    g.rect(57, g.n, 6, 20, {.fill = g.dark(0.08), .stroke = g.inkAt(0.4), .width = 0.8});
    for (const double d : {5, 10, 15})
        g.circle(60, g.n + d, 1.3, {.fill = thread});
    g.path("M 44,n Q 60,n+8 76,n", {.stroke = thread, .width = 1.4, .dash = {2, 2}});
    // The stitching runs 2 units outside the placket, whose edges are x 57 and 63, and ends 2
    // units below it.
    g.path("M 55,n+2 V n+22 M 65,n+2 V n+22", {.stroke = thread, .width = 1.2, .dash = {2, 2}});
}

void barong(const Garment& g) {
    const RGB embroidery = hex("#C9B98F");
    // A translucent white over the torso lightens the base colour without hiding it, giving the
    // cloth a sheer look.
    g.torso(withAlpha(hex("#FFFFFF"), 0.25));
    for (const double x : {46, 74}) {
        eachBelow(g.n + 4, 7, 108, [&](double y, int) {
            // Two relative curves go 6 units right and back again, closing a small leaf shape
            // centred on x. Only the starting point needs the letters x and y.
            g.path("M x-3,y q 3,-3 6,0 q -3,3 -6,0", {.stroke = embroidery, .width = 1}, {{'x', x}, {'y', y}});
        });
    }
    eachBelow(g.n + 4, 8, 104, [&](double y, int) { g.circle(60, y, 1.1, {.fill = embroidery}); });
}

void poncho(const Garment& g) {
    const std::array<RGB, 4> stripes{hex("#F6C445"), hex("#2E8B57"), Clothes::white, hex("#1F4E8C")};
    eachBelow(g.n + 3, 9, 100, [&](double y, int k) {
        g.rect(14, y, 92, 2.4, {.fill = stripes[k % 4]});
        // Every second stripe has a zigzag below it. It spans y+3.6 to y+6.4, which fits between
        // this stripe's end at y+2.4 and the next one at y+9.
        if (k % 2 == 0) Clothes::zigzag(g.painter, {18, y + 5}, {102, y + 5}, Clothes::black, 3.5, 1.4);
    });
    const std::array<RGB, 3> fringe{hex("#F6C445"), Clothes::white, hex("#2E8B57")};
    eachBelow(32, 3, 90, [&](double x, int) {
        // Turns the position into a colour index: x 32 gives 10 % 3 = 1, 35 gives 2 and 38 gives
        // 0. Since x advances by exactly 3, neighbouring strands differ; another step would upset
        // the cycle.
        const RGB colour = fringe[static_cast<int>(x / 3) % 3];
        g.path("M x,101 V 107", {.stroke = colour, .width = 1.2, .cap = roundCap}, {{'x', x}});
    });
}

void huipil(const Garment& g) {
    const std::array<RGB, 4> palette{hex("#E5487A"), hex("#3D7BE5"), hex("#F6C445"), hex("#2E8B57")};
    g.rect(40, g.n - 2, 40, 18, {.fill = withAlpha(hex("#2B2F3A"), 0.08)});
    eachBelow(43, 6, 80, [&](double x, int k) {
        Clothes::blossom(g.painter, x, g.n + 12, palette[k % 4], Clothes::white);
    });
    g.path("M 40,n+16 H 80", {.stroke = hex("#E5487A"), .width = 1.2});
    eachBelow(26, 7, 98, [&](double x, int k) {
        // The + 1 starts the hem row one colour later than the yoke row, so the two do not begin
        // alike.
        Clothes::blossom(g.painter, x, 100, palette[(k + 1) % 4], Clothes::white);
    });
}

void kilt(const Garment& g) {
    // Height 94 - n from a top of n - 6 puts the lower edge at y 88 for any neckline, which is
    // where the kilt begins.
    g.rect(14, g.n - 6, 92, 94 - g.n, {.fill = hex("#F4F4F4")});
    g.path("M 54,n L 60,n+6 L 66,n", {.stroke = g.inkAt(0.5), .width = 1.2});
    g.circle(60, g.n + 9, 1.1, {.fill = g.inkAt(0.6)});
    g.circle(60, g.n + 15, 1.1, {.fill = g.inkAt(0.6)});
    // The clip confines the checks to y 88 and below, so the shirt above stays plain whatever the
    // bars' sizes.
    g.painter.withClip({"M10 88 H110 V120 H10 Z"}, {}, [&] {
        const RGB tartan = hex("#2E7D32");
        eachBelow(18, 12, 104, [&](double x, int) { g.rect(x, 88, 5, 30, {.fill = withAlpha(tartan, 0.55)}); });
        // Both sets of bars are translucent, so crossings look darker: 0.55 and 0.45 together
        // cover about 0.75.
        eachBelow(90, 10, 116, [&](double y, int) { g.rect(14, y, 92, 4, {.fill = withAlpha(tartan, 0.45)}); });
        eachBelow(21.5, 12, 104,
                  [&](double x, int) { g.path("M x,88 V 118", {.stroke = Clothes::red, .width = 0.8}, {{'x', x}}); });
    });
    // The belt spans y 87 to 89.2 and hides the join between shirt and kilt at 88, so it has to
    // follow both.
    g.rect(14, 87, 92, 2.2, {.fill = Clothes::black});
    g.rect(55, 92, 10, 9, {.rx = 3, .fill = hex("#8B5A2B"), .stroke = g.ink, .width = 1});
    g.painter.path("M58 101 V104 M62 101 V104", {.stroke = Clothes::white, .width = 1.2, .cap = roundCap});
}

void officeruniform(const Garment& g) {
    g.path("M 49,n-1 L 60,n+14 L 71,n-1 Z", {.fill = hex("#CFE3FF")});
    g.path("M 60,n+1 L 58,n+5 L 60,n+17 L 62,n+5 Z",
           {.fill = Clothes::black, .stroke = g.ink, .width = 0.8, .join = roundJoin});
    g.path("M 49,n-1 L 55,n+8 L 51,n+9 M 71,n-1 L 65,n+8 L 69,n+9",
           {.stroke = g.light(0.35), .width = 1.6, .join = roundJoin});
    for (const double x : {36, 70}) {
        g.rect(x, g.n + 15, 14, 12, {.rx = 1.5, .fill = g.dark(0.14), .stroke = g.dark(0.4), .width = 0.9});
        // The flap line lies 4 units below the pocket's top, and the button at x + 7 is centred on
        // its width of 14.
        g.path("M x,n+19 h 14", {.stroke = g.dark(0.4), .width = 0.9}, {{'x', x}});
        g.circle(x + 7, g.n + 22.5, 1.3, {.fill = Clothes::gold});
    }
    g.rect(14, 99, 92, 6, {.fill = Clothes::black});
    // The buckle is 8 tall on a belt of 6 and so stands out by 1 unit above and below.
    g.rect(54, 98, 12, 8, {.rx = 1.5, .fill = Clothes::gold, .stroke = g.ink, .width = 0.9});
}

void judgerobe(const Garment& g) {
    // Height 130 - n from a top of n - 6 ends at y 124 for any neckline, beyond the hem of the
    // bodies.
    g.rect(14, g.n - 6, 92, 130 - g.n, {.fill = g.base});
    g.path("M 60,n+14 V 120", {.stroke = g.light(0.28), .width = 1.4});
    g.path("M 26,n+2 L 32,118 M 94,n+2 L 88,118", {.stroke = g.light(0.18), .width = 1.2, .cap = roundCap});
    // The white bands cover the top of the centre seam, which starts at n+14; the gold clasp then
    // sits on the seam at n+21.
    g.path("M 49,n-1 L 54,n+15 L 60,n+8 L 66,n+15 L 71,n-1 Z",
           {.fill = Clothes::white, .stroke = g.ink, .width = 1.1, .join = roundJoin});
    g.path("M 55,n+7 H 58 M 62,n+7 H 65 M 56,n+11 H 58.5 M 61.5,n+11 H 64",
           {.stroke = g.inkAt(0.35), .width = 0.8, .cap = roundCap});
    g.circle(60, g.n + 21, 2.2, {.fill = Clothes::gold, .stroke = g.ink, .width = 0.8});
    g.rect(14, 103, 92, 3.2, {.fill = Clothes::gold});
}

// A new garment needs an entry here and a matching array size; a size larger than the list would
// leave empty entries at the end.
constexpr std::array<NamedGarment, 14> kWorldGarments{{
    {"kente", kente},
    {"dashiki", dashiki},
    {"ankara", ankara},
    {"kimono", kimono},
    {"hanbok", hanbok},
    {"qipao", qipao},
    {"tangjacket", tangjacket},
    {"kurta", kurta},
    {"barong", barong},
    {"poncho", poncho},
    {"huipil", huipil},
    {"kilt", kilt},
    {"officeruniform", officeruniform},
    {"judgerobe", judgerobe},
}};

} // namespace

std::span<const NamedGarment> worldGarments() {
    // The view points at static data, so it can be kept without copying.
    return kWorldGarments;
}

} // namespace kobble::render
