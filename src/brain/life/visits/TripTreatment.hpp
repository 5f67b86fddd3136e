#pragma once

#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// How a pet was treated at a friend's.
enum class TripTreatment { warm, fine, cold };

// The treatment of a finished visit from the friends service's account of it: a beef outweighs
// treats, an extension and every other label.
inline TripTreatment treatmentOf(int treats, bool extended, const std::vector<std::string>& labels) {
    const auto has = [&](std::string_view label) { return std::ranges::find(labels, label) != labels.end(); };
    if (has("beef")) return TripTreatment::cold;
    if (has("besties") || treats > 0 || extended || has("crush")) return TripTreatment::warm;
    return TripTreatment::fine;
}

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::TripTreatment> {
    static constexpr std::array<std::string_view, 3> ids{"warm", "fine", "cold"};
};
