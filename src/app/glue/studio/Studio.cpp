/*
 * Starts, switches and ends studio mode, keeping `studioOn_` in step with the stage. A request
 * passes through ending, remembering the backdrop, switching and refusing, in that order, before a
 * real start. The stage's StudioEnded report leads to stageStudioEnded(), which clears the flag
 * and wakes the helpers a little later.
 */
#include "app/glue/studio/Studio.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/reports/SceneReports.hpp"

#include <utility>

namespace kobble::app {

Studio::Studio(const Doors& doors, stage::StageExtras& stage, stage::StageReports& reports, AppShell& shell,
               StageFeatureSurroundings& around)
    : household_(doors.household), changes_(doors.changes), desktop_(doors.desktop), stage_(stage), shell_(shell),
      around_(around) {
    hearings_.push_back(reports.on<stage::report::StudioEnded>([this](const auto&) { stageStudioEnded(); }));
}

void Studio::toggleStudio(std::optional<scene::Backdrop> backdrop) {
    if (studioOn_ && (!backdrop || stage_.studioBackdrop() == backdrop)) return stage_.endStudio();
    // Remembered even when the start is refused below.
    if (backdrop && household_.settings().backdrop != *backdrop) {
        // Settings are changed as a whole: copy, alter one field, hand back. The starts below read
        // the backdrop from the settings again, so this has to come first.
        AppSettings settings = household_.settings();
        settings.backdrop = *backdrop;
        changes_.setSettings(std::move(settings));
    }
    // A switch passes an empty job, so nothing is stirred up a second time, and the desktop is not
    // cleared again.
    if (studioOn_) return stage_.startStudio(household_.settings().backdrop, studioHint(), true, {});
    if (unseen()) return shell_.beep();
    // Only after the refusal above, so a refused start leaves the panel and overlays as they were.
    around_.clearDesktop();
    // The stage may run the job after this object is gone. The weak pointer expires with `alive_`,
    // and `this` is touched only while it has not.
    std::weak_ptr<char> alive = alive_;
    stage_.startStudio(household_.settings().backdrop, studioHint(), true, [this, alive] {
        if (!alive.expired()) around_.stirThingsUp();
    });
    // The stage has the last word: without a backdrop there the mode counts as off and nothing is
    // announced.
    studioOn_ = stage_.studioBackdrop().has_value();
    if (studioOn_) shell_.announce(content::L("Studio mode on. Something starts in 3 seconds."));
}

std::string Studio::studioHint() const {
    if (const auto combo = household_.settings().combo(HotkeyAction::studio))
        return content::L("Studio mode is on. Press {combo} or use the Kobble panel to turn it off.",
                          {{"combo", combo->display()}});
    return content::L("Studio mode is on. Use the Kobble panel to turn it off.");
}

void Studio::stageStudioEnded() {
    // A report that comes while the mode is already off is ignored, so the end is announced once
    // and the helpers are not asked twice.
    if (!studioOn_) return;
    studioOn_ = false;
    shell_.announce(content::L("Studio mode off."));
    std::weak_ptr<char> alive = alive_;
    around_.later(helpersAfter, [this, alive] {
        if (!alive.expired()) around_.evaluateHelpers();
    });
}

bool Studio::unseen() const {
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    return desktop_.stageHidden() || snapshot.call || snapshot.fullScreen;
}

} // namespace kobble::app
