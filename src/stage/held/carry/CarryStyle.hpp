#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// How a pet carries what it holds.
enum class CarryStyle { pad, palm, balance, basket, pole };

// A style by fixed weights for a draw in [0, 1): mostly the basket.
CarryStyle pickCarry(double draw);
// The next style, wrapping from the pole back to the pad.
CarryStyle otherCarry(CarryStyle style);

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::CarryStyle> {
    static constexpr std::array<std::string_view, 5> ids{"pad", "palm", "balance", "basket", "pole"};
};
