#pragma once

#include <string>

namespace kobble::platform {

// What the tray icon tells at a glance, each input independent of the others.
struct TrayMarks {
    bool putAway = false;       // drawn as an outline
    bool eventRunning = false;  // a star
    int pendingPermissions = 0; // a dot, and the icon asks for attention
    int chaosLevel = 0; // 0 to 5: as many paws, and said in the label

    bool operator==(const TrayMarks&) const = default;

    bool dot() const { return pendingPermissions > 0; }
    // The label is offered as a tooltip only when it says more than the name.
    bool wantsToolTip() const { return chaosLevel > 0 || dot(); }
};

// The icon's label: "Kobble", then what is left to set up and the chaos level.
std::string trayLabel(const TrayMarks& marks);

} // namespace kobble::platform
