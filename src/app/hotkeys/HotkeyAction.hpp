#pragma once

#include "app/hotkeys/KeyCombo.hpp"
#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::app {

// The actions a global hot key can run. The settings key choices by the case's id; the hot-key id
// the desktop sees is the case's position plus one.
enum class HotkeyAction {
    pause,
    brb,
    focus,
    remind,
    panel,
    surprise,
    hideAWhile,
    studio,
    laser,
    holdCopied,
    holdNote
};

// The built-in combination (control+option, Ctrl+Alt here, and a letter that the common Linux
// desktops leave free); none for actions that have no hot key until the user records one.
std::optional<KeyCombo> defaultCombo(HotkeyAction action);

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::HotkeyAction> {
    static constexpr std::array<std::string_view, 11> ids{"pause", "brb",        "focus",      "remind",
                                                          "panel", "surprise",   "hideAWhile", "studio",
                                                          "laser", "holdCopied", "holdNote"};
};
