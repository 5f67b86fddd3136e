#pragma once

#include "scene/graph/Texture.hpp"

#include <QColor>

namespace kobble::stage {

// Flat one-colour copies of pet pictures, for the outline mark. Each is drawn once per picture
// and colour and shared by every pet that shows that picture. Main thread only.
namespace Silhouettes {

// The picture in `colour` wherever it has coverage, with its alpha, in the same place on its
// canvas; white when no colour is given. A picture without pixels gives one without pixels; one
// that cannot be drawn is returned unchanged.
scene::Texture of(const scene::Texture& texture, QColor colour = Qt::white);

} // namespace Silhouettes

} // namespace kobble::stage
