/*
 * Paints a team shirt described by a colon-separated id: the second field names the pattern and
 * the third the second colour, with solid and white as defaults. Pattern goes down first, then
 * neck and hem trim, then the number, so the number stays readable on top.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/Sequence.hpp"
#include "render/rig/RigPalette.hpp"

#include <vector>

namespace kobble::render {

namespace {

// The id's fields split at ":", empty ones dropped.
std::vector<std::string_view> kitFields(std::string_view name) {
    // Dropping empty fields shifts later ones forward: "a::b" yields two fields, so b is read as
    // the pattern. The views point into name and must not outlive its characters.
    std::vector<std::string_view> fields;
    while (!name.empty()) {
        const std::size_t colon = name.find(':');
        const std::string_view field = name.substr(0, colon);
        if (!field.empty()) fields.push_back(field);
        // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would remove nothing.
        if (colon == std::string_view::npos) break;
        name.remove_prefix(colon + 1);
    }
    return fields;
}

} // namespace

void Clothes::kit(std::string_view name, RGB base, double n, const Painter& p, const RigPalette& palette) {
    const std::vector<std::string_view> fields = kitFields(name);
    const std::string_view pattern = fields.size() > 1 ? fields[1] : "solid";
    const RGB second = fields.size() > 2 ? RGB::fromHex(fields[2]) : white;
    const Garment g{p, base, n, palette.ink};

    if (pattern == "stripes") {
        // Bars 4.5 wide on a step of 9 split the shirt evenly between both colours. An unknown
        // pattern matches no branch and stays plain.
        eachBelow(20, 9, 104, [&](double x, int) { p.rect(x, n - 6, 4.5, 70, {.fill = second}); });
    } else if (pattern == "hoops") {
        eachBelow(n + 2, 9, 114, [&](double y, int) { p.rect(14, y, 92, 4.5, {.fill = second}); });
    } else if (pattern == "sash") {
        g.path("M 26,n-6 L 40,n-6 L 98,110 L 84,110 Z", {.fill = second});
    } else if (pattern == "halves") {
        p.rect(60, n - 6, 46, 70, {.fill = second});
    }

    // Trim that would vanish into the shirt is drawn in ink.
    const RGB trim = second.hex() == base.hex() ? palette.ink : second;
    g.path("M 50,n-1 L 60,n+9 L 70,n-1", {.stroke = trim, .width = 3, .cap = LineCap::round, .join = LineJoin::round});
    p.path("M14 107 H106", {.stroke = trim, .width = 2.5});
    // Weighted brightness, with green counting most. Full red and green give 0.886, so the number
    // is ink; red alone gives 0.299, so it is white.
    const bool lightShirt = 0.299 * base.r + 0.587 * base.g + 0.114 * base.b > 0.6;
    const RGB number = lightShirt ? palette.ink : white;
    if (number.a > 0) p.text("10", 53, n + 25, 11, number, true);
}

} // namespace kobble::render
