#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// Why a pet cannot leave the household now.
enum class GreatFarewellBlock { notFound, inBox, inCase, away, holding, comfortPet, busy };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::GreatFarewellBlock> {
    static constexpr std::array<std::string_view, 7> ids{"notFound", "inBox",      "inCase", "away",
                                                         "holding",  "comfortPet", "busy"};
};
