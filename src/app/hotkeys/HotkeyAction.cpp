/*
 * Gives each action its built-in key combination, or none where the user has to record one first.
 * The defaults share their modifiers and differ in key code and letter, so two actions must not be
 * given the same key.
 */
#include "app/hotkeys/HotkeyAction.hpp"

namespace kobble::app {

namespace {

KeyCombo controlOption(std::uint32_t keyCode, const char* key) {
    // The mask is 4096 | 2048 = 6144. The letter is only the name shown, so it has to match the
    // key code.
    return KeyCombo{keyCode, KeyCombo::control | KeyCombo::option, key};
}

} // namespace

std::optional<KeyCombo> defaultCombo(HotkeyAction action) {
    switch (action) {
    case HotkeyAction::pause:
        return controlOption(35, "P");
    case HotkeyAction::brb:
        return controlOption(11, "B");
    case HotkeyAction::focus:
        return controlOption(31, "O"); // Ctrl+Alt+F opens the file manager on Xfce
    case HotkeyAction::remind:
        return controlOption(15, "R");
    case HotkeyAction::panel:
        return std::nullopt;
    case HotkeyAction::surprise:
        return std::nullopt;
    case HotkeyAction::hideAWhile:
        return controlOption(4, "H");
    case HotkeyAction::studio:
        return controlOption(1, "S");
    case HotkeyAction::laser:
        return controlOption(38, "J"); // Ctrl+Alt+L locks the screen on most desktops
    case HotkeyAction::holdCopied:
        return controlOption(8, "C");
    case HotkeyAction::holdNote:
        return controlOption(45, "N");
    }
    // Reached only by a value outside the enum.
    return std::nullopt;
}

} // namespace kobble::app
