/*
 * Builds the vector pieces for a household's belongings and the marks that show their condition. A
 * catalogue maps each id to a size, a builder function, a centre height and, for what can be
 * ridden, riding data. `pieces` joins the builder's output with the condition's mark, placed by
 * the centre height. Shapes share one space in which y grows upwards from the ground at 0, x is
 * centred on 0 and the tallest reaches 100. An unknown id falls back to a plain box and default
 * values.
 */
#include "render/belongings/BelongingArt.hpp"

#include "render/belongings/PropColours.hpp"

#include <algorithm>
#include <numbers>

namespace kobble::render {

using content::BelongingCondition;
using P = PropPiece;

namespace {

// Fixed, so the neck and bridge stay wooden whatever colours the belonging has.
constexpr const char* guitarWood = "#5A3B22";

std::vector<P> skateboardBody(const std::string& c, const std::string& c2) {
    // The stripe, from 15.5 to 18.9, lies inside the deck's 15 to 19. The wheels reach up to 15.5
    // and so just meet the underside; moving the deck means moving all three.
    std::vector<P> p = P::behind({P::polygon({-42, 24, -36, 15, 36, 15, 42, 24, 36, 19, -36, 19}, c, 2.2),
                                  P::rect({-30, 15.5, 60, 3.4}, 1.5, c2, 0)});
    append(p, P::wheel(-24, 8, 7.5));
    append(p, P::wheel(24, 8, 7.5));
    return p;
}

std::vector<P> carBody(const std::string& c, const std::string& c2) {
    // The two windows stop at x 7 and start again at 11, leaving a pillar 4 units wide in the
    // cabin colour. The lamp at the right end shows that the car faces positive x.
    std::vector<P> p = P::behind({P::polygon({-24, 32, -14, 66, 22, 66, 32, 32}, c2, 2.2),
                                  P::polygon({-18, 34, -11, 62, 7, 62, 7, 34}, propcolour::glass, 1.6),
                                  P::polygon({11, 34, 11, 62, 20, 62, 26, 34}, propcolour::glass, 1.6)});
    append(p, {P::rect({-42, 12, 84, 20}, 7, c, 2.2), P::ellipse({34.5, 20.5, 7, 7}, propcolour::lamp, 1.4),
               P::rect({-42, 18, 84, 3}, 1, c2, 0), P::line({{-2, 30}, {-2, 15}}, P::ink, 1.6)});
    append(p, P::wheel(-24, 13, 11));
    append(p, P::wheel(24, 13, 11));
    return p;
}

std::vector<P> motorbikeBody(const std::string& c, const std::string& c2) {
    // The rear wheel, frame, seat and exhaust go through `P::behind`, while the front wheel,
    // fairing, handlebar and lamp are appended afterwards and stay out of that group.
    std::vector<P> back = P::wheel(-30, 17, 16);
    append(back, {P::polygon({-26, 24, -18, 52, 14, 52, 26, 36, 22, 22}, c, 2.2),
                  P::rect({-26, 50, 30, 8}, 4, propcolour::tyre, 2.2)});
    append(back, P::outlinedLine({{-30, 17}, {-44, 14}}, propcolour::metal, 6.4, 3.4));
    std::vector<P> p = P::behind(std::move(back));
    append(p, P::wheel(30, 17, 16));
    p.push_back(P::polygon({10, 52, 16, 62, 32, 62, 26, 40}, c2, 2.2));
    append(p, P::outlinedLine({{14, 52}, {18, 70}, {30, 72}}, P::ink, 6, 3));
    p.push_back(P::ellipse({27.5, 51.5, 9, 9}, propcolour::lamp, 1.6));
    return p;
}

std::vector<P> bikeBody(const std::string& c, const std::string& c2) {
    std::vector<P> back = P::wheel(-28, 17, 16);
    // The frame's line starts and ends at (-28, 17), the rear wheel's centre, and the fork below
    // ends at (28, 17), the front one's. Moving a wheel means moving these points with it.
    append(back, P::outlinedLine({{-28, 17}, {-6, 17}, {14, 50}, {-14, 50}, {-28, 17}}, c, 7, 4));
    append(back, P::outlinedLine({{-6, 17}, {-14, 50}}, c, 7, 4));
    back.push_back(P::rect({-22, 50, 16, 5}, 2.5, c2, 2.2));
    std::vector<P> p = P::behind(std::move(back));
    append(p, P::wheel(28, 17, 16));
    append(p, P::outlinedLine({{14, 50}, {28, 17}}, c, 7, 4));
    append(p, P::outlinedLine({{14, 50}, {13, 62}, {24, 64}}, P::ink, 6, 3));
    return p;
}

std::vector<P> scooterBody(const std::string& c, const std::string& c2) {
    std::vector<P> back = P::wheel(-30, 10, 10);
    append(back, {P::rect({-36, 12, 62, 7}, 3, c, 2.2), P::rect({-30, 14, 40, 2.6}, 1, c2, 0)});
    std::vector<P> p = P::behind(std::move(back));
    append(p, P::wheel(30, 10, 10));
    append(p, P::outlinedLine({{28, 18}, {23, 58}}, propcolour::metal, 6.6, 3.6));
    append(p, P::outlinedLine({{14, 60}, {34, 60}}, P::ink, 6, 3));
    return p;
}

std::vector<P> pogoBody(const std::string& c, const std::string& c2) {
    std::vector<P> back = P::outlinedLine({{0, 2}, {0, 58}}, propcolour::metal, 7, 4);
    append(back, P::outlinedLine({{-14, 40}, {14, 40}}, c2, 7, 4));
    // The spring is a zigzag climbing 6 units at each turn, from 8 to 32, which keeps it between
    // the foot and the footrest at 40.
    back.push_back(P::line({{-6, 8}, {6, 14}, {-6, 20}, {6, 26}, {-6, 32}}, c, 3.4));
    back.push_back(P::rect({-9, 0, 18, 5}, 2, propcolour::tyre, 2.2));
    std::vector<P> p = P::behind(std::move(back));
    append(p, P::outlinedLine({{-18, 58}, {18, 58}}, c, 8, 5));
    return p;
}

std::vector<P> wagonBody(const std::string& c, const std::string& c2) {
    std::vector<P> p{P::rect({-32, 22, 62, 24}, 4, c, 2.2), P::rect({-32, 34, 62, 5}, 1, c2, 0)};
    append(p, P::wheel(-20, 11, 10));
    append(p, P::wheel(20, 11, 10));
    append(p, P::outlinedLine({{30, 36}, {48, 52}}, propcolour::metal, 6.4, 3.4));
    return p;
}

std::vector<P> kiteBody(const std::string& c, const std::string& c2) {
    std::vector<P> p{P::line({{0, 4}, {0, 36}}, propcolour::white, 1.2),
                     P::polygon({0, 100, 22, 70, 0, 38, -22, 70}, c, 2.2),
                     P::polygon({0, 100, 22, 70, 0, 70}, c2, 1.6),
                     P::line({{0, 100}, {0, 38}}, P::ink, 1.6),
                     P::line({{-22, 70}, {22, 70}}, P::ink, 1.6)};
    append(p, P::outlinedLine({{0, 38}, {-8, 30}, {6, 22}, {-6, 14}}, c2, 5, 2));
    return p;
}

std::vector<P> guitarBody(const std::string& c, const std::string& c2) {
    // Listed from the bottom layer up: the two body ellipses overlap between 30 and 42 and hide
    // the neck's lower end, and the sound hole, strings and bridge follow on top.
    return {P::rect({-4, 48, 8, 44}, 2, guitarWood, 2.2),        P::rect({-6, 88, 12, 10}, 3, c2, 2.2),
            P::ellipse({-23, 2, 46, 40}, c, 2.2),           P::ellipse({-16, 30, 32, 28}, c, 2.2),
            P::ellipse({-7, 21, 14, 14}, propcolour::tyre, 1.6),        P::line({{0, 50}, {0, 20}}, "#F3EBD8", 1.2),
            P::rect({-12, 12, 24, 4}, 1.5, guitarWood, 1.4)};
}

std::vector<P> cameraBody(const std::string& c, const std::string& c2) {
    return {P::rect({-32, 28, 64, 40}, 7, c, 2.2),    P::rect({-12, 66, 22, 9}, 3, c2, 2.2),
            P::rect({14, 52, 14, 8}, 2, propcolour::lamp, 1.6),   P::ellipse({-18, 32, 32, 32}, propcolour::tyre, 2.2),
            P::ellipse({-12, 38, 20, 20}, propcolour::glass, 1.6), P::ellipse({-8, 49, 6, 6}, propcolour::white, 0),
            P::line({{-30, 62}, {-44, 40}, {-30, 22}}, "#C98B4B", 2.6)};
}

std::vector<P> backpackBody(const std::string& c, const std::string& c2) {
    return {P::rect({-26, 8, 52, 62}, 14, c, 2.2),
            P::rect({-26, 46, 52, 24}, 12, c2, 2.2),
            P::rect({-16, 14, 32, 22}, 5, c2, 1.8),
            P::line({{-26, 60}, {-34, 36}, {-26, 16}}, P::ink, 3),
            P::ellipse({-3.5, 44.5, 7, 7}, propcolour::white, 1.4),
            P::line({{-16, 70}, {-12, 80}, {12, 80}, {16, 70}}, P::ink, 3)};
}

std::vector<P> boomboxBody(const std::string& c, const std::string& c2) {
    return {P::line({{-24, 58}, {-20, 72}, {20, 72}, {24, 58}}, P::ink, 4.5),
            P::rect({-38, 18, 76, 40}, 6, c, 2.2),
            P::ellipse({-33, 23, 26, 26}, propcolour::tyre, 2.2),
            P::ellipse({7, 23, 26, 26}, propcolour::tyre, 2.2),
            P::ellipse({-26, 30, 12, 12}, c2, 1.4),
            P::ellipse({14, 30, 12, 12}, c2, 1.4),
            P::rect({-8, 44, 16, 8}, 2, propcolour::glass, 1.4),
            P::ellipse({-6.4, 25.6, 4.8, 4.8}, c2, 1.0),
            P::ellipse({1.6, 25.6, 4.8, 4.8}, c2, 1.0)};
}

using Body = std::vector<P> (*)(const std::string&, const std::string&);

// `body` is a plain function pointer, which lets the table be built at compile time. `centreY` is
// the height in art units around which condition marks are placed, and an empty `ride` means the
// belonging cannot be ridden.
struct Entry {
    std::string_view id;
    double size;
    Body body;
    double centreY;
    std::optional<Ride> ride;
};

// Every belonging the art knows; anything else is a plain box.
constexpr Entry catalogue[] = {
    {"bike", 0.95, bikeBody, 36, Ride{20, -6, 46, false, 16, 1.6, 2.0}},
    {"scooter", 0.95, scooterBody, 16, Ride{19, -8, 44, false, 10, 2.4, 1.8}},
    {"skateboard", 0.9, skateboardBody, 18, Ride{22, 0, 44, false, 7.5, 3.0, 1.7}},
    {"car", 1.5, carBody, 34, Ride{10, -4, 46, true, 11, 2.0, 3.0}},
    {"motorbike", 1.05, motorbikeBody, 36, Ride{22, -6, 50, false, 16, 3.0, 3.2}},
    {"pogo", 1.0, pogoBody, 40, Ride{40, 0, 14, false, 8, 1.2, 1.3}},
    {"wagon", 0.97, wagonBody, 34, std::nullopt},
    {"kite", 0.8, kiteBody, 68, std::nullopt},
    {"guitar", 0.8, guitarBody, 32, std::nullopt},
    {"camera", 0.35, cameraBody, 34, std::nullopt},
    {"backpack", 0.5, backpackBody, 34, std::nullopt},
    {"boombox", 0.45, boomboxBody, 34, std::nullopt},
};

// Returns null for an unknown id, which the callers turn into their own defaults. The pointer goes
// into the static table, so it stays valid.
const Entry* find(std::string_view id) {
    const auto it = std::find_if(std::begin(catalogue), std::end(catalogue), [id](const Entry& e) { return e.id == id; });
    return it == std::end(catalogue) ? nullptr : it;
}

} // namespace

double Ride::strideLength(double size) const {
    // Wheel circumference in art units, scaled by size over 100, times the cycles in a stride. A
    // wheel of radius 16 at size 0.95 rolls 0.95 * 100.5 / 100, about 0.955, per cycle.
    return size * (2 * std::numbers::pi * wheel) / 100 * cycles;
}

double BelongingArt::size(std::string_view id) {
    const Entry* entry = find(id);
    return entry ? entry->size : 0.8;
}

std::optional<Ride> BelongingArt::ride(std::string_view id) {
    const Entry* entry = find(id);
    return entry ? entry->ride : std::nullopt;
}

std::vector<PropPiece> BelongingArt::body(std::string_view id, const std::string& color, const std::string& color2) {
    // The builder receives both colours, whereas the fallback box uses only the first.
    if (const Entry* entry = find(id)) return entry->body(color, color2);
    return {P::rect({-24, 10, 48, 40}, 6, color, 2.2)};
}

Point BelongingArt::bodyCenter(std::string_view id) {
    const Entry* entry = find(id);
    // Belongings are drawn around x 0, so only the height differs.
    return {0, entry ? entry->centreY : 34};
}

// Offsets are relative to `cy`, so one set of marks serves low and tall belongings alike.
std::vector<PropPiece> BelongingArt::mark(content::BelongingCondition condition, double cy) {
    switch (condition) {
    case content::BelongingCondition::shiny: {
        // Clamped so the star of a tall belonging stays inside the art space.
        const double sy = std::min(cy + 30, 88.0);
        return {P::polygon({26, sy + 9, 28.5, sy + 2.5, 35, sy, 28.5, sy - 2.5, 26, sy - 9, 23.5, sy - 2.5, 17, sy,
                            23.5, sy + 2.5},
                           propcolour::white, 1.4)};
    }
    case content::BelongingCondition::fine:
        return {};
    case content::BelongingCondition::dented:
        return {P::ellipse({-2, cy - 2.5, 16, 9}, "#00000033", 1.2),
                P::line({{-12, cy + 8}, {-4, cy + 4}}, P::ink, 1.8),
                P::line({{-12, cy + 3}, {-6, cy}}, P::ink, 1.8)};
    case content::BelongingCondition::wrecked:
        // Two cracks and a plaster: the red lines cross at (19, cy + 11.5), the exact middle of
        // the 14 by 7 patch.
        return {P::line({{-16, cy + 12}, {-6, cy + 2}, {-12, cy - 4}, {2, cy - 12}}, P::ink, 2.4),
                P::line({{8, cy + 14}, {14, cy + 4}, {6, cy - 2}}, P::ink, 2.4),
                P::rect({12, cy + 8, 14, 7}, 2, "#F6D9B0", 1.6),
                P::line({{19, cy + 9.5}, {19, cy + 13.5}}, propcolour::red, 1.6),
                P::line({{15, cy + 11.5}, {23, cy + 11.5}}, propcolour::red, 1.6),
                // A loose part on the ground, whatever the belonging's height.
                P::ellipse({-32, 2, 8, 8}, propcolour::tyre, 1.6)};
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {};
}

std::vector<PropPiece> BelongingArt::pieces(std::string_view id, const std::string& color,
                                            const std::string& color2,
                                            content::BelongingCondition condition) {
    std::vector<PropPiece> all = body(id, color, color2);
    // The mark is appended after the body so that it lies on top. The tilt is not applied here; it
    // comes separately from `lean`.
    append(all, mark(condition, bodyCenter(id).y));
    return all;
}

double BelongingArt::lean(content::BelongingCondition condition) {
    switch (condition) {
    case content::BelongingCondition::dented:
        return -0.05;
    case content::BelongingCondition::wrecked:
        return -0.22;
    // Shiny and fine belongings stand upright.
    default: return 0;
    }
}

} // namespace kobble::render
