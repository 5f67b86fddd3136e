/*
 * Finds a work garment by its id in a fixed table and calls the function that paints it, and
 * defines the button and pocket shapes that the garment functions share. Painters that serve
 * several garments get the id, or a flag made from it; the others go through an adapter that drops
 * it. No state is kept here between calls.
 */
#include "render/outfits/JobClothes.hpp"
#include "render/outfits/PathText.hpp"
#include "render/paint/Painter.hpp"

#include <array>
#include <string>

namespace kobble::render {

namespace {

using Draw = void (*)(std::string_view id, RGB base, double n, const Painter& p, const RigPalette& palette);

// The painter is a template argument, so each use yields its own captureless function whose
// address fits Draw.
template <void (*Plain)(RGB, double, const Painter&, const RigPalette&)>
void plain(std::string_view, RGB base, double n, const Painter& p, const RigPalette& palette) {
    Plain(base, n, p, palette);
}

struct JobGarment {
    std::string_view id;
    Draw draw;
};

// Turns the id into the paw flag: vetscrubs gives true, scrubs gives false.
void scrubs(std::string_view id, RGB base, double n, const Painter& p, const RigPalette& palette) {
    JobClothes::scrubs(id == "vetscrubs", base, n, p, palette);
}

// The size must equal the number of rows. A spare row would hold an empty id and a null draw, and
// an empty id passed in would match it and call null.
constexpr std::array<JobGarment, 30> kJobGarments{{
    {"scrubs", scrubs},
    {"vetscrubs", scrubs},
    {"doctorcoat", plain<JobClothes::doctorCoat>},
    {"firecoat", plain<JobClothes::fireCoat>},
    {"hivis", plain<JobClothes::hiVis>},
    {"coveralls", plain<JobClothes::coveralls>},
    {"splatteroveralls", plain<JobClothes::splatterOveralls>},
    {"bakerapron", JobClothes::apron},
    {"baristaapron", JobClothes::apron},
    {"carpenterapron", JobClothes::apron},
    {"welderapron", JobClothes::apron},
    {"plaidshirt", plain<JobClothes::plaidShirt>},
    {"oilskin", plain<JobClothes::oilskin>},
    {"tuxvest", JobClothes::vest},
    {"shopvest", JobClothes::vest},
    {"waistcoat", JobClothes::vest},
    {"pilotshirt", JobClothes::uniform},
    {"cabincrew", JobClothes::uniform},
    {"captaincoat", JobClothes::uniform},
    {"conductor", JobClothes::uniform},
    {"busdriver", JobClothes::uniform},
    {"postalshirt", JobClothes::uniform},
    {"rangershirt", JobClothes::uniform},
    {"refereeshirt", JobClothes::uniform},
    {"spacesuit", plain<JobClothes::spaceSuit>},
    {"tweed", plain<JobClothes::tweed>},
    {"pinstripe", plain<JobClothes::pinstripe>},
    {"fieldvest", plain<JobClothes::fieldVest>},
    {"wetsuit", plain<JobClothes::wetsuit>},
    {"lifeguardtee", plain<JobClothes::lifeguardTee>},
}};

} // namespace

bool JobClothes::garment(std::string_view id, RGB base, double neck, const Painter& p, const RigPalette& palette) {
    for (const JobGarment& g : kJobGarments) {
        if (g.id == id) {
            g.draw(id, base, neck, p, palette);
            return true;
        }
    }
    return false;
}

void JobClothes::button(const Painter& p, double x, double y, RGB color, double r) {
    p.circle(x, y, r, {.fill = color, .stroke = black, .width = 0.5});
}

// The outline is derived from the fill, so a pocket in the garment's own colour still stands out.
// The flap line lies 3.4 below the top whatever h is: y 90 puts it at 93.4, across the full width.
void JobClothes::pocket(const Painter& p, double x, double y, double w, double h, RGB color, bool flap) {
    const RGB edge = color.mixed(0, 0.4);
    p.rect(x, y, w, h, {.rx = 1.5, .fill = color, .stroke = edge, .width = 0.9});
    if (flap) p.path("M" + decimal(x) + " " + decimal(y + 3.4) + " h" + decimal(w), {.stroke = edge, .width = 0.9});
}

} // namespace kobble::render
