/*
 * Pairs place ids with small drawing functions and runs the matching one for each frame that
 * forEachScene hands over. The functions keep no state: they draw through the frame at fixed
 * offsets around the place, y growing downwards, and later shapes cover earlier ones. The frame's
 * own shapes take these numbers as they are, while sprites get their points through f.at and their
 * sizes through f.s, so the two forms must not be mixed.
 */
#include "render/atlas/AtlasScenes.hpp"

#include "render/atlas/AtlasSceneFrame.hpp"

#include <map>
#include <string_view>

namespace kobble::render::atlas {
namespace {

using Scene = void (*)(const AtlasSceneFrame&);

void peakWithLodge(const AtlasSceneFrame& f) {
    // The mountain goes first so that the lodge and pines stand in front of it.
    f.sprites.mountain(f.at(-4, 6), f.s(23));
    f.sprites.house(f.at(34, 18), f.s(7), "#F0DDBF", "#C95A43");
    f.sprites.pine(f.at(-34, 14), f.s(11));
    f.sprites.pine(f.at(52, 8), f.s(9));
}

void grassyCliff(const AtlasSceneFrame& f) {
    // Both shapes share the edge from -24 to 24 at y = 8; moving it in one alone opens a gap or an
    // overlap.
    f.polygon({{-30, 24}, {-24, 8}, {24, 8}, {32, 24}}, f.painter.k("#C9B27E"));
    f.polygon({{-24, 8}, {-20, 3}, {20, 3}, {24, 8}}, f.painter.k("#9ED08A"));
}

// The hall covers the dome from its middle line to 3u above its bottom; the mast rises from its top.
void scienceFair(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.ellipse({30, 14}, 11, 11, p.k("#EDEAF4"));
    f.rect(19, 14, 22, 8, p.k("#D2CCE0"));
    f.line({30, 3}, {30, -10}, 1.5, p.k("#6B6B7A"));
    f.ellipse({30, -11}, 2.5, 2.5, p.k("#E5484D"));
    // Each is 12 wide, so the first ends at -22, where the second begins; d also picks the colour.
    for (const double d : {-34.0, -22.0})
        f.polygon({{d, 24}, {d + 6, 12}, {d + 12, 24}}, p.k(d < -30 ? "#F2B24A" : "#6FA8D6"));
}

void cabinsByAPond(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.ellipse({32, 12}, 22, 11, p.k("#8FD0E8"));
    // Same centre and radii as the water, and drawn after it, or the water would cover the ring's
    // inner part.
    f.ring({32, 12}, 22, 11, 3, p.k("#F3E3B8"));
    f.sprites.house(f.at(-34, 16), f.s(6), "#E7C9A0", "#8A5A3C");
    f.sprites.house(f.at(-14, 28), f.s(5), "#E7C9A0", "#7A5A3C");
    f.sprites.pine(f.at(10, 24), f.s(10));
    f.sprites.pine(f.at(-48, 6), f.s(11));
}

// A red blanket with its top-left and bottom-right quarters whitened.
void boatsAndAPicnic(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.sprites.boat(f.at(-18, 12), f.s(6), "#FFFFFF");
    f.sprites.boat(f.at(16, 20), f.s(5), "#FFD66B");
    f.rect(-54, 14, 12, 12, p.k("#E5484D"));
    f.rect(-54, 14, 6, 6, AtlasPainter::white(0.8));
    // Starts at the blanket's middle, (-54 + 6, 14 + 6); at 0.8 a little red shows through.
    f.rect(-48, 20, 6, 6, AtlasPainter::white(0.8));
    f.sprites.reeds(f.at(46, 20), f.s(8));
}

void lilyPond(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.ellipse({0, 16}, 34, 15, p.k("#8FD0E8"));
    f.ring({0, 16}, 34, 15, 4, p.k("#6BAF7C"));
    f.sprites.lilyPad(f.at(-12, 14), f.s(6), true);
    f.sprites.lilyPad(f.at(10, 20), f.s(5), false);
    f.sprites.lilyPad(f.at(18, 10), f.s(4), true);
    f.sprites.reeds(f.at(-40, 26), f.s(9));
    f.sprites.reeds(f.at(40, 28), f.s(9));
    f.line({-30, 34}, {30, 34}, 4, p.k("#9C6B43"), Qt::RoundCap);
}

// The awning sits on the diner's roof line and overhangs it by 3u; the door stands on its bottom.
void roadsideDiner(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.rect(14, 6, 30, 17, p.k("#F4E6CF"));
    f.polygon({{11, 6}, {47, 6}, {44, -3}, {14, -3}}, p.k("#E5484D"));
    for (int i = 0; i < 4; ++i) {
        // Stripes repeat every 9 and widen from 5 at the top to 6 at the bottom: for i = 1 the
        // stripe spans 23 to 28, then 22.5 to 28.5.
        const double o = 9.0 * i;
        f.polygon({{14 + o, -3}, {19 + o, -3}, {19.5 + o, 6}, {13.5 + o, 6}}, AtlasPainter::white(0.8));
    }
    f.rect(23, 12, 6, 11, p.k("#8A5A3C"));
    f.sprites.cactus(f.at(-30, 26), f.s(9));
    f.sprites.cactus(f.at(-44, 18), f.s(7));
    f.sprites.cactus(f.at(54, 30), f.s(8));
}

void beach(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.ellipse({0, 18}, 46, 21, p.k("#F3E3B8"));
    // Lies wholly within the sand, leaving a rim all round: its bottom is at 35, the sand's at 39.
    f.ellipse({6, 22}, 30, 13, p.k("#7FC6E6"));
    f.sprites.umbrella(f.at(-34, 20), f.s(8), "#E5484D");
    f.sprites.umbrella(f.at(-22, 30), f.s(7), "#4FA3C7");
    f.sprites.umbrella(f.at(40, 24), f.s(8), "#F2B24A");
    f.sprites.castle(f.at(-8, 36), f.s(8));
}

// The posts hang from the pier's top edge to 12u below it, over the pier.
void harbour(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.rect(-48, 12, 40, 5, p.k("#9C6B43"));
    // Posts start at x = -48, -39, -30, -21 and -12 and reach y = 24, 7 below the pier's underside
    // at 17.
    for (int i = 0; i < 5; ++i) f.rect(-48 + 9.0 * i, 12, 2, 12, p.k("#6B4A33"));
    f.sprites.boat(f.at(-58, 26), f.s(6), "#FFFFFF");
    f.sprites.boat(f.at(-34, 32), f.s(5), "#FFD66B");
    f.sprites.lighthouse(f.at(40, 22), f.s(9));
    f.rect(12, 16, 8, 7, p.k("#B88A52"));
}

void foodStalls(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.sprites.house(f.at(-30, 18), f.s(6), "#F4E6CF", "#E8836B");
    f.sprites.house(f.at(-12, 26), f.s(6), "#F0DDBF", "#F2B24A");
    f.sprites.house(f.at(12, 24), f.s(6), "#F4E6CF", "#6FA8D6");
    f.sprites.house(f.at(32, 16), f.s(6), "#F0DDBF", "#B58AD6");
    f.sprites.house(f.at(46, 30), f.s(6), "#F4E6CF", "#E8836B");
    // Each is 16 wide at the bottom and 12 at the top; the sign of v picks its colour.
    for (const double v : {-4.0, 22.0})
        f.polygon({{v - 8, 38}, {v + 8, 38}, {v + 6, 31}, {v - 6, 31}}, p.k(v < 0 ? "#E5484D" : "#4FA3C7"));
}

// Built on first use and kept; the keys view string literals, which live as long as the program. A
// new scene needs an entry here under the id forEachScene passes.
const std::map<std::string_view, Scene>& sceneByPlace() {
    static const std::map<std::string_view, Scene> scenes{
        {"mount-marmalade", peakWithLodge}, {"breezy-bluffs", grassyCliff}, {"spark-valley", scienceFair},
        {"pine-puddle", cabinsByAPond},     {"pebble-lake", boatsAndAPicnic}, {"mossy-marsh", lilyPond},
        {"cactus-flats", roadsideDiner},    {"sunny-cove", beach},            {"harbor-hop", harbour},
        {"noodle-town", foodStalls},
    };
    return scenes;
}

} // namespace

void AtlasScenes::scenes() const {
    forEachScene(map_, only_, [](std::string_view id, const AtlasSceneFrame& frame) {
        // A place without an entry is passed over and draws nothing here.
        if (const auto scene = sceneByPlace().find(id); scene != sceneByPlace().end()) scene->second(frame);
    });
}

} // namespace kobble::render::atlas
