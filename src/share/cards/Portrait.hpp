#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"

#include <QRectF>

class QPainter;

namespace kobble::share {

// The pet sitting, filling the square `frame` (the painter's units), drawn at the painter's own
// pixel density so a scaled card gets sharp pets; mirrored to face left when `flipped`. Nothing is
// drawn when the picture cannot be made.
void drawPortrait(QPainter& painter, const render::PetLook& look, core::Mood mood, const QRectF& frame,
                  bool flipped = false);

} // namespace kobble::share
