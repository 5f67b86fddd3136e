#pragma once

#include "core/time/Date.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QRectF>
#include <span>

namespace kobble::stage {

class PetActor;

// What a card beside the pet keeps clear of: its drawing and the props it holds (scene points).
QRectF menuAnchorRect(const PetActor& actor, std::span<const QRectF> heldFrames, core::Date now);
// Where a card beside `anchor` may lie on the display (display points): under the top panels,
// above the bottom panel unless the pet stands beside that panel's bar rather than over it.
QRectF menuBounds(const DisplayInfo& display, const QRectF& anchor);
// Keeps the pet sitting (or looking) still for `seconds`, renewed once less than half is left; a
// walk with somewhere to be, and every other busy mode, is left alone.
void steady(PetActor& actor, core::Date now, double seconds, bool looking);

} // namespace kobble::stage
