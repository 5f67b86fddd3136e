#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace kobble::platform {

// Settings keep a combination in the original program's terms (virtual key code and modifier
// mask), so a settings file reads the same everywhere; this is the one place that maps them to X11.

// The X11 keysym of a stored key code; none for a key this keyboard table does not know.
std::optional<std::uint32_t> x11Keysym(std::uint32_t keyCode);
// The stored key code for an X11 keysym (letters in either case); none when the table lacks it.
std::optional<std::uint32_t> storedKeyCode(std::uint32_t keysym);

// X11 modifier bits of a stored mask: control, option as Alt (Mod1), shift, command as Super (Mod4).
std::uint16_t x11Modifiers(std::uint32_t storedMask);
// The stored mask of X11 modifier bits; lock keys and other bits are ignored.
std::uint32_t storedModifiers(std::uint16_t x11State);

// The key code that types `keysym` in the server's current keymap, in any shift level.
std::optional<xcb_keycode_t> keyCodeOf(xcb_connection_t* connection, std::uint32_t keysym);

} // namespace kobble::platform
