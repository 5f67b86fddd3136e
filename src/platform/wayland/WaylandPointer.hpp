#pragma once

#include "stage/desktop/Pointer.hpp"

#include <QPointF>

namespace kobble::platform {

// The mouse pointer as a Wayland client knows it: only over its own surfaces' input regions, and
// through a drag that began there. Elsewhere the compositor says nothing of it, and the stage
// hears it as off every display.
class WaylandPointer final : public stage::Pointer {
public:
    // Where the stage hears a pointer that is over no surface of ours.
    static constexpr QPointF away{-1e6, -1e6};

    ~WaylandPointer() override;

    QPointF location() const override { return location_; }
    unsigned buttons() const override { return buttons_; }
    // All it can know comes as the compositor's events, each told to the stage as it comes.
    bool toldOfMotion() const override { return true; }

    void moved(QPointF location) { location_ = location; }
    void left() { location_ = away; }
    void setButton(unsigned bit, bool down) { buttons_ = down ? buttons_ | bit : buttons_ & ~bit; }

private:
    QPointF location_ = away;
    unsigned buttons_ = 0;
};

} // namespace kobble::platform
