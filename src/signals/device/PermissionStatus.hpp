#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::signals {

// The answer of a source that asks the desktop for access: not asked yet, or the user's answer
// (denied covers refused and restricted alike).
enum class PermissionStatus { notDetermined, granted, denied };

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::PermissionStatus> {
    static constexpr std::array<std::string_view, 3> ids{"notDetermined", "granted", "denied"};
};
