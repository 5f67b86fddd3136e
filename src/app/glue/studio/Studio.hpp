#pragma once

#include "app/hotkeys/KeyCombo.hpp"
#include "app/services/shell/AppShell.hpp"
#include "scene/art/Backdrop.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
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

    struct Roads {
        std::function<scene::Backdrop()> backdrop; // the stored choice
        std::function<void(scene::Backdrop)> storeBackdrop;
        std::function<std::optional<KeyCombo>()> combo; // the studio hot key, none when off
        // Stage hidden, a call, or a full-screen application in front.
        std::function<bool()> unseen;
        std::function<void()> clearDesktop; // the moment toast, a waiting courier, the panel
        std::function<void()> stirThingsUp; // may be empty: the countdown then ends quietly
        std::function<void()> evaluateHelpers;
        std::function<void(double seconds, std::function<void()>)> later;
    };

    Studio(stage::StageExtras& stage, stage::StageReports& reports, AppShell& shell, Roads roads);

    // None: start with the stored backdrop, or end. A backdrop: start with it, switch the running
    // studio to it, or end when it already runs.
    void toggleStudio(std::optional<scene::Backdrop> backdrop);
    std::string studioHint() const;
    void stageStudioEnded();
    bool studioOn() const { return studioOn_; }

private:
    stage::StageExtras& stage_;
    AppShell& shell_;
    Roads roads_;
    bool studioOn_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
