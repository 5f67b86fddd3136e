#pragma once

#include "stage/access/StageAccessibility.hpp"

#include <QRect>
#include <QWindow>
#include <functional>
#include <vector>

class QAccessibleInterface;

namespace kobble::platform {

class StageCore;

// What a window shows, asked afresh on every question; the view maps the window's points to the
// screen.
using AccessibleContent = std::function<std::vector<stage::AccessibleElement>(const stage::AccessibleView&)>;
// Where the overlay covers the screen, in the desktop's pixels (the stage's points); empty while
// it shows nowhere.
using AccessibleFrame = std::function<QRect()>;

// Lets screen readers (AT-SPI through Qt's accessibility) find what an overlay shows: `window`
// answers as a group named after the program whose children are its content, laid out over
// `frame`. Replaces the window's earlier content; the window is forgotten once destroyed. Main
// thread only.
void makeAccessible(QWindow& window, AccessibleFrame frame, AccessibleContent content);

// What the overlay of `display` shows: the stage's elements there, then the helper card showing
// there. `core` outlives the window made accessible with it.
AccessibleContent stageContent(StageCore& core, stage::DisplayID display);

// The window's answer to Qt's question for its accessible root (QWindow::accessibleRoot), which a
// plain QWindow leaves unanswered: without it the window is not among the application's children
// and screen readers never reach it.
QAccessibleInterface* overlayAccessibleRoot(const QWindow& window);

// A window of Qt's that stands for an overlay Qt does not draw (a Wayland layer surface) in the
// application's accessibility tree. Never shown.
class AccessibleStandIn final : public QWindow {
public:
    QAccessibleInterface* accessibleRoot() const override { return overlayAccessibleRoot(*this); }
};

} // namespace kobble::platform
