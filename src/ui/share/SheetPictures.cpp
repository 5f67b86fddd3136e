/*
 * Answers QML's image requests from find_, fitting each picture inside the requested size with its
 * proportions kept.
 */
#include "ui/share/SheetPictures.hpp"

namespace kobble::ui {

QImage SheetPictures::requestImage(const QString& name, QSize* size, const QSize& requestedSize) {
    QImage picture = find_(name);
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    } else if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The size after scaling: a 400x200 picture requested at 100x100 reports 100x50.
    if (size) *size = picture.size();
    return picture;
}

} // namespace kobble::ui
