#pragma once

#include <QColor>
#include <QImage>

namespace kobble::stage {

// Flat one-colour copies of pet pictures, for the outline mark. Each is drawn once per picture
// and colour and shared by every pet that shows that picture. Main thread only.
namespace Silhouettes {

// The picture in `colour` wherever it has coverage, with its alpha; white when no colour is
// given. A null picture gives a null image; one that cannot be drawn is returned unchanged.
QImage of(const QImage& texture, QColor colour = Qt::white);

} // namespace Silhouettes

} // namespace kobble::stage
