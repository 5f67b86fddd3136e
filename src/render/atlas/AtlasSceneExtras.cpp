/*
 * Adds the small props around the places' scenes. Each place has two drawing functions in a table
 * keyed by its id, and extras() walks the places through forEachScene, looks the id up and runs
 * one or both according to the detail level. The functions keep no state: they place shapes and
 * sprites by offsets from the frame's centre, with y growing downward, and what is drawn later
 * covers what came before. scenes() is a separate pass, and the props lie over it when extras()
 * runs second, as in placePreview.
 */
#include "render/atlas/AtlasScenes.hpp"

#include "render/atlas/AtlasSceneFrame.hpp"

#include <map>
#include <string_view>

namespace kobble::render::atlas {
namespace {

using Props = void (*)(const AtlasSceneFrame&);

// The props a place gains from detail 1 on, and those it gains only from detail 2.
struct Extras {
    Props first;
    Props second;
};

// The cable climbs from the lodge's roof toward the peak, each cabin hanging about 4u below it.
void cableCar(const AtlasSceneFrame& f) {
    const AtlasPainter& p = f.painter;
    f.line({34, 10}, {8, -22}, 1.2, p.k("#4A5568"), Qt::FlatCap, {2, 2});
    f.rect(18, -6, 3.5, 3, p.k("#E5484D"));
    f.rect(8, -16, 3.5, 3, p.k("#E5484D"));
}

void peakPines(const AtlasSceneFrame& f) {
    // The offsets are in the frame's unit; at() and s() turn them into canvas points, as the
    // sprites expect.
    for (const QPointF at : {QPointF(-60, 8), QPointF(60, 20), QPointF(-18, 30)})
        f.sprites.pine(f.at(at.x(), at.y()), f.s(8));
}

void cliffTufts(const AtlasSceneFrame& f) {
    for (const double x : {-14.0, 6.0, 20.0}) f.sprites.tuft(f.at(x, 6), f.s(3), "#7DB86E");
}

void cliffFlower(const AtlasSceneFrame& f) { f.sprites.flower(f.at(-2, 4), f.s(2.6), "#FFFFFF"); }

void solarPanels(const AtlasSceneFrame& f) {
    for (int i = 0; i < 3; ++i) {
        // Panels step by 10 but are 18 wide at the foot, so neighbours overlap there by 8, while
        // their 10-wide top edges just meet: the first runs from -2 to 8, the second from 8 to 18.
        const double o = 10.0 * i;
        f.polygon({{o - 6, 36}, {o - 2, 28}, {o + 8, 28}, {o + 12, 36}}, f.painter.k("#4A6FA5"));
    }
}

void fairRocks(const AtlasSceneFrame& f) {
    f.sprites.rock(f.at(-44, 30), f.s(4), "#B08A5E");
    f.sprites.rock(f.at(52, 34), f.s(3), "#B08A5E");
}

// The jetty reaches from just outside the pond's left edge into it; the ducks swim on the pond.
void puddleJettyAndDucks(const AtlasSceneFrame& f) {
    f.rect(8, 10, 12, 3, f.painter.k("#9C6B43"));
    f.sprites.duck(f.at(34, 12), f.s(2.6));
    f.sprites.duck(f.at(44, 15), f.s(2.2));
}

void puddleBushes(const AtlasSceneFrame& f) {
    f.sprites.bush(f.at(-48, 28), f.s(4), "#3C8B63");
    f.sprites.bush(f.at(14, 40), f.s(4), "#3C8B63");
}

void lakeJettyAndDucks(const AtlasSceneFrame& f) {
    f.rect(30, 12, 14, 3, f.painter.k("#9C6B43"));
    f.sprites.duck(f.at(-4, 6), f.s(2.4));
    f.sprites.duck(f.at(6, 10), f.s(2));
}

void lakeFlowers(const AtlasSceneFrame& f) {
    f.sprites.flower(f.at(-60, 18), f.s(3), "#FF9BB8");
    f.sprites.flower(f.at(62, 18), f.s(3), "#FF9BB8");
}

void marshFrogs(const AtlasSceneFrame& f) {
    f.sprites.frog(f.at(-12, 12), f.s(3.4));
    f.sprites.frog(f.at(14, 18), f.s(2.6));
}

void marshReeds(const AtlasSceneFrame& f) {
    f.sprites.reeds(f.at(-52, 18), f.s(8));
    f.sprites.reeds(f.at(54, 12), f.s(7));
}

void dinerBlocks(const AtlasSceneFrame& f) {
    f.rect(2, 14, 4, 8, f.painter.k("#E5484D"));
    // Overlaps the foot of the upright block, from 2 to 4 across and 20 to 22 down, and covers it
    // there by being drawn second.
    f.rect(-8, 20, 12, 5, f.painter.k("#4FA3C7"));
}

void flatsCactusAndRock(const AtlasSceneFrame& f) {
    f.sprites.cactus(f.at(70, 20), f.s(7));
    f.sprites.rock(f.at(-60, 30), f.s(4), "#B89870");
}

void beachTowels(const AtlasSceneFrame& f) {
    for (const QPointF at : {QPointF(-24, 28), QPointF(20, 36), QPointF(30, 22)})
        f.ellipse(at, 2, 1.4, f.painter.k("#F0B8A0"));
    f.rect(-3, 36, 10, 5, f.painter.k("#4FA3C7"));
}

void beachUmbrellaAndCastle(const AtlasSceneFrame& f) {
    f.sprites.umbrella(f.at(48, 36), f.s(6), "#B58AD6");
    f.sprites.castle(f.at(-40, 40), f.s(5));
}

void harbourCrates(const AtlasSceneFrame& f) {
    // Two 5-unit squares with 3 units between them, the second set 4 lower.
    f.rect(-2, 14, 5, 5, f.painter.k("#B88A52"));
    f.rect(6, 18, 5, 5, f.painter.k("#B88A52"));
}

void harbourBoat(const AtlasSceneFrame& f) { f.sprites.boat(f.at(60, 36), f.s(4.5), "#FFFFFF"); }

void townStreets(const AtlasSceneFrame& f) {
    // Two parallel streets 6 units apart and 2.6 wide, which leaves 3.4 units of ground between
    // them.
    for (const double d : {44.0, 50.0}) f.line({-40, d}, {56, d}, 2.6, f.painter.k("#CBB07E"));
    f.sprites.lamp(f.at(-20, 42), f.s(3));
    f.sprites.lamp(f.at(30, 42), f.s(3));
}

void townHouses(const AtlasSceneFrame& f) {
    // A house stands on the point it is given, so these rest at 40, just above the upper street's
    // edge at 44 - 1.3 = 42.7.
    f.sprites.house(f.at(-36, 40), f.s(4.5), "#F4E6CF", "#E8836B");
    f.sprites.house(f.at(60, 40), f.s(4.5), "#F4E6CF", "#6FA8D6");
}

const std::map<std::string_view, Extras>& extrasByPlace() {
    // Built on the first call and kept. The keys view string literals, which outlive the map; a
    // new key must be spelled exactly as the place's id, or its props are never drawn.
    static const std::map<std::string_view, Extras> extras{
        {"mount-marmalade", {cableCar, peakPines}},
        {"breezy-bluffs", {cliffTufts, cliffFlower}},
        {"spark-valley", {solarPanels, fairRocks}},
        {"pine-puddle", {puddleJettyAndDucks, puddleBushes}},
        {"pebble-lake", {lakeJettyAndDucks, lakeFlowers}},
        {"mossy-marsh", {marshFrogs, marshReeds}},
        {"cactus-flats", {dinerBlocks, flatsCactusAndRock}},
        {"sunny-cove", {beachTowels, beachUmbrellaAndCastle}},
        {"harbor-hop", {harbourCrates, harbourBoat}},
        {"noodle-town", {townStreets, townHouses}},
    };
    return extras;
}

} // namespace

void AtlasScenes::extras() const {
    if (map_.detail < 1) return;
    forEachScene(map_, only_, [this](std::string_view id, const AtlasSceneFrame& frame) {
        const auto extras = extrasByPlace().find(id);
        // A place without an entry simply gets no props.
        if (extras == extrasByPlace().end()) return;
        extras->second.first(frame);
        // Lower details have already returned, so anything other than 1 here is a higher level,
        // which draws both sets, the second over the first.
        if (map_.detail != 1) extras->second.second(frame);
    });
}

} // namespace kobble::render::atlas
