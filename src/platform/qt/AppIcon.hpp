#pragma once

#include <QIcon>

#include <filesystem>

namespace kobble::platform {

// The icon Kobble's windows carry: `kobble` from the desktop's icon theme (the installed one), else
// the pictures the build drew beside the program (icons/ in a build folder, share/icons beside the
// bin folder of an install the desktop's data folders do not name). The window manager is handed
// every size an icon has, so it stops at the sizes title bars and window lists ask for.
[[nodiscard]] QIcon appIcon(const std::filesystem::path& programFolder);

} // namespace kobble::platform
