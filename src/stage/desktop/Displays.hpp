#pragma once

#include "stage/geometry/DisplayInfo.hpp"

#include <QRectF>
#include <string>
#include <vector>

namespace kobble::stage {

// One monitor as the desktop reports it, in desktop space (origin at the top left of the whole
// desktop, y down).
struct Screen {
    DisplayID id = 0;
    QRectF frame;
    QRectF visibleFrame; // less the edges panels reserve
    double scale = 1;    // device pixels per point
    double refreshRate = 60;
    std::string uuid; // stable across reconnects; empty when unknown

    bool operator==(const Screen&) const = default;
};

// The device pixels per point of monitor `display`: crisp (2) when it is not connected.
inline double scaleOf(const std::vector<Screen>& screens, DisplayID display) {
    for (const Screen& screen : screens)
        if (screen.id == display) return screen.scale;
    return 2;
}

// A panel (dock window) that reserves a screen edge, in desktop space.
struct Panel {
    QRectF frame;
    bool autoHide = false;

    bool operator==(const Panel&) const = default;
};

// The desktop's monitors and panels. The primary monitor comes first; the stage's coordinates
// start at its bottom-left corner.
class Displays {
public:
    virtual ~Displays() = default;
    virtual std::vector<Screen> screens() const = 0;
    // The same into `into`, in the room it has: what a check every few seconds of frames reads.
    virtual void readScreens(std::vector<Screen>& into) const { into = screens(); }
    virtual std::vector<Panel> panels() const = 0;
};

} // namespace kobble::stage
