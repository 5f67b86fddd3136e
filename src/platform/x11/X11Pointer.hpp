#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Pointer.hpp"

#include <QPointF>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace kobble::platform {

// The mouse pointer on an X11 desktop: where it is and which buttons are down. A question is a
// round trip unless an answer is at hand: within a frame one answer stands for the whole frame,
// and it was asked for as the previous frame ended, so a steady run of frames never waits for the
// server; between frames a location a few milliseconds old stands too.
//
// Where the server reports raw pointer input (XInput 2.1), an answer stands as long as no motion
// or button came after it, for up to `trustFor`: a still pointer costs the server nothing, and the
// last frame before the held answer runs out asks for the next one's. The reports arrive on the
// connection, which the caller reads (`readEventsWith`) and hands over.
class X11Pointer final : public stage::Pointer {
public:
    struct State {
        QPointF location;
        bool left = false, middle = false, right = false;
        std::set<stage::HeldKey> keys; // Control, Shift, Mod1 (option) and Mod4 (command) held
        bool operator==(const State&) const = default;
    };

    // An answer asked for longer ago than this is too old for the next frame.
    static constexpr std::chrono::milliseconds freshFor{50};
    // Between frames, a location taken or known to stand this recently still stands.
    static constexpr std::chrono::milliseconds reuseFor{20};
    // With raw input reported, the longest an answer stands: a pointer moved by a program (a warp,
    // a remote desktop) sends no raw input, and a click just after such a move must not miss.
    static constexpr std::chrono::milliseconds trustFor{200};
    // With raw input reported, a held answer checked this recently stands without reading the
    // connection again.
    static constexpr std::chrono::milliseconds readEvery{1};

    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    // On a connection the caller owns and flushes.
    explicit X11Pointer(XcbConnection& connection, Clock clock = std::chrono::steady_clock::now);
    ~X11Pointer() override;
    X11Pointer(const X11Pointer&) = delete;
    X11Pointer& operator=(const X11Pointer&) = delete;

    // How the pointer has what the server sent read: `read` takes every event waiting on the
    // connection and hands each to `takeEvent` (and to whoever else wants it). Without it every
    // answer is asked for.
    void readEventsWith(std::function<void()> read) { readEvents_ = std::move(read); }
    // An event from the connection: true when it was raw pointer input.
    bool takeEvent(const xcb_generic_event_t& event);
    // Whether raw motion came since the last call.
    bool tookMotion() { return std::exchange(moved_, false); }
    // Where another connection's event (a press, a move over one of our windows) put the pointer:
    // the freshest answer there is, until the next input.
    void saw(const State& state);

    // Between frames, a location a few milliseconds old stands. The buttons are asked for unless
    // raw input is reported and none came since the held answer.
    QPointF location() const override { return current(true).location; }
    State state() const { return current(false); }
    bool toldOfMotion() const override { return watching(); }
    // Asks now, unless the held answer still stands; the answer waits on the connection for the
    // next look within `freshFor`.
    void askAhead() override;
    unsigned buttons() const override;

    // The keys come from an answer at most `freshFor` old: letting go of a key sends no raw input,
    // so an answer held since then would still show it down.
    Reading withKeys() const override;

    void beginFrame();
    // Asks for the next frame's answer, unless the pointer is still and the held answer will
    // still stand then (judged by the time since the last frame began); it leaves with the
    // connection's next flush.
    void endFrame();
    // Whether an answer asked for is on its way.
    bool asking() const { return asked_.has_value(); }

private:
    State current(bool recentWillDo) const;
    // Whether raw input is reported and read: then a still pointer needs no question.
    bool watching() const { return inputOpcode_ != 0 && readEvents_; }
    // Whether the held answer still stands: nothing moved or pressed since it was asked for.
    bool heldStands() const;
    // Whether no raw input came since the held answer; `read` takes the connection's events first.
    bool untouched(bool read) const;
    State answer(xcb_query_pointer_cookie_t cookie) const;
    // The answer when it has come, without waiting for it.
    std::optional<State> answerIfCome(xcb_query_pointer_cookie_t cookie) const;
    static State stateOf(const xcb_query_pointer_reply_t* reply);
    // Holds the answer asked for when it has come, as of when it was asked.
    void takeAskedIfCome();
    void dropAsked() const;

    XcbConnection& connection_;
    Clock clock_;
    std::uint8_t inputOpcode_ = 0; // the XInput extension's, when it reports raw input; 0: it does not
    std::function<void()> readEvents_;
    bool framing_ = false;
    mutable bool frameAnswered_ = false; // the held answer is the frame's
    bool moving_ = true; // raw input came since the last frame asked
    bool moved_ = false; // raw motion came since `tookMotion`
    std::optional<std::uint32_t> lastInput_; // the sequence number of the latest raw input
    mutable std::optional<State> held_;
    mutable std::uint32_t heldSequence_ = 0;
    mutable TimePoint heldAt_;
    mutable TimePoint checkedAt_; // when the held answer was last known to stand
    mutable std::optional<xcb_query_pointer_cookie_t> asked_;
    TimePoint askedAt_;
    std::optional<TimePoint> frameBegan_;
    TimePoint::duration frameGap_{}; // between the last two frames' beginnings
};

} // namespace kobble::platform
