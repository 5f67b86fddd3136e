#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// The user's answer on a case card.
enum class CaseAnswer { officer, decide, sortItOut, dismiss };

// The user's ruling on a case.
enum class CaseRuling { warning, timeOut, settle, dismiss };

// How a case was carried out.
enum class CaseVerdict { dismissed, warning, timeOut, settled, backfired };

// "A warning", "Time-out", "Settle it" or "Dismiss", in the application's language.
std::string label(CaseRuling ruling);

// A time-out and a backfire send a pet to sit out; the other verdicts send nobody.
constexpr bool sendsToStool(CaseVerdict verdict) {
    return verdict == CaseVerdict::timeOut || verdict == CaseVerdict::backfired;
}

// The verdict's word in scene ids and scene parameters: "timeout", all lower case, for a time-out.
constexpr std::string_view sceneWord(CaseVerdict verdict) {
    switch (verdict) {
    case CaseVerdict::dismissed: return "dismissed";
    case CaseVerdict::warning: return "warning";
    case CaseVerdict::timeOut: return "timeout";
    case CaseVerdict::settled: return "settled";
    case CaseVerdict::backfired: return "backfired";
    }
    return "warning";
}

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
