/*
 * Turns a pet's point size, kind and colour scheme into the measures and colours that the mark is
 * drawn with. Most sizes are a fraction of the pet's size with a lower bound, so marks on small
 * pets stop shrinking. The functions keep no state, so equal input gives equal output.
 */
#include "stage/marks/VisitorMarkLayout.hpp"

#include "render/paint/HexColour.hpp"
#include "render/pet/PetArtwork.hpp"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace kobble::stage::VisitorMarkLayout {

// At s = 64 this gives 12.8; below 60 it stays at 12, and above 90 at 18.
double dotDiameter(double s) { return std::clamp(0.2 * s, 12.0, 18.0); }
double dotGap(double s) { return 0.06 * s; }
double tagWidth(double s) { return std::max(0.22 * s, 13.0); }
double tagHeight(double s) { return 1.2 * tagWidth(s); }
double pinDiameter(double s) { return std::clamp(0.21 * s, 12.0, 18.0); }
double outlineWidth(double s) { return std::max(0.02 * s, 1.1); }
double chipDiameter(double s) { return std::max(0.16 * s, 10.0); }
double ringWidth(double s) { return 0.98 * s; }
double ringHeight(double s) { return 0.2 * s; }

std::string_view rimHex(bool dark) { return dark ? "#F4F1FA" : "#241F2B"; }
std::string_view strayRingHex(bool dark) { return dark ? "#D8D3E4" : "#6F6A7C"; }
std::string_view strayFillHex(bool dark) { return dark ? "#4A4558" : "#E4E0EC"; }
std::string_view strayInkHex(bool dark) { return dark ? "#F4F1FA" : "#4A4558"; }

// The table is indexed by the enum's value, so a new kind or a changed order needs the same change
// here. A value past the end makes at() throw.
double earRise(core::Kind kind) {
    // In the order of `core::Kind`.
    static constexpr std::array<double, 18> rises{0.03,  0.02,  0.02, 0.045, 0.045, 0.03, 0.02, 0.02, 0.17,
                                                  0.045, 0.02, 0.045, 0.03,  0.09,  0.02, 0.07, 0.03, 0.02};
    return rises.at(static_cast<std::size_t>(kind));
}

// Hat and mood lifts add up: with both at s = 64 the dot rises by 0.34 * 64 = 21.76 points. Half
// the diameter is added last because the result is the centre, not the lower edge.
double dotCenterY(core::Kind kind, double s, bool hat, bool moodMarks) {
    const double h = hat ? hatLift : 0;
    const double m = moodMarks ? moodLift : 0;
    return render::PetArtwork::headTopHeight(kind, s) + (h + m + earRise(kind)) * s + dotGap(s) +
           dotDiameter(s) / 2;
}

// Cuts saturation to 62 percent and lifts dark colours: "#FF0000" becomes "#FF6161". Greys have no
// hue and Qt reports -1, which is raised to 0 because fromHsvF needs a hue within 0 to 1.
std::string fadedFur(std::string_view hex) {
    const QColor colour = render::hexColour(hex).toHsv();
    float hue = 0, saturation = 0, brightness = 0;
    colour.getHsvF(&hue, &saturation, &brightness);
    const QColor faded =
        QColor::fromHsvF(std::max(hue, 0.0f), saturation * 0.62f, std::min(brightness * 0.9f + 0.1f, 1.0f)).toRgb();
    const auto byte = [](float component) { return static_cast<int>(std::lround(component * 255.0)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(faded.redF()), byte(faded.greenF()), byte(faded.blueF()));
}

} // namespace kobble::stage::VisitorMarkLayout
