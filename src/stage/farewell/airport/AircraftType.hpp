#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::stage {

// The aircraft the stage can draw. A flight's model text maps onto one with `from`; ids are the
// case names.
enum class AircraftType { a220, a320, a330, a350, a380, b737, b747, b757, b767, b777, b787, embraer, crj, dash8, atr };

// How one type is drawn: its length per unit of size, its fuselage height and nose length per
// unit of length, and the two numbers of the nose's curve.
struct AircraftShape {
    std::string_view label;
    double length = 0;
    double height = 0;
    double nose = 0;
    double noseDrop = 0;
    double noseCurve = 0;
    bool wide = false;
};

const AircraftShape& shapeOf(AircraftType type);
// The type a model text names ("Boeing 737 MAX 8", "A321neo"), matched without case or blanks;
// an A320 when nothing matches or there is no text.
AircraftType aircraftFrom(std::optional<std::string_view> model);

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::AircraftType> {
    static constexpr std::array<std::string_view, 15> ids{"a220", "a320", "a330", "a350", "a380",
                                                          "b737", "b747", "b757", "b767", "b777",
                                                          "b787", "embraer", "crj", "dash8", "atr"};
};
