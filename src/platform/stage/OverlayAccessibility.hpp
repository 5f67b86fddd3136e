#pragma once

#include "stage/access/StageAccessibility.hpp"

#include <QWindow>
#include <functional>
#include <vector>

namespace kobble::platform {

// What a window shows, asked afresh on every question; the view maps the window's points to the
// screen.
using AccessibleContent = std::function<std::vector<stage::AccessibleElement>(const stage::AccessibleView&)>;

// Lets screen readers (AT-SPI through Qt's accessibility) find what an overlay window shows: the
// window answers as a pane whose children are its content. Replaces the window's earlier content;
// the window is forgotten once destroyed. Main thread only.
void makeAccessible(QWindow& window, AccessibleContent content);

} // namespace kobble::platform
