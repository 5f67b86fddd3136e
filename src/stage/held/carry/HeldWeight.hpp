#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace kobble::stage {

// How heavy a held thing is to carry; the heavier, the sooner its pet strains and complains.
enum class HeldWeight { light, medium, heavy, huge };

HeldWeight weightOfBytes(std::int64_t bytes);
HeldWeight weightOfCharacters(std::int64_t characters);

// Minutes held at which the pet's complaints rise a stage, three per weight.
std::array<double, 3> complaintMinutes(HeldWeight weight);
// From 0 to 1, rising with the seconds held through the three complaint thresholds.
double strain(HeldWeight weight, double heldSeconds);
// How many of the three thresholds the time held has reached (0 to 3).
int complaintStage(HeldWeight weight, double heldSeconds);
double loudness(HeldWeight weight, double heldSeconds);
double complaintGapMinutes(double strain);
// The walk of a pet carrying a load of this weight, as a share of its unladen pace.
double walkFactor(HeldWeight weight);

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::HeldWeight> {
    static constexpr std::array<std::string_view, 4> ids{"light", "medium", "heavy", "huge"};
};
