#pragma once

// Reading what the screen shows, for the tools that time or count its changes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace kobble::bench {

using Pixels = std::vector<std::uint32_t>;

struct Area {
    std::int16_t x, y;
    std::uint16_t width, height;
};

// The area's pixels as the root window shows them, composited; none when the server cannot say.
inline std::optional<Pixels> grab(xcb_connection_t* c, xcb_window_t root, const Area& area) {
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area.x, area.y, area.width, area.height, ~0u),
            nullptr),
        &std::free);
    const std::size_t count = std::size_t(area.width) * area.height;
    if (!reply || std::size_t(xcb_get_image_data_length(reply.get())) < count * 4) return std::nullopt;
    Pixels pixels(count);
    std::memcpy(pixels.data(), xcb_get_image_data(reply.get()), count * 4);
    return pixels;
}

} // namespace kobble::bench
