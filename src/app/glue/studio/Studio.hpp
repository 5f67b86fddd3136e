#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/StageFeatureSurroundings.hpp"
#include "app/services/shell/AppShell.hpp"
#include "scene/art/Backdrop.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/reports/StageReports.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// Studio mode as the user starts it: the backdrop is chosen and remembered, a start the user
// would not see is refused with the shell's beep, the desktop is cleared of the panel and overlays
// first, and the shell announces the change. The stage runs the mode and reports its end. Main
// thread only.
class Studio {
public:
    static constexpr double helpersAfter = 0.5;

    // Reads and stores the backdrop and reads the hot key in the settings through the model's doors,
    // and whether the user would see the studio in the desktop's situation; `shell` beeps at a
    // refused start and announces the change.
    Studio(const Doors& doors, stage::StageExtras& stage, stage::StageReports& reports, AppShell& shell,
           StageFeatureSurroundings& around);

    // None: start with the stored backdrop, or end. A backdrop: start with it, switch the running
    // studio to it, or end when it already runs.
    void toggleStudio(std::optional<scene::Backdrop> backdrop);
    std::string studioHint() const;
    void stageStudioEnded();
    bool studioOn() const { return studioOn_; }

private:
    // Stage hidden, a call, or a full-screen application in front.
    bool unseen() const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const DesktopSituation& desktop_;
    stage::StageExtras& stage_;
    AppShell& shell_;
    StageFeatureSurroundings& around_;
    bool studioOn_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
