#pragma once

namespace kobble::app {

// Where the hot keys bound reach Kobble from, as the desktop last answered: from any program (the
// X server's grabs on X11, or the desktop's shortcuts portal that bound them), only while an X11
// window has the keyboard (XWayland's grabs), or from nowhere (nothing bound them, or the desktop
// has not answered yet).
enum class HotkeysReach { everywhere, x11Windows, nowhere };

} // namespace kobble::app
