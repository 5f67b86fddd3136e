#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// The user's answer on a case card.
enum class CaseAnswer { officer, decide, sortItOut, dismiss };

// The user's ruling on a case.
enum class CaseRuling { warning, timeOut, settle, dismiss };

// How a case was carried out.
enum class CaseVerdict { dismissed, warning, timeOut, settled, backfired };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::CaseAnswer> {
    static constexpr std::array<std::string_view, 4> ids{"officer", "decide", "sortItOut", "dismiss"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::CaseRuling> {
    static constexpr std::array<std::string_view, 4> ids{"warning", "timeOut", "settle", "dismiss"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::CaseVerdict> {
    static constexpr std::array<std::string_view, 5> ids{"dismissed", "warning", "timeOut", "settled", "backfired"};
};
