#pragma once

#include <string>

namespace kobble::platform {

// Rings the X server's bell at the user's own bell volume: the system beep, which the desktop
// sounds as its bell sound (or shows, where the user asked for a visual bell). `display` as in
// $DISPLAY; empty means $DISPLAY itself. False when no X server answers there.
bool ringBell(const std::string& display = {});

} // namespace kobble::platform
