#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// The user's answer on a memory-moment card.
enum class MemoryMomentChoice { treat, sorry, space, petIt, reward };

// The two answers of the current talk prompt: act on it, or let it be.
enum class TalkAnswer { resolve, dismiss };

// The things the user can do to win back a pet that moved into its box.
enum class WinBackStep { tuna, lofi, note };

// The ways the user can break up a fight; the ids of the fight surprise's choices.
enum class FightChoice { spray, treat, pullApart };

// The step's text, in the application's language.
std::string label(WinBackStep step);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::MemoryMomentChoice> {
    static constexpr std::array<std::string_view, 5> ids{"treat", "sorry", "space", "petIt", "reward"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::TalkAnswer> {
    static constexpr std::array<std::string_view, 2> ids{"resolve", "dismiss"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::WinBackStep> {
    static constexpr std::array<std::string_view, 3> ids{"tuna", "lofi", "note"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::FightChoice> {
    static constexpr std::array<std::string_view, 3> ids{"spray", "treat", "pullApart"};
};
