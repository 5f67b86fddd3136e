#include "platform/held/QtHeldDrag.hpp"

#include "platform/held/HeldMimeData.hpp"

#include <QDrag>
#include <QPixmap>

namespace kobble::platform {

void QtHeldDrag::drag(const stage::HeldDragItems& items, const QImage& image, QRectF square, stage::DisplayID display,
                      std::function<void(bool accepted)> ended) {
    QWindow* source = window_ ? window_(display) : nullptr;
    if (!source) return ended(false);
    std::unique_ptr<QMimeData> data;
    if (!items.files.empty()) {
        data = heldMime::files(items.files);
    } else if (items.png) {
        data = heldMime::png(*items.png);
    } else {
        data = heldMime::text(items.text.value_or(""), items.concealed);
    }
    auto* drag = new QDrag(source);
    drag->setMimeData(data.release());
    const double scale = source->devicePixelRatio();
    const int side = static_cast<int>(square.width() * scale);
    QPixmap picture = QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(scale);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(static_cast<int>(square.width() / 2), static_cast<int>(square.height() / 2)));
    // The program that took the drop asks for the data after the drop: Qt keeps the drag, and
    // deletes it once that is over.
    const Qt::DropAction done = drag->exec(Qt::CopyAction, Qt::CopyAction);
    ended(done != Qt::IgnoreAction);
}

} // namespace kobble::platform
