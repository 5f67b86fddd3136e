/*
 * Turns a panel's strut words into one form with a range for each edge, then into rectangles along
 * the root window's edges.
 */
#include "platform/x11/windows/Strut.hpp"

#include <algorithm>

namespace kobble::platform {

std::optional<Strut> Strut::fromWords(const std::vector<std::uint32_t>& w, QSizeF root) {
    if (w.size() == 12) return Strut{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11]};
    if (w.size() != 4) return std::nullopt;
    // Ranges include their end, so a width of 1920 ends at 1919; the floor of zero keeps an empty
    // root from giving a negative number to an unsigned type.
    const auto lastX = std::uint32_t(std::max(0.0, root.width() - 1));
    const auto lastY = std::uint32_t(std::max(0.0, root.height() - 1));
    return Strut{w[0], w[1], w[2], w[3], 0, lastY, 0, lastY, 0, lastX, 0, lastX};
}

std::vector<Strut::Area> Strut::areas(QSizeF root) const {
    // Ranges are inclusive; a range that ends before it starts reserves nothing.
    const auto span = [](std::uint32_t start, std::uint32_t end) { return end < start ? 0.0 : double(end - start) + 1; };
    std::vector<Area> out;
    const auto add = [&out](Edge edge, QRectF r) {
        if (r.width() > 0 && r.height() > 0) out.push_back({edge, r});
    };
    add(Edge::left, {0, double(leftStartY), double(left), span(leftStartY, leftEndY)});
    // On a 1920 by 1080 root, 40 reserved at the right over 0 to 1079 gives x 1880, width 40,
    // height 1080.
    add(Edge::right, {root.width() - right, double(rightStartY), double(right), span(rightStartY, rightEndY)});
    add(Edge::top, {double(topStartX), 0, span(topStartX, topEndX), double(top)});
    add(Edge::bottom, {double(bottomStartX), root.height() - bottom, span(bottomStartX, bottomEndX), double(bottom)});
    return out;
}

} // namespace kobble::platform
