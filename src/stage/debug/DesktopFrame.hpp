#pragma once

#include "stage/geometry/DisplayInfo.hpp"

#include <QRectF>
#include <optional>
#include <string>

namespace kobble::stage {

class StageController;

// A frame on a display (display points, y up from its bottom) in desktop pixels (y down from the
// desktop's top), as a harness on the desktop looks for it; none for a display gone.
std::optional<QRectF> frameOnDesktop(const StageController& stage, DisplayID display, const QRectF& frame);

// "1540 40 360x180": a frame in desktop pixels as the verbs tell it.
std::string describeFrame(const QRectF& frame);

} // namespace kobble::stage
