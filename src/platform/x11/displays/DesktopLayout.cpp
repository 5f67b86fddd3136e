/*
 * Works out how much of each monitor the docks leave free, and lists the docks as panels. Each
 * visible frame starts as the full frame and is cut once for each strut area that overlaps the
 * monitor. It makes no requests to the server.
 */
#include "platform/x11/displays/DesktopLayout.hpp"

#include <algorithm>

namespace kobble::platform {

namespace {

// Cuts the side of `visible` that a reserved strip over `monitor` covers.
void cut(QRectF& visible, const QRectF& monitor, const Strut::Area& area) {
    const QRectF& r = area.rect;
    // The test uses the whole monitor, not what is left of it, so earlier cuts do not change which
    // strips count.
    if (!r.intersects(monitor)) return;
    switch (area.edge) {
    // The deeper strip wins in either order: strips ending at 30 and 50 on the left both leave the
    // edge at 50.
    case Strut::Edge::left: visible.setLeft(std::max(visible.left(), r.right())); break;
    case Strut::Edge::right: visible.setRight(std::min(visible.right(), r.left())); break;
    case Strut::Edge::top: visible.setTop(std::max(visible.top(), r.bottom())); break;
    case Strut::Edge::bottom: visible.setBottom(std::min(visible.bottom(), r.top())); break;
    }
}

} // namespace

DesktopLayout DesktopLayout::of(QSizeF root, std::vector<stage::Screen> monitors, const std::vector<DockWindow>& docks) {
    DesktopLayout layout;
    for (stage::Screen& screen : monitors) {
        QRectF visible = screen.frame;
        for (const DockWindow& dock : docks) {
            if (!dock.strut) continue;
            for (const Strut::Area& area : dock.strut->areas(root)) cut(visible, screen.frame, area);
        }
        // Strips from opposite sides can cross: a left one ending at 600 and a right one starting
        // at 500 give a width of -100. Such a monitor gets an empty rectangle at its own corner.
        screen.visibleFrame = visible.isValid() ? visible : QRectF(screen.frame.topLeft(), QSizeF(0, 0));
        layout.screens.push_back(std::move(screen));
    }
    for (const DockWindow& dock : docks) {
        layout.panels.push_back({.frame = dock.frame, .autoHide = !dock.strut || !dock.strut->reservesSpace()});
    }
    return layout;
}

} // namespace kobble::platform
