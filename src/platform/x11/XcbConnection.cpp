/*
 * Connects to an X server and gathers what later requests need from it: the default screen and the
 * interned atoms. open() tests the connection before it constructs the object, because the
 * constructor already reads the setup data and waits for replies. The object owns the connection
 * from then on and closes it when destroyed. The screen pointer refers to setup data inside that
 * connection, so it must not outlive the object.
 */
#include "platform/x11/XcbConnection.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace kobble::platform {

std::expected<std::unique_ptr<XcbConnection>, XcbConnection::Error> XcbConnection::open(const std::string& display) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
    // On failure xcb_connect still returns a connection object, not null, and that object has to
    // be released like a working one.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return std::unexpected(Error::cannotConnect);
    }
    return std::unique_ptr<XcbConnection>(new XcbConnection(connection, screenNumber));
}

XcbConnection::XcbConnection(xcb_connection_t* connection, int screenNumber) : connection_(connection) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Stopping while one screen remains keeps `it.data` valid even for a number that is too high:
    // with 2 screens and number 5 it steps once and ends on the second.
    for (int i = 0; i < screenNumber && it.rem > 1; ++i) xcb_screen_next(&it);
    screen_ = it.data;
    atoms_ = internAtoms(connection_, screenNumber);
    // internAtoms gets the bare connection and cannot count its own wait, so it is counted here.
    countRoundTrip();
}

XcbConnection::~XcbConnection() { xcb_disconnect(connection_); }

XcbAtoms internAtoms(xcb_connection_t* connection, int screenNumber) {
    XcbAtoms atoms;
    const std::string compositor = "_NET_WM_CM_S" + std::to_string(screenNumber);
    // The views do not copy their text, so `compositor` must live until the requests are sent. For
    // screen 0 it reads "_NET_WM_CM_S0".
    const std::array<std::pair<std::string_view, xcb_atom_t*>, 26> names{{
        {"_NET_ACTIVE_WINDOW", &atoms.activeWindow},
        {"_NET_CLIENT_LIST_STACKING", &atoms.clientListStacking},
        {"_NET_CLIENT_LIST", &atoms.clientList},
        {"_NET_CURRENT_DESKTOP", &atoms.currentDesktop},
        {"_NET_WM_DESKTOP", &atoms.wmDesktop},
        {"_NET_WM_STATE", &atoms.wmState},
        {"_NET_WM_STATE_HIDDEN", &atoms.stateHidden},
        {"_NET_WM_STATE_FULLSCREEN", &atoms.stateFullscreen},
        {"_NET_WM_STATE_ABOVE", &atoms.stateAbove},
        {"_NET_WM_STATE_BELOW", &atoms.stateBelow},
        {"_NET_WM_STATE_STICKY", &atoms.stateSticky},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.stateSkipTaskbar},
        {"_NET_WM_STATE_SKIP_PAGER", &atoms.stateSkipPager},
        {"_NET_WM_WINDOW_TYPE", &atoms.wmWindowType},
        {"_NET_WM_WINDOW_TYPE_DOCK", &atoms.typeDock},
        {"_NET_WM_WINDOW_TYPE_DESKTOP", &atoms.typeDesktop},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.typeNormal},
        {"_NET_WM_WINDOW_TYPE_NOTIFICATION", &atoms.typeNotification},
        {"_NET_WM_WINDOW_TYPE_UTILITY", &atoms.typeUtility},
        {"_NET_FRAME_EXTENTS", &atoms.frameExtents},
        {"_GTK_FRAME_EXTENTS", &atoms.gtkFrameExtents},
        {"_NET_WM_PID", &atoms.wmPid},
        {"_NET_WM_WINDOW_OPACITY", &atoms.wmWindowOpacity},
        {"_NET_WM_STRUT_PARTIAL", &atoms.strutPartial},
        {"_NET_WM_STRUT", &atoms.strut},
        {compositor, &atoms.compositorSelection},
    }};
    // All requests first, then all replies: one round trip for the lot.
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The 0 turns off "only if exists": the server creates an atom nobody has used yet, so a
        // later property or event with that name matches the value stored here.
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].first.size()),
                                     names[i].first.data());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Replies are taken in the order of the requests, so index i names the same atom in both
        // loops. An atom whose request failed keeps its initial 0.
        if (auto reply = xcbReply(xcb_intern_atom_reply(connection, cookies[i], nullptr))) {
            *names[i].second = reply->atom;
        }
    }
    return atoms;
}

} // namespace kobble::platform
