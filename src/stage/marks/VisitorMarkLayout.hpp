#pragma once

#include "core/Kind.hpp"

#include <string>
#include <string_view>

namespace kobble::stage {

// Sizes and colours of the marks that pets from other households wear; `s` is the pet's point size.
namespace VisitorMarkLayout {

inline constexpr double hatLift = 0.22;  // of s: a hat raises the dot
inline constexpr double moodLift = 0.12; // of s: so does a mood sign over the head

double dotDiameter(double s);
double dotGap(double s);
double tagWidth(double s);
double tagHeight(double s);
double pinDiameter(double s);
double outlineWidth(double s);
double chipDiameter(double s);
double ringWidth(double s);
double ringHeight(double s);

std::string_view rimHex(bool dark);
std::string_view strayRingHex(bool dark);
std::string_view strayFillHex(bool dark);
std::string_view strayInkHex(bool dark);

// How far the kind's ears reach above its head top, as a fraction of s.
double earRise(core::Kind kind);
// The dot's centre above the sprite's origin.
double dotCenterY(core::Kind kind, double s, bool hat, bool moodMarks);

// A softer version of a "#RRGGBB" fur colour, for visitors' pets.
std::string fadedFur(std::string_view hex);

} // namespace VisitorMarkLayout

} // namespace kobble::stage
