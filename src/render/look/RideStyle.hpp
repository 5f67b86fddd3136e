#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::render {

// The vehicle a pet rides; its ids are stored with the pet's look.
enum class RideStyle { bike, scooter, skateboard, motorbike, car, pogo };

} // namespace kobble::render

template <>
struct kobble::core::EnumIds<kobble::render::RideStyle> {
    static constexpr std::array<std::string_view, 6> ids{"bike", "scooter", "skateboard", "motorbike", "car", "pogo"};
};
