#include "stage/debug/DesktopFrame.hpp"

#include "stage/controller/StageController.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace kobble::stage {

std::optional<QRectF> frameOnDesktop(const StageController& stage, DisplayID display, const QRectF& frame) {
    const auto info = std::ranges::find(stage.displays(), display, &DisplayInfo::id);
    if (info == stage.displays().end()) return std::nullopt;
    // The frame runs up from the display's bottom; the desktop's rows down from its top.
    const QPointF origin = info->frame.topLeft();
    return QRectF(stage.space().toDesktop(origin + QPointF(frame.left(), frame.bottom())),
                  stage.space().toDesktop(origin + QPointF(frame.right(), frame.top())));
}

std::string describeFrame(const QRectF& frame) {
    return fmt::format("{:.0f} {:.0f} {:.0f}x{:.0f}", frame.left(), frame.top(), frame.width(), frame.height());
}

} // namespace kobble::stage
