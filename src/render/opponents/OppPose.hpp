#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::render {

// What a wild visitor is doing in one picture. Ids are the case names, used in texture keys.
enum class OppPose {
    walk,
    run,
    roar,
    sit,
    sulk,
    stalk,
    skid,
    windup,
    leapUp,
    leapDown,
    land,
    startled,
    tumble
};

} // namespace kobble::render

template <>
struct kobble::core::EnumIds<kobble::render::OppPose> {
    static constexpr std::array<std::string_view, 13> ids{
        "walk",   "run",    "roar",     "sit",  "sulk",     "stalk",  "skid",
        "windup", "leapUp", "leapDown", "land", "startled", "tumble",
    };
};
