#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::stage {

// How large pets are drawn. Every length the stage derives from a pet's size scales with
// `points`: entry spacing, floor insets, exit distance, tumble radius.
enum class PetSize { small, medium, large };

constexpr double points(PetSize size) {
    switch (size) {
    case PetSize::small:
        return 48;
    case PetSize::medium:
        return 64;
    case PetSize::large:
        return 80;
    }
    return 64;
}

// The localized name of the size ("Small", "Medium", "Large").
std::string label(PetSize size);

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::PetSize> {
    static constexpr std::array<std::string_view, 3> ids{"small", "medium", "large"};
};
