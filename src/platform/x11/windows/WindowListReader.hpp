#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/WindowInfo.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kobble::platform {

// Reads the windows, front to back, and the active window. Hidden windows and windows on other
// workspaces are left out; the windows of `ownProcess` are marked `own`. Runs on whichever thread owns the connection, and
// is the only reader of that connection's events.
//
// Each window's properties are read once and kept until the server reports a change to one of
// them, so a read asks only for the stacking list and then, for every window at once, its
// rectangle (and the properties of windows new or changed). That is two round trips however
// many windows there are; a third reads again the properties that changed while being read.
//
// Most reads find nothing changed, so the previous answer is given again without asking the server
// while no event that could change it has come (windows moved, resized, restacked, mapped or
// unmapped, the stacking list, the current workspace, the active window or a window's properties
// changed) and it is younger than `trustFor`, which bounds the damage of a change no event reports.
// Only a window nested deeper in its frame moving there goes unreported, and frames that nest
// tell of it by their extents, so the bound is long: a resting desktop never wakes the reader.
class WindowListReader {
public:
    static constexpr std::uint32_t maxWindows = 4096;
    static constexpr std::chrono::seconds trustFor{60};

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Asks for the root window's events at once, so the first read already has them covered.
    WindowListReader(XcbConnection& connection, std::optional<std::uint32_t> ownProcess,
                     Clock clock = std::chrono::steady_clock::now);

    std::vector<stage::WindowInfo> read();
    // The active window as of the last read; none when no window is active.
    std::optional<xcb_window_t> activeWindow() const { return active_; }
    // Every window the window manager lists as of the last read, hidden, elsewhere or this
    // process's too, bottom to top.
    const std::vector<xcb_window_t>& managed() const { return managed_; }
    // Takes the events waiting on the connection, without blocking; true when one of them, or an
    // earlier one, could change the next answer.
    bool changedSinceRead();
    // When the server was last asked for the answer.
    std::chrono::steady_clock::time_point answeredAt() const { return answeredAt_; }

    // The properties of a window this reader uses, as 32-bit words (empty when unset).
    struct Properties {
        std::vector<std::uint32_t> state, type, desktop, pid, opacity, frameExtents, clientShadows;
    };

private:
    // Asks the server for its current list and keeps it as the answer.
    std::vector<stage::WindowInfo> readFromServer();
    // Asks for word of changes to a window's properties and geometry from now on.
    void watch(xcb_window_t window);
    // Takes the events already read off the connection (`fetch` false) or also those waiting in
    // its socket, without blocking. Forgets the properties of windows reported changed, and marks
    // the answer stale when an event could change it.
    void takeEvents(bool fetch);
    void take(const xcb_generic_event_t& event);
    bool isWatchedProperty(xcb_atom_t atom) const;
    std::optional<stage::WindowInfo> describe(xcb_window_t window, const QRectF& client, const Properties& properties,
                                              const std::vector<std::uint32_t>& currentDesktop) const;

    XcbConnection& connection_;
    std::optional<std::uint32_t> ownProcess_;
    Clock clock_;
    std::unordered_map<xcb_window_t, Properties> known_;
    std::optional<std::vector<stage::WindowInfo>> answer_;
    std::optional<xcb_window_t> active_;
    std::vector<xcb_window_t> managed_;
    std::chrono::steady_clock::time_point answeredAt_;
    // The request that read the answer's stacking list: events the server sent before handling
    // it are part of the answer already.
    std::uint32_t answerSequence_ = 0;
    bool stale_ = false;
};

} // namespace kobble::platform
