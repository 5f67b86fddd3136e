#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::platform {

// Asks for up to `maxWords` 32-bit values of a property; the reply is collected later, so that
// many requests share one round trip.
xcb_get_property_cookie_t requestWords(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                       std::uint32_t maxWords);

// The 32-bit values of a property reply; empty when the property is missing or not 32-bit.
std::vector<std::uint32_t> collectWords(xcb_connection_t* connection, xcb_get_property_cookie_t cookie);

// A window's rectangle on the root window. Reparenting window managers put clients inside
// frames, so the position comes from a coordinate translation rather than the geometry.
struct RootRectRequest {
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t position;

    static RootRectRequest send(const XcbConnection& connection, xcb_window_t window);
    // None when the window has gone meanwhile.
    std::optional<QRectF> collect(const XcbConnection& connection) const;
};

} // namespace kobble::platform
