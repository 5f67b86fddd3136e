#pragma once

#include <QPointF>

namespace kobble::stage {

// Where the mouse pointer is, in desktop space.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPointF location() const = 0;
};

} // namespace kobble::stage
