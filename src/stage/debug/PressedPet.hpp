#pragma once

#include <QPointF>
#include <optional>

namespace kobble::stage {

class PetActor;
class StageController;

// The pet a press at `point` (desktop pixels) lands on, as the stage picks it: the topmost shown
// pet whose hit rectangle holds the point; none where no pet is.
const PetActor* petPressedAt(const StageController& stage, QPointF point);

// A whole-pixel point of `pet` (desktop pixels) that no pet in front of it covers, nor the points
// two pixels around it, where a press lands on it; none while it is hidden or others cover all of
// it but slivers.
std::optional<QPointF> uncoveredPoint(const StageController& stage, const PetActor& pet);

// Whether a press at the pointer, where the stage sees it now, lands on `pet`.
bool underThePointer(const StageController& stage, const PetActor& pet);

} // namespace kobble::stage
