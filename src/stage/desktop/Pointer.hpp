#pragma once

#include "stage/types/HeldKey.hpp"

#include <QPointF>
#include <set>

namespace kobble::stage {

// Where the mouse pointer is, in desktop space.
class Pointer {
public:
    // The pointer and the modifier keys held down, both from one answer of the desktop.
    struct Reading {
        QPointF location;
        std::set<HeldKey> held;
    };

    virtual ~Pointer() = default;
    virtual QPointF location() const = 0;
    // The buttons held down, a bit each: 1 left, 2 right, 4 middle.
    virtual unsigned buttons() const { return 0; }
    // Whether the desktop tells the stage of every move (`StagePointer::pointerMoved`): then a
    // stage at rest need not ask where the pointer is on a timer of its own.
    virtual bool toldOfMotion() const { return false; }
    // Starts a reading now that a look later in this wake-up takes without waiting for the desktop.
    virtual void askAhead() {}
    // A desktop that cannot say which keys are held reports none.
    virtual Reading withKeys() const { return {location(), {}}; }
};

} // namespace kobble::stage
