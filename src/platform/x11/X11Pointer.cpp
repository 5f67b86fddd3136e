#include "platform/x11/X11Pointer.hpp"

namespace kobble::platform {

X11Pointer::~X11Pointer() { dropAsked(); }

X11Pointer::State X11Pointer::current(bool recentWillDo) const {
    const auto now = Clock::now();
    if (held_ && (framing_ || (recentWillDo && now - heldAt_ < reuseFor))) return *held_;
    if (asked_ && now - askedAt_ < freshFor) {
        held_ = answer(*asked_);
        asked_.reset();
    } else {
        dropAsked();
        held_ = query();
    }
    heldAt_ = now;
    return *held_;
}

// A frame starts from the freshest answer there is.
void X11Pointer::beginFrame() {
    framing_ = true;
    held_.reset();
}

void X11Pointer::endFrame() {
    framing_ = false;
    dropAsked();
    asked_ = xcb_query_pointer(connection_.get(), connection_.root());
    askedAt_ = Clock::now();
}

void X11Pointer::dropAsked() const {
    if (asked_) xcb_discard_reply(connection_.get(), asked_->sequence);
    asked_.reset();
}

X11Pointer::State X11Pointer::query() const {
    return answer(xcb_query_pointer(connection_.get(), connection_.root()));
}

X11Pointer::State X11Pointer::answer(xcb_query_pointer_cookie_t cookie) const {
    auto reply = xcbReply(xcb_query_pointer_reply(connection_.get(), cookie, nullptr));
    if (!reply) return {};
    return {.location = QPointF(reply->root_x, reply->root_y),
            .left = (reply->mask & XCB_BUTTON_MASK_1) != 0,
            .middle = (reply->mask & XCB_BUTTON_MASK_2) != 0,
            .right = (reply->mask & XCB_BUTTON_MASK_3) != 0};
}

} // namespace kobble::platform
