#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <expected>
#include <memory>
#include <string>

namespace kobble::platform {

// A reply from xcb, freed with free() as xcb asks.
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
XcbReply<T> xcbReply(T* raw) {
    return XcbReply<T>(raw, &std::free);
}

// Whether an event numbered `eventSequence` came once the server had handled our request
// `request`, or later: the server numbers an event after the last request of ours it had handled.
// Holds across the counter's wrap.
inline bool sentSince(std::uint32_t eventSequence, std::uint32_t request) {
    return static_cast<std::int32_t>(eventSequence - request) >= 0;
}

// The atoms the desktop readers and the overlay use, interned once per connection.
struct XcbAtoms {
    xcb_atom_t activeWindow = 0;
    xcb_atom_t clientListStacking = 0;
    xcb_atom_t clientList = 0;
    xcb_atom_t currentDesktop = 0;
    xcb_atom_t wmDesktop = 0;
    xcb_atom_t wmState = 0;
    xcb_atom_t stateHidden = 0;
    xcb_atom_t stateFullscreen = 0;
    xcb_atom_t stateAbove = 0;
    xcb_atom_t stateBelow = 0;
    xcb_atom_t stateSticky = 0;
    xcb_atom_t stateSkipTaskbar = 0;
    xcb_atom_t stateSkipPager = 0;
    xcb_atom_t wmWindowType = 0;
    xcb_atom_t typeDock = 0;
    xcb_atom_t typeDesktop = 0;
    xcb_atom_t typeNormal = 0;
    xcb_atom_t typeNotification = 0;
    xcb_atom_t typeUtility = 0;
    xcb_atom_t frameExtents = 0;
    xcb_atom_t gtkFrameExtents = 0;
    xcb_atom_t wmPid = 0;
    xcb_atom_t wmWindowOpacity = 0;
    xcb_atom_t strutPartial = 0;
    xcb_atom_t strut = 0;
    xcb_atom_t compositorSelection = 0; // _NET_WM_CM_S<n> of the default screen
};

// Interns every atom above in one round trip.
XcbAtoms internAtoms(xcb_connection_t* connection, int screenNumber);

// One connection to the X server with its default screen and atoms. Counts the times a reader
// waits for the server, so the cost of a read is visible as round trips.
class XcbConnection {
public:
    enum class [[nodiscard]] Error { cannotConnect };

    // `display` as in $DISPLAY; empty means $DISPLAY itself.
    [[nodiscard]] static std::expected<std::unique_ptr<XcbConnection>, Error> open(const std::string& display = {});
    ~XcbConnection();

    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_->root; }
    const XcbAtoms& atoms() const { return atoms_; }

    // Sends what waits in the output buffer.
    void flush() { xcb_flush(connection_); }
    // The next event, without waiting: one already read off the socket, or with `fromSocket` also
    // one still waiting in it. None when there is none.
    XcbReply<xcb_generic_event_t> pollEvent(bool fromSocket) {
        return xcbReply(fromSocket ? xcb_poll_for_event(connection_) : xcb_poll_for_queued_event(connection_));
    }

    // Readers call this once for every batch of replies they wait for.
    void countRoundTrip() { ++roundTrips_; }
    std::uint64_t roundTrips() const { return roundTrips_; }

private:
    XcbConnection(xcb_connection_t* connection, int screenNumber);

    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    XcbAtoms atoms_;
    std::uint64_t roundTrips_ = 0;
};

} // namespace kobble::platform
