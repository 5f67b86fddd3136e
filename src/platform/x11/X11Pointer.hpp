#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Pointer.hpp"

#include <QPointF>
#include <chrono>
#include <optional>

namespace kobble::platform {

// The mouse pointer on an X11 desktop: where it is and which buttons are down. A question is a
// round trip unless an answer is at hand: within a frame one answer stands for the whole frame,
// and it was asked for as the previous frame ended, so a steady run of frames never waits for the
// server; between frames a location a few milliseconds old stands too.
class X11Pointer final : public stage::Pointer {
public:
    struct State {
        QPointF location;
        bool left = false, middle = false, right = false;
        bool operator==(const State&) const = default;
    };

    // An answer asked for longer ago than this is too old for the next frame.
    static constexpr std::chrono::milliseconds freshFor{50};
    // Between frames, a location taken this recently still stands.
    static constexpr std::chrono::milliseconds reuseFor{20};

    // On a connection the caller owns and flushes.
    explicit X11Pointer(XcbConnection& connection) : connection_(connection) {}
    ~X11Pointer() override;
    X11Pointer(const X11Pointer&) = delete;
    X11Pointer& operator=(const X11Pointer&) = delete;

    // Between frames, a location a few milliseconds old stands; the buttons are always asked for.
    QPointF location() const override { return current(true).location; }
    State state() const { return current(false); }

    void beginFrame();
    // Asks for the next frame's answer; it leaves with the connection's next flush.
    void endFrame();

    using Clock = std::chrono::steady_clock;

private:
    State current(bool recentWillDo) const;
    State query() const;
    State answer(xcb_query_pointer_cookie_t cookie) const;
    void dropAsked() const;

    XcbConnection& connection_;
    bool framing_ = false;
    mutable std::optional<State> held_;
    mutable Clock::time_point heldAt_;
    mutable std::optional<xcb_query_pointer_cookie_t> asked_;
    Clock::time_point askedAt_;
};

} // namespace kobble::platform
