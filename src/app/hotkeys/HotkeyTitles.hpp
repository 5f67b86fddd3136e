#pragma once

#include "app/hotkeys/HotkeyAction.hpp"

#include <string>

namespace kobble::app {

// What the action does, in the application's language ("Surprise me").
std::string title(HotkeyAction action);
// The title up to its explanation in brackets: "brb", "Studio mode".
std::string shortTitle(HotkeyAction action);

} // namespace kobble::app
