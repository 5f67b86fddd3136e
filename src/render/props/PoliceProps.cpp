/*
 * Builds the police props and outfits as plain data: prop pieces for the light bar, stool and
 * sign, and outfit pieces chosen by an officer's rank. Pieces overlap, so the order within a list
 * is part of the drawing. A crew member's look joins the rank outfit to the default coat of its
 * kind. No state is kept between calls.
 */
#include "render/pet/PetArtwork.hpp"
#include "render/props/PoliceArt.hpp"
#include "render/belongings/PropColours.hpp"
#include "render/rig/Fur.hpp"

namespace kobble::render {

using P = PropPiece;

namespace {
constexpr const char* stoolWood = "#B98A4E";
} // namespace

double PoliceArt::capTop(core::Kind kind, double pointSize) {
    // The cap adds 11 units of the 120-unit art space, scaled to points: at pointSize 240 that is
    // 22 points.
    return PetArtwork::headTopHeight(kind, pointSize) + 11 * pointSize / 120;
}

std::vector<PropPiece> PoliceArt::lightBarPieces() {
    // The lamps start at y 28, two units below the base's top edge at 30, so no gap shows between
    // them.
    return {P::rect({-50, 0, 100, 30}, 8, "#4A4553", 3),
            P::polygon({-44, 28, -44, 52, -36, 70, -6, 70, -4, 52, -4, 28}, "#D96C6C", 3),
            P::polygon({4, 28, 6, 52, 36, 70, 44, 70, 44, 52, 44, 28}, "#6C8DD9", 3),
            P::line({{-38, 36}, {-36, 56}}, "#FFFFFF66", 4),
            P::line({{10, 36}, {12, 56}}, "#FFFFFF66", 4)};
}

std::vector<PropPiece> PoliceArt::stoolPieces() {
    std::vector<P> p = P::outlinedLine({{-22, 62}, {-31, 2}}, stoolWood, 9, 6);
    append(p, P::outlinedLine({{22, 62}, {31, 2}}, stoolWood, 9, 6));
    append(p, P::outlinedLine({{2, 62}, {4, 2}}, stoolWood, 8, 5));
    append(p, P::outlinedLine({{-26, 26}, {26, 26}}, stoolWood, 6, 3));
    // The seat follows the legs to cover their upper ends, which reach y 62 while it starts at 60.
    // Its top, 60 + 16 = 76, has to match stoolSeatTop.
    append(p, {P::ellipse({-37, -1, 12, 6}, stoolWood, 2), P::ellipse({25, -1, 12, 6}, stoolWood, 2),
               P::ellipse({-1, -0.5, 10, 5}, stoolWood, 2), P::rect({-40, 60, 80, 16}, 8, "#E8B86B", 3.2),
               P::line({{-30, 70}, {30, 70}}, "#FFFFFF55", 3)});
    return p;
}

std::vector<PropPiece> PoliceArt::signPieces() {
    std::vector<P> p = P::outlinedLine({{0, 0}, {0, 56}}, propcolour::metal, 8, 5);
    append(p, {P::ellipse({-11, -2, 22, 8}, propcolour::metal, 2.4), P::rect({-46, 50, 92, 48}, 9, "#FAF8F2", 3.4),
               P::rect({-41, 55, 82, 38}, 6, std::nullopt, 3)});
    // The unfilled frame must stay the last piece appended, because its stroke is set through
    // back().
    p.back().stroke = std::string(signInk);
    return p;
}

std::vector<OutfitPiece> PoliceArt::crewOutfit(const content::PoliceOfficer& officer) {
    using content::OfficerRank;
    const auto piece = [](const char* shape, RGB color, const char* slot) {
        return OutfitPiece{shape, color.hex(), slot, std::nullopt};
    };
    // A judge leaves here, so the badge and cap below never join the robe and wig.
    if (officer.rank == content::OfficerRank::judge)
        return {piece("judgerobe", judgeRobeColor, "body"), piece("judgewig", judgeWigColor, "head")};
    const RGB uniform = officer.rank == content::OfficerRank::sergeant ? sergeantColor : uniformColor;
    // A sergeant changes uniform and cap together; a pilot differs from the remaining ranks by the
    // cap alone.
    const RGB cap = officer.rank == content::OfficerRank::sergeant ? sergeantColor
                    : officer.rank == content::OfficerRank::pilot  ? pilotCapColor
                                                                   : capColor;
    return {piece("officeruniform", uniform, "body"), piece("officerbadge", badgeColor, "neck"),
            piece("officercap", cap, "head")};
}

PetLook PoliceArt::crewLook(const content::PoliceOfficer& officer) {
    return {officer.kind, std::string(Fur::defaults(officer.kind)), crewOutfit(officer), std::nullopt, false};
}

} // namespace kobble::render
