#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// How pets from other households are marked.
enum class VisitorMarkStyle { dots, tag, outline, pin, off };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::VisitorMarkStyle> {
    static constexpr std::array<std::string_view, 5> ids{"dots", "tag", "outline", "pin", "off"};
};
