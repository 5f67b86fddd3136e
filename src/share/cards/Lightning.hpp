#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kobble::share {

// The bolt between two stars of an episode, filling `rect`.
struct Lightning {
    Lightning() = delete;
    static QPainterPath path(const QRectF& rect);
};

} // namespace kobble::share
