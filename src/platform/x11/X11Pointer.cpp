#include "platform/x11/X11Pointer.hpp"

#include <xcb/xcbext.h>
#include <xcb/xinput.h>

namespace kobble::platform {

namespace {

// Motion and buttons of every device, reported to the root window (XInput 2.1 and later send
// them whatever grabs there are).
std::uint8_t watchRawInput(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present) return 0;
    auto version = xcbReply(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 1), nullptr));
    connection.countRoundTrip();
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1)) return 0;
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
               XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
    if (xcbReply(xcb_request_check(c, xcb_input_xi_select_events_checked(c, connection.root(), 1, &mask.head)))) {
        return 0;
    }
    connection.countRoundTrip();
    return extension->major_opcode;
}

} // namespace

X11Pointer::X11Pointer(XcbConnection& connection, Clock clock)
    : connection_(connection), clock_(std::move(clock)), inputOpcode_(watchRawInput(connection)) {}

X11Pointer::~X11Pointer() { dropAsked(); }

bool X11Pointer::takeEvent(const xcb_generic_event_t& event) {
    if (inputOpcode_ == 0 || (event.response_type & 0x7f) != XCB_GE_GENERIC) return false;
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    if (generic.extension != inputOpcode_) return false;
    if (generic.event_type != XCB_INPUT_RAW_MOTION && generic.event_type != XCB_INPUT_RAW_BUTTON_PRESS &&
        generic.event_type != XCB_INPUT_RAW_BUTTON_RELEASE) {
        return false;
    }
    // An event carries the number of the last request the server had handled when it came.
    lastInput_ = generic.full_sequence;
    moving_ = true;
    if (generic.event_type == XCB_INPUT_RAW_MOTION) moved_ = true;
    return true;
}

void X11Pointer::saw(const State& state) {
    // It stands as an answer asked for now would, until raw input comes (a warp sends none).
    held_ = state;
    heldAt_ = checkedAt_ = clock_();
    frameAnswered_ = framing_;
    dropAsked();
}

bool X11Pointer::heldStands() const {
    if (!watching() || !held_) return false;
    const auto now = clock_();
    if (now - heldAt_ >= trustFor) return false;
    // The timers of one wake-up ask one after another: the first one's read serves them all.
    const bool read = now - checkedAt_ >= readEvery;
    if (!untouched(read)) return false;
    if (read) checkedAt_ = now;
    return true;
}

bool X11Pointer::untouched(bool read) const {
    if (!watching() || !held_) return false;
    if (read) readEvents_();
    return !(lastInput_ && sentSince(*lastInput_, heldSequence_));
}

unsigned X11Pointer::buttons() const {
    // A button goes down or up only with raw input, which a warp does not need: the held answer's
    // buttons stand however old it is while none came.
    const State now = untouched(true) ? *held_ : state();
    return (now.left ? 1u : 0u) | (now.right ? 2u : 0u) | (now.middle ? 4u : 0u);
}

X11Pointer::State X11Pointer::current(bool recentWillDo) const {
    const auto now = clock_();
    if (framing_) {
        if (frameAnswered_) return *held_;
    } else {
        if (held_ && recentWillDo && now - checkedAt_ < reuseFor) return *held_;
        if (heldStands()) return *held_;
    }
    frameAnswered_ = framing_;
    if (asked_ && now - askedAt_ < freshFor) {
        // Between frames the last answer stands while the one asked for is on its way: the next
        // look takes it without waiting.
        const auto come = recentWillDo && held_ && !framing_ ? answerIfCome(*asked_) : answer(*asked_);
        if (!come) return *held_;
        held_ = come;
        asked_.reset();
    } else {
        dropAsked();
        held_ = answer(xcb_query_pointer(connection_.get(), connection_.root()));
        connection_.countRoundTrip();
    }
    heldAt_ = checkedAt_ = now;
    return *held_;
}

stage::Pointer::Reading X11Pointer::withKeys() const {
    State now = current(false);
    if (clock_() - heldAt_ >= freshFor) {
        dropAsked();
        held_ = now = answer(xcb_query_pointer(connection_.get(), connection_.root()));
        connection_.countRoundTrip();
        heldAt_ = checkedAt_ = clock_();
    }
    return {now.location, now.keys};
}

// A frame starts from the freshest answer there is. One too old for it still serves the looks
// between frames, which take a newer one only once it has come.
void X11Pointer::beginFrame() {
    const auto now = clock_();
    frameGap_ = frameBegan_ ? now - *frameBegan_ : TimePoint::duration{};
    frameBegan_ = now;
    frameAnswered_ = heldStands();
    framing_ = true;
}

void X11Pointer::endFrame() {
    framing_ = false;
    takeAskedIfCome();
    dropAsked();
    // A still pointer's held answer serves the next frame too, unless it runs out by then: a
    // question then would make that frame wait for the server.
    const auto now = clock_();
    if (watching() && !moving_ && held_ && now + frameGap_ < heldAt_ + trustFor) return;
    moving_ = false;
    asked_ = xcb_query_pointer(connection_.get(), connection_.root());
    askedAt_ = now;
}

void X11Pointer::askAhead() {
    const auto now = clock_();
    if (heldStands() || (asked_ && now - askedAt_ < freshFor)) return;
    takeAskedIfCome();
    dropAsked();
    asked_ = xcb_query_pointer(connection_.get(), connection_.root());
    askedAt_ = now;
    connection_.flush();
}

// An answer asked for earlier that nobody looked at is still the freshest there is.
void X11Pointer::takeAskedIfCome() {
    if (!asked_) return;
    if (const auto come = answerIfCome(*asked_)) {
        held_ = come;
        heldAt_ = checkedAt_ = askedAt_;
        asked_.reset();
    }
}

void X11Pointer::dropAsked() const {
    if (asked_) xcb_discard_reply(connection_.get(), asked_->sequence);
    asked_.reset();
}

X11Pointer::State X11Pointer::answer(xcb_query_pointer_cookie_t cookie) const {
    heldSequence_ = cookie.sequence;
    return stateOf(xcbReply(xcb_query_pointer_reply(connection_.get(), cookie, nullptr)).get());
}

std::optional<X11Pointer::State> X11Pointer::answerIfCome(xcb_query_pointer_cookie_t cookie) const {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection_.get(), cookie.sequence, &reply, &error) == 0) return std::nullopt;
    const auto taken = xcbReply(static_cast<xcb_query_pointer_reply_t*>(reply));
    (void)xcbReply(error);
    heldSequence_ = cookie.sequence;
    return stateOf(taken.get());
}

X11Pointer::State X11Pointer::stateOf(const xcb_query_pointer_reply_t* reply) {
    if (!reply) return {};
    std::set<stage::HeldKey> keys;
    for (const auto& [mask, key] : {std::pair{XCB_MOD_MASK_CONTROL, stage::HeldKey::control},
                                    std::pair{XCB_MOD_MASK_SHIFT, stage::HeldKey::shift},
                                    std::pair{XCB_MOD_MASK_1, stage::HeldKey::option},
                                    std::pair{XCB_MOD_MASK_4, stage::HeldKey::command}})
        if (reply->mask & mask) keys.insert(key);
    return {.location = QPointF(reply->root_x, reply->root_y),
            .left = (reply->mask & XCB_BUTTON_MASK_1) != 0,
            .middle = (reply->mask & XCB_BUTTON_MASK_2) != 0,
            .right = (reply->mask & XCB_BUTTON_MASK_3) != 0,
            .keys = std::move(keys)};
}

} // namespace kobble::platform
