/*
 * Asks the X server which window is active and what that window tells of its application. `open`
 * connects and passes the connection to the constructor, which interns the atoms `read` depends
 * on. `read` then waits on the server in two steps, since the second needs the window id the first
 * returns: the active window, then that window's properties.
 */
#include "platform/x11/windows/X11ActiveApp.hpp"

#include "platform/x11/XcbProperty.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kobble::platform {
namespace {

// Application ids and class names are short; longer text is cut here, and then matches nothing.
constexpr std::uint32_t kMaxTextWords = 64;

xcb_atom_t intern(xcb_connection_t* connection, std::string_view name) {
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    auto reply = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_get_property_cookie_t requestText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    // The length counts 32-bit words, so at most 64 * 4 = 256 bytes come back.
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxTextWords);
}

// The bytes of an 8-bit property; none when it is missing or of another format.
std::optional<std::string> collectText(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    auto reply = xcbReply(xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property is reported with format 0, so this test catches it too.
    if (!reply || reply->format != 8) return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The value is not NUL-terminated, so its length is passed; NULs inside it survive, and `read`
    // splits on them.
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<std::string> nonEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

std::expected<std::unique_ptr<X11ActiveApp>, XcbConnection::Error> X11ActiveApp::open(const std::string& display) {
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(connection.error());
    return std::unique_ptr<X11ActiveApp>(new X11ActiveApp(*std::move(connection)));
}

X11ActiveApp::X11ActiveApp(std::unique_ptr<XcbConnection> connection) : connection_(std::move(connection)) {
    activeWindow_ = intern(connection_->get(), "_NET_ACTIVE_WINDOW");
    gtkApplicationId_ = intern(connection_->get(), "_GTK_APPLICATION_ID");
    connection_->countRoundTrip();
}

std::optional<X11ActiveApp::Front> X11ActiveApp::read() {
    xcb_connection_t* x = connection_->get();
    const auto active = collectWords(x, requestWords(x, connection_->root(), activeWindow_, 1));
    connection_->countRoundTrip();
    if (active.empty() || active.front() == XCB_WINDOW_NONE) return std::nullopt;
    const xcb_window_t window = active.front();

    // All three requests go out before any reply is awaited, so they share one wait.
    const auto appId = requestText(x, window, gtkApplicationId_);
    const auto wmClass = requestText(x, window, XCB_ATOM_WM_CLASS);
    const auto state = requestWords(x, window, connection_->atoms().wmState, 32);
    Front front;
    front.hints.applicationId = collectText(x, appId).and_then(nonEmpty);
    // "instance\0class\0"
    if (const auto classes = collectText(x, wmClass)) {
        const std::string_view text(*classes);
        // For "term\0Term\0" the split is 4: the instance is "term", and the rest, cut at its own
        // NUL, gives "Term". Without a NUL the whole text is the instance and the class stays
        // unset.
        const auto split = text.find('\0');
        front.hints.classInstance = nonEmpty(text.substr(0, split));
        if (split != std::string_view::npos) {
            const std::string_view rest = text.substr(split + 1);
            front.hints.className = nonEmpty(rest.substr(0, rest.find('\0')));
        }
    }
    const auto states = collectWords(x, state);
    front.fullScreen = std::ranges::find(states, connection_->atoms().stateFullscreen) != states.end();
    connection_->countRoundTrip();
    return front;
}

} // namespace kobble::platform
