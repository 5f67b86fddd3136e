#pragma once

#include <QPointF>
#include <optional>

namespace kobble::stage {

class StageController;
struct OverlayItem;

// Where the first button of a drawn card lies on the desktop, in desktop pixels, for a harness to
// click; none for a card that is not drawn or whose display is gone.
std::optional<QPointF> cardButtonOnDesktop(const StageController& stage, const OverlayItem& card);
// Where its close button lies, as the first button's.
std::optional<QPointF> cardCloseOnDesktop(const StageController& stage, const OverlayItem& card);

} // namespace kobble::stage
