/*
 * Paints the eight uniforms behind one entry point, which compares the id and passes a Garment to
 * the matching function. Those functions combine shared parts (collar, placket, shirt front,
 * shoulder boards) with details of their own. They depend on painting order: cloth comes first,
 * then the ties, badges and buttons that lie on it. The darkened trim colour is worked out once in
 * the entry point and handed to the functions that use it.
 */
#include "render/outfits/Garment.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/outfits/Sequence.hpp"
#include "render/rig/RigPalette.hpp"

// The uniform shirts and coats of pilots, cabin crew, captains, conductors, drivers, postal
// workers, rangers and referees.
namespace kobble::render {
namespace {

// The parameter k is a depth below n, while the k in the template is the resulting y: depth 8 with
// n 70 puts the tip at 78.
void pointedCollar(const Garment& g, double k, RGB fill) {
    g.path("M 48,n-1 L 60,k L 57,n-1 Z M 72,n-1 L 60,k L 63,n-1 Z",
           {.fill = fill, .stroke = g.inkAt(0.55), .width = 1, .join = roundJoin}, {{'k', g.n + k}});
}

// Starts at n+8 because each caller pairs it with a collar of depth 8, so the line begins at the
// collar's tip.
void placket(const Garment& g, RGB colour, double width) {
    g.path("M 60,n+8 L 60,120", {.stroke = colour, .width = width});
}

// The same board at x 31 and at x 79.
template <class Board>
void shoulderBoards(Board&& board) {
    // The callback receives the left edge of a board, so details offset from x are repeated on the
    // second board, not mirrored.
    board(31.0);
    board(79.0);
}

void plainBoards(const Garment& g, RGB fill) {
    shoulderBoards([&](double x) { g.rect(x, g.n + 1, 12, 5, {.rx = 1, .fill = fill, .stroke = g.inkAt(0.5), .width = 0.7}); });
}

// Must come before the collar and lapel lines, which are painted on top of it.
void shirtFront(const Garment& g, double depth) {
    g.path("M 49,n-1 L 60,k L 71,n-1 Z", {.fill = JobClothes::white}, {{'k', g.n + depth}});
}

void pilot(const Garment& g) {
    shirtFront(g, 14);
    pointedCollar(g, 9, JobClothes::white);
    // Covers the collar's tip at n+9, so it has to follow the collar.
    g.path("M 60,n+1 L 58,n+5 L 60,n+22 L 62,n+5 Z", {.fill = JobClothes::black, .stroke = g.ink, .width = 0.8, .join = roundJoin});
    shoulderBoards([&](double x) {
        g.rect(x, g.n + 1.5, 12, 6, {.rx = 1, .fill = JobClothes::navy, .stroke = g.ink, .width = 0.7});
        // Both bars start at the board's top edge. On the left board, x 31 to 43, they begin at 34
        // and 37.5.
        g.rect(x + 3, g.n + 1.5, 1.8, 5, {.fill = JobClothes::gold});
        g.rect(x + 6.5, g.n + 1.5, 1.8, 5, {.fill = JobClothes::gold});
    });
    g.path("M 69,n+17 Q 74,n+13 79,n+17 M 71,n+19 Q 74,n+17 77,n+19", {.stroke = JobClothes::gold, .width = 1.6, .cap = roundCap});
    g.circle(74, g.n + 20.5, 1.2, {.fill = JobClothes::gold});
    JobClothes::pocket(g.painter, 38, g.n + 22, 13, 11, g.base, true);
}

void cabinCrew(const Garment& g) {
    g.path("M 47,n-1 L 60,n+18 L 73,n-1 Z", {.fill = JobClothes::white});
    g.path("M 47,n-2 Q 60,n+8 73,n-2 L 66,n+12 L 60,n+7 L 54,n+12 Z",
           {.fill = hex("#E5484D"), .stroke = g.ink, .width = 0.9, .join = roundJoin});
    // The two front edges meet at n+30, so the buttons start below that, at n+34.
    g.path("M 45,n-1 L 56,n+24 L 60,n+30 M 75,n-1 L 64,n+24 L 60,n+30", {.stroke = g.inkAt(0.5), .width = 1.1, .join = roundJoin});
    JobClothes::button(g.painter, 61.5, g.n + 34, JobClothes::gold, 1.5);
    JobClothes::button(g.painter, 61.5, g.n + 42, JobClothes::gold, 1.5);
    // The template lifts the middle point by 3: n 70 and d 20 give 37,90 to 42,87 to 47,90, a
    // chevron pointing up.
    for (const double d : {20, 24})
        g.path("M 37,y L 42,y-3 L 47,y", {.stroke = JobClothes::gold, .width = 1.2, .cap = roundCap, .join = roundJoin}, {{'y', g.n + d}});
}

void captain(const Garment& g, RGB dark) {
    shirtFront(g, 14);
    g.path("M 60,n+6 L 60,120", {.stroke = g.inkAt(0.45), .width = 1.2});
    g.path("M 44,n-1 L 54,n+22 M 76,n-1 L 66,n+22", {.stroke = g.inkAt(0.5), .width = 1.1, .join = roundJoin});
    // The number of rows depends on the neck line: n 70 gives buttons at 84, 93 and 102, while n
    // 60 fits a fourth row. The columns lie 8 to either side of the middle.
    eachBelow(g.n + 14, 9, 104, [&](double y, int) {
        JobClothes::button(g.painter, 52, y, JobClothes::gold, 1.5);
        JobClothes::button(g.painter, 68, y, JobClothes::gold, 1.5);
    });
    shoulderBoards([&](double x) {
        g.rect(x, g.n + 1, 12, 5, {.rx = 1, .fill = JobClothes::gold, .stroke = g.ink, .width = 0.7});
        // Runs from x+2 to x+10 at half the board's height, leaving 2 free at each end.
        g.path("M x,n+3.5 h 8", {.stroke = dark, .width = 0.8}, {{'x', x + 2}});
    });
    g.rect(14, 100, 92, 2.6, {.fill = JobClothes::gold});
}

void conductor(const Garment& g) {
    // White replaces the whole base fill, and the vest restores the base colour outside its V. The
    // collar goes between the two, so that the vest's edges cut across its outer corners.
    g.torso(JobClothes::white);
    pointedCollar(g, 8, JobClothes::white);
    g.path("M 35,n-1 L 50,n-1 L 60,n+24 L 70,n-1 L 85,n-1 L 85,122 L 35,122 Z",
           {.fill = g.base, .stroke = g.inkAt(0.45), .width = 1.1, .join = roundJoin});
    // Ends at n+18, inside the vest's V, which reaches n+24.
    g.path("M 60,n+1 L 58.2,n+5 L 60,n+18 L 61.8,n+5 Z", {.fill = hex("#C8102E"), .stroke = g.ink, .width = 0.7, .join = roundJoin});
    g.path("M 42,n+26 Q 50,n+36 60,n+30", {.stroke = JobClothes::gold, .width = 1.2, .cap = roundCap});
    g.circle(42, g.n + 26, 2.2, {.fill = JobClothes::gold, .stroke = g.ink, .width = 0.5});
    for (const double d : {28, 36, 44})
        JobClothes::button(g.painter, 60, g.n + d, JobClothes::gold, 1.5);
}

void busDriver(const Garment& g, RGB dark) {
    pointedCollar(g, 8, g.light(0.12));
    placket(g, g.inkAt(0.4), 1.1);
    // Painted over the placket, which shows again from n+20 down.
    g.path("M 60,n+1 L 58,n+5 L 60,n+20 L 62,n+5 Z", {.fill = JobClothes::navy, .stroke = g.ink, .width = 0.7, .join = roundJoin});
    plainBoards(g, dark);
    JobClothes::pocket(g.painter, 38, g.n + 20, 13, 11, g.base, true);
    JobClothes::pocket(g.painter, 69, g.n + 20, 13, 11, g.base, true);
    // 44.5 is the middle of the left pocket, 38 + 13 / 2, and the badge ends about 5 above it.
    g.circle(44.5, g.n + 12, 3.2, {.fill = JobClothes::gold, .stroke = g.ink, .width = 0.6});
}

void postal(const Garment& g, RGB dark) {
    pointedCollar(g, 8, g.light(0.15));
    placket(g, g.inkAt(0.4), 1.1);
    for (const double d : {14, 26, 38})
        JobClothes::button(g.painter, 62.5, g.n + d, JobClothes::white, 1.5);
    plainBoards(g, dark);
    g.rect(37, g.n + 18, 14, 10, {.rx = 1.2, .fill = JobClothes::white, .stroke = g.inkAt(0.6), .width = 0.9});
    // Starts and ends 0.5 inside the white rectangle and dips at its middle, x 44, like the flap
    // of a letter.
    g.path("M 37.5,n+18.5 L 44,n+24 L 50.5,n+18.5", {.stroke = g.inkAt(0.6), .width = 0.9, .join = roundJoin});
    g.rect(14, 98, 92, 3, {.fill = dark});
}

void ranger(const Garment& g, RGB dark) {
    pointedCollar(g, 8, g.light(0.12));
    placket(g, g.inkAt(0.4), 1.1);
    // Reaches n+12, past the collar's tip at n+8, and so hides that tip; it must follow the
    // collar.
    g.path("M 50,n-1 L 60,n+12 L 70,n-1 Q 60,n+6 50,n-1 Z", {.fill = hex("#C99A5B"), .stroke = g.ink, .width = 0.8, .join = roundJoin});
    plainBoards(g, dark);
    JobClothes::pocket(g.painter, 36, g.n + 22, 14, 12, g.base, true);
    JobClothes::pocket(g.painter, 70, g.n + 22, 14, 12, g.base, true);
    // Follows the pocket because the lower triangle ends at n+24, over the pocket's top edge at
    // n+22. x 43 is that pocket's middle.
    g.path("M 43,n+14 L 47,n+20 L 39,n+20 Z M 43,n+17 L 48,n+24 L 38,n+24 Z",
           {.fill = JobClothes::white, .stroke = g.inkAt(0.5), .width = 0.5, .join = roundJoin});
}

void referee(const Garment& g) {
    const RGB band = withAlpha(JobClothes::white, 0.8);
    pointedCollar(g, 8, JobClothes::gold);
    placket(g, withAlpha(JobClothes::white, 0.55), 1.2);
    g.rect(14, g.n + 22, 92, 3, {.fill = band});
    JobClothes::pocket(g.painter, 69, g.n + 28, 13, 12, g.light(0.1), false);
    const double cy = g.n + 29;
    // Tilts the card about its own centre, 75,n+29; without the two shifts it would turn about the
    // origin and move away. It is painted after the pocket and rises about 3 above the pocket's
    // top at n+28.
    g.rect(72, g.n + 25, 6, 8,
           {.rx = 1, .fill = JobClothes::gold, .stroke = g.ink, .width = 0.6,
            .transform = Transform::translation(75, cy).rotated(-10).translated(-75, -cy)});
    g.rect(14, 99, 92, 3, {.fill = band});
}

} // namespace

// An id without a branch ends up as the referee's shirt, so a new uniform needs a branch here as
// well as a row in the table of job garments.
void JobClothes::uniform(std::string_view id, RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    const RGB dark = g.dark(0.28);
    if (id == "pilotshirt") {
        pilot(g);
    } else if (id == "cabincrew") {
        cabinCrew(g);
    } else if (id == "captaincoat") {
        captain(g, dark);
    } else if (id == "conductor") {
        conductor(g);
    } else if (id == "busdriver") {
        busDriver(g, dark);
    } else if (id == "postalshirt") {
        postal(g, dark);
    } else if (id == "rangershirt") {
        ranger(g, dark);
    } else {
        referee(g);
    }
}

} // namespace kobble::render
