#pragma once

#include <QRectF>
#include <cstdint>
#include <vector>

namespace kobble::platform {

// The rectangle a user sees as a window: the client area grown by the window manager's frame
// (`_NET_FRAME_EXTENTS`) and shrunk by the shadows a client-side decorated window draws inside
// its own area (`_GTK_FRAME_EXTENTS`). Both lists are left, right, top, bottom; a list of
// another length counts as absent.
QRectF windowFrame(const QRectF& client, const std::vector<std::uint32_t>& frameExtents,
                   const std::vector<std::uint32_t>& clientShadows);

} // namespace kobble::platform
