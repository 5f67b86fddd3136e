#pragma once

#include "stage/desktop/WindowInfo.hpp"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace kobble::platform {

// The windows of sway's layout tree (its IPC's `get_tree` answer), front to back: on each
// output's current workspace its full-screen window, then its floating windows from the top one down, then the
// tiled ones. Windows of `ownProcess` are marked own. A tree larger than `maxBytes`, nested
// deeper than `maxDepth` or not JSON reads as no windows; a window whose frame is empty or lies
// beyond `maxCoordinate` pixels is left out.
struct SwayTree {
    static constexpr std::size_t maxBytes = 8 * 1024 * 1024;
    static constexpr int maxDepth = 64;
    static constexpr double maxCoordinate = 1'000'000;

    static std::vector<stage::WindowInfo> windows(const QByteArray& tree, std::uint32_t ownProcess);
};

} // namespace kobble::platform
