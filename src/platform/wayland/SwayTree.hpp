#pragma once

#include "stage/desktop/WindowInfo.hpp"

#include <QByteArray>
#include <QRectF>

#include <cstdint>
#include <string>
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

    // What an output leaves to windows once the bars have reserved their edges: the rect of its
    // current workspace, which sway sizes to that, in the layout's pixels.
    struct Area {
        std::string output; // the output's name, as its connector reads ("HEADLESS-1")
        QRectF rect;
        bool operator==(const Area&) const = default;
    };
    struct Reading {
        std::vector<stage::WindowInfo> windows;
        std::vector<Area> areas;
    };

    static std::vector<stage::WindowInfo> windows(const QByteArray& tree, std::uint32_t ownProcess);
    // The windows and each output's usable area, from one reading of the tree; nothing of either
    // where the tree does not read.
    static Reading read(const QByteArray& tree, std::uint32_t ownProcess);
};

} // namespace kobble::platform
