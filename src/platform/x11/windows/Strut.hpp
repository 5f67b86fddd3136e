#pragma once

#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::platform {

// The screen edges a panel reserves (`_NET_WM_STRUT_PARTIAL`, or the older `_NET_WM_STRUT`
// that reserves whole edges), measured from the edges of the root window.
struct Strut {
    enum class Edge { left, right, top, bottom };
    struct Area {
        Edge edge;
        QRectF rect;
        bool operator==(const Area&) const = default;
    };

    std::uint32_t left = 0, right = 0, top = 0, bottom = 0;
    std::uint32_t leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    std::uint32_t topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;

    bool operator==(const Strut&) const = default;

    // From the property words: 12 for a partial strut, 4 for a whole-edge one; none otherwise.
    static std::optional<Strut> fromWords(const std::vector<std::uint32_t>& words, QSizeF root);

    bool reservesSpace() const { return left || right || top || bottom; }
    // The reserved areas in root coordinates, empty ones left out.
    std::vector<Area> areas(QSizeF root) const;
};

} // namespace kobble::platform
