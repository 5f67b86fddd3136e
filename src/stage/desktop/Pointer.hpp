#pragma once

#include <QPointF>

namespace kobble::stage {

// Where the mouse pointer is, in desktop space.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPointF location() const = 0;
    // The buttons held down, a bit each: 1 left, 2 right, 4 middle.
    virtual unsigned buttons() const { return 0; }
};

} // namespace kobble::stage
