/*
 * Picks the style in which a pet carries its item, by weighted draw or by stepping through the
 * enum.
 */
#include "stage/held/carry/CarryStyle.hpp"

#include <utility>

namespace kobble::stage {

CarryStyle pickCarry(double draw) {
    static constexpr std::array<std::pair<CarryStyle, double>, 5> bands{
        {{CarryStyle::basket, 0.4}, {CarryStyle::pad, 0.15}, {CarryStyle::palm, 0.15},
         {CarryStyle::balance, 0.15}, {CarryStyle::pole, 0.15}}};
    double total = 0;
    for (const auto& [style, weight] : bands) total += weight;
    // Scaling by the sum lets weights change freely. A draw of 0.5 passes basket, leaving 0.1,
    // which falls in pad.
    double point = draw * total;
    for (const auto& [style, weight] : bands) {
        if (point < weight) return style;
        point -= weight;
    }
    return CarryStyle::basket;
}

CarryStyle otherCarry(CarryStyle style) {
    const auto next = (static_cast<std::size_t>(style) + 1) % core::caseCount<CarryStyle>();
    return static_cast<CarryStyle>(next);
}

} // namespace kobble::stage
