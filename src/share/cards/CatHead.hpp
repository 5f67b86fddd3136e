#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kobble::share {

// The product's mark: a cat's head with two ears at the top and a round chin, filling `rect`.
struct CatHead {
    CatHead() = delete;
    static QPainterPath path(const QRectF& rect);
};

} // namespace kobble::share
