/*
 * Describes each police vehicle twice: as a list of prop pieces, and as a layout of the points
 * where extras such as lettering, light bar, rotors and crew belong. Both use the same prop units,
 * so moving a body part in a drawing usually means moving the matching point in its layout. The
 * drawings hold no lettering, light bar or rotor blades themselves. Both lookups switch on the
 * vehicle kind and give an empty result for an unlisted value.
 */
#include "render/props/PoliceVehicleArt.hpp"

#include "render/belongings/PropColours.hpp"

namespace kobble::render {

using content::PoliceVehicle;
using P = PropPiece;

namespace {

constexpr const char* paint = PoliceVehicleArt::bodyWhite;
constexpr const char* pane = PoliceVehicleArt::window;
constexpr const char* blue = PoliceVehicleArt::policeBlue;
constexpr const char* bumper = "#2A2F3A";

std::vector<P> policeCar() {
    // The cabin comes first and its lower edge meets the body's top at 12 + 26 = 38, so the body's
    // outline closes the joint. The two panes leave x 2 to 6 free as the pillar between them.
    std::vector<P> p{P::polygon({-26, 38, -17, 61, 22, 61, 34, 38}, paint, 2.6),
                     P::polygon({-21, 40, -14, 57, 2, 57, 2, 40}, pane, 1.6),
                     P::polygon({6, 40, 6, 57, 20, 57, 28, 40}, pane, 1.6),
                     P::rect({-46, 12, 92, 26}, 8, paint, 2.6),
                     P::rect({-45, 13, 90, 6}, 2, blue, 0),
                     P::line({{2, 38}, {2, 20}}, P::ink, 1.6),
                     P::ellipse({39.8, 27.8, 6.4, 6.4}, propcolour::lamp, 1.4),
                     P::rect({-47, 27, 3, 7}, 1, propcolour::red, 1),
                     P::rect({40, 13, 9, 4}, 2, bumper, 1.2),
                     P::rect({-49, 13, 9, 4}, 2, bumper, 1.2)};
    // Wheels go on last, over the lower edge of the body and its stripe.
    append(p, P::wheel(-28, 12, 11));
    append(p, P::wheel(28, 12, 11));
    return p;
}

std::vector<P> policeTruck() {
    std::vector<P> p{P::rect({-48, 16, 64, 42}, 5, paint, 2.6),
                     P::rect({-47, 17, 62, 8}, 2, blue, 0),
                     P::line({{-31, 26}, {-31, 56}}, P::ink, 1.4),
                     P::polygon({16, 16, 16, 52, 33, 52, 46, 34, 48, 34, 48, 16}, paint, 2.6),
                     P::polygon({21, 48, 31, 48, 40, 36, 21, 36}, pane, 1.6),
                     P::rect({17, 17, 31, 6}, 2, blue, 0),
                     P::ellipse({43, 25, 6, 6}, propcolour::lamp, 1.4),
                     P::rect({40, 14, 10, 5}, 2, bumper, 1.2),
                     P::rect({-50, 14, 8, 4}, 2, bumper, 1.2)};
    append(p, P::wheel(-30, 13, 12));
    append(p, P::wheel(32, 13, 12));
    return p;
}

std::vector<P> policeChopper() {
    std::vector<P> p{P::polygon({-22, 36, -48, 38, -48, 33, -22, 27}, paint, 2.4),
                     P::polygon({-48, 38, -44, 51, -38, 51, -41, 35}, blue, 2.2)};
    append(p, P::outlinedLine({{-24, 2}, {30, 2}}, propcolour::metal, 6, 3));
    append(p, P::outlinedLine({{-12, 2}, {-8, 17}}, propcolour::metal, 6, 3));
    append(p, P::outlinedLine({{14, 2}, {12, 17}}, propcolour::metal, 6, 3));
    // The fuselage spans y 13 to 47 and comes after the struts and the mast, hiding the strut tops
    // at 17 and the mast's foot at 44.
    append(p, {P::rect({-3, 44, 6, 24}, 2, bumper, 1.6), P::ellipse({-27, 13, 54, 34}, paint, 2.6),
               P::line({{-22, 24}, {22, 24}}, blue, 3), P::ellipse({8, 22.5, 20, 19}, pane, 2),
               P::ellipse({21, 12, 6, 6}, propcolour::lamp, 1.4)});
    return p;
}

} // namespace

std::vector<PropPiece> PoliceVehicleArt::pieces(content::PoliceVehicle kind) {
    switch (kind) {
    case content::PoliceVehicle::car:
        return policeCar();
    case content::PoliceVehicle::truck:
        return policeTruck();
    case content::PoliceVehicle::chopper:
        return policeChopper();
    }
    return {};
}

PoliceVehicleLayout PoliceVehicleArt::layout(content::PoliceVehicle kind) {
    // Designated initialisers must follow the field order of PoliceVehicleLayout. Optionals left
    // out stay empty, which is how a car or truck has no rotor and the helicopter no light bar.
    switch (kind) {
    case content::PoliceVehicle::car:
        return {.top = {6, {-22, 33}},
                .bottom = {9.5, {-22, 26}},
                .lightBarWidth = 22,
                .lightBarAt = {-2, 61},
                .exits = {-36, 8}};
    case content::PoliceVehicle::truck:
        return {.top = {8.5, {-16, 49}},
                .bottom = {12.5, {-16, 37}},
                .lightBarWidth = 20,
                .lightBarAt = {26, 52},
                .exits = {-50, -10, 30}};
    case content::PoliceVehicle::chopper:
        return {.top = {5.4, {-11, 36}},
                .bottom = {8, {-11, 29}},
                .rotorWidth = 96,
                .rotorAt = {0, 69},
                .tailRotorAt = {-46, 44},
                .seat = Point{18, 22},
                .exits = {64}};
    }
    return {};
}

} // namespace kobble::render
