#include "platform/x11/windows/WindowFrame.hpp"

#include <QMarginsF>

namespace kobble::platform {

namespace {

QMarginsF extents(const std::vector<std::uint32_t>& words) {
    if (words.size() != 4) return {};
    // left, right, top, bottom on the wire; QMarginsF takes left, top, right, bottom.
    return {double(words[0]), double(words[2]), double(words[1]), double(words[3])};
}

} // namespace

QRectF windowFrame(const QRectF& client, const std::vector<std::uint32_t>& frameExtents,
                   const std::vector<std::uint32_t>& clientShadows) {
    const QRectF frame = client.marginsAdded(extents(frameExtents)).marginsRemoved(extents(clientShadows));
    return frame.isValid() ? frame : QRectF(client.topLeft(), QSizeF(0, 0));
}

} // namespace kobble::platform
