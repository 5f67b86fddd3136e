#pragma once

#include "stage/held/drags/HeldDragOut.hpp"

#include <QWindow>
#include <functional>

namespace kobble::platform {

// Drags a held thing out of a display's overlay into other programs with Qt's drag and drop
// (XDND), offering a copy only. The drag runs the event loop until the drop, so frames go on.
class QtHeldDrag final : public stage::HeldDragOut {
public:
    explicit QtHeldDrag(std::function<QWindow*(stage::DisplayID)> window) : window_(std::move(window)) {}

    void drag(const stage::HeldDragItems& items, const QImage& image, QRectF square, stage::DisplayID display,
              std::function<void(bool accepted)> ended) override;

private:
    std::function<QWindow*(stage::DisplayID)> window_;
};

} // namespace kobble::platform
