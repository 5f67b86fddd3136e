/*
 * Reads window properties and rectangles in two halves, one that sends and one that waits, so a
 * caller can send requests for many windows before collecting the first reply. The cookies carry
 * the link between the halves, and each is meant to be collected once. Counting the round trip is
 * left to the caller.
 */
#include "platform/x11/XcbProperty.hpp"

namespace kobble::platform {

xcb_get_property_cookie_t requestWords(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                       std::uint32_t maxWords) {
    // The first 0 keeps the property in place after the read, the second starts at its beginning.
    // Values beyond `maxWords` are cut off.
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxWords);
}

std::vector<std::uint32_t> collectWords(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    auto reply = xcbReply(xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property does get a reply, but with format 0, so it ends here too.
    if (!reply || reply->format != 32) return {};
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values. They are copied out because the reply is
    // freed on return.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return {words, words + count};
}

RootRectRequest RootRectRequest::send(const XcbConnection& connection, xcb_window_t window) {
    return {xcb_get_geometry(connection.get(), window),
            xcb_translate_coordinates(connection.get(), window, connection.root(), 0, 0)};
}

std::optional<QRectF> RootRectRequest::collect(const XcbConnection& connection) const {
    auto size = xcbReply(xcb_get_geometry_reply(connection.get(), geometry, nullptr));
    auto origin = xcbReply(xcb_translate_coordinates_reply(connection.get(), position, nullptr));
    // Both replies are collected before either is tested, so none stays behind in xcb when the
    // other failed.
    if (!size || !origin) return std::nullopt;
    return QRectF(origin->dst_x, origin->dst_y, size->width, size->height);
}

} // namespace kobble::platform
