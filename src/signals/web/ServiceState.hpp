#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::signals {

// How a service in the status feed is doing.
enum class ServiceState { unknown, ok, degraded, partial, major };

// Its severity: unknown and ok alike (0), then degraded, partial and major.
constexpr int severity(ServiceState state) {
    return state == ServiceState::unknown ? 0 : static_cast<int>(state) - 1;
}

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::ServiceState> {
    static constexpr std::array<std::string_view, 5> ids{"unknown", "ok", "degraded", "partial", "major"};
};
