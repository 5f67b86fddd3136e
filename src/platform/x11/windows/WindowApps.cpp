/*
 * Asks for the application id, class and process of a list of windows and pairs the answers with
 * the windows by position. The requests are all sent before the first reply is read, so the batch
 * waits on the server once, whatever its size. Texts that are missing, empty or not 8-bit come out
 * as absent hints.
 */
#include "platform/x11/windows/WindowApps.hpp"

#include "platform/x11/XcbProperty.hpp"

#include <algorithm>
#include <string_view>

namespace kobble::platform {
namespace {

// Application ids and class names are short; longer text is cut here, and then matches nothing.
constexpr std::uint32_t kMaxTextWords = 64;

// Creates the atom if the server does not know it yet, and waits for the reply, which costs a
// round trip of its own.
xcb_atom_t intern(xcb_connection_t* connection, std::string_view name) {
    auto reply = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The length is counted in four-byte units, so 64 lets through at most 256 bytes.
xcb_get_property_cookie_t requestText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxTextWords);
}

// The bytes of an 8-bit property; none when it is missing or of another format.
std::optional<std::string> collectText(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    auto reply = xcbReply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 8) return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The value carries no guaranteed terminator, so its length is passed; zero bytes inside it
    // survive, which the class split in describe() relies on.
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<std::string> nonEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

std::vector<WindowApps::App> WindowApps::describe(const std::vector<xcb_window_t>& windows) {
    if (windows.empty()) return {};
    xcb_connection_t* x = connection_.get();
    // The atom stays the same for the life of the server, so later calls skip this round trip.
    if (!gtkApplicationId_) {
        gtkApplicationId_ = intern(x, "_GTK_APPLICATION_ID");
        connection_.countRoundTrip();
    }
    struct Requests {
        xcb_get_property_cookie_t appId, wmClass, pid;
    };
    std::vector<Requests> requests;
    requests.reserve(windows.size());
    for (xcb_window_t window : windows) {
        requests.push_back({requestText(x, window, *gtkApplicationId_), requestText(x, window, XCB_ATOM_WM_CLASS),
                            requestWords(x, window, connection_.atoms().wmPid, 1)});
    }
    std::vector<App> apps;
    apps.reserve(windows.size());
    // Results follow the input index by index; a window given twice is described twice.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        App app{.window = windows[i]};
        app.hints.applicationId = collectText(x, requests[i].appId).and_then(nonEmpty);
        // "instance\0class\0"
        if (const auto classes = collectText(x, requests[i].wmClass)) {
            const std::string_view text(*classes);
            // For "term", a zero byte, "Term" and a zero byte, the split is at 4, the instance is
            // "term" and the class "Term". Without a zero byte the whole text is the instance and
            // the class stays absent.
            const auto split = text.find('\0');
            app.hints.classInstance = nonEmpty(text.substr(0, split));
            if (split != std::string_view::npos) {
                const std::string_view rest = text.substr(split + 1);
                app.hints.className = nonEmpty(rest.substr(0, rest.find('\0')));
            }
        }
        // A process id of zero counts as not stated.
        if (const auto pid = collectWords(x, requests[i].pid); !pid.empty() && pid.front() != 0) app.pid = pid.front();
        apps.push_back(std::move(app));
    }
    connection_.countRoundTrip();
    return apps;
}

} // namespace kobble::platform
