#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// Why a helper card closed: its close button, one of its buttons, its time, a new delivery, or
// the application withdrew it.
enum class CardCloseReason { user, action, expired, replaced, resolved };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::CardCloseReason> {
    static constexpr std::array<std::string_view, 5> ids{"user", "action", "expired", "replaced", "resolved"};
};
