#include "app/glue/studio/Studio.hpp"

#include "content/text/Localization.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

Studio::Studio(stage::StageExtras& stage, stage::StageReports& reports, AppShell& shell, Roads roads)
    : stage_(stage), shell_(shell), roads_(std::move(roads)) {
    hearings_.push_back(reports.on<stage::report::StudioEnded>([this](const auto&) { stageStudioEnded(); }));
}

void Studio::toggleStudio(std::optional<scene::Backdrop> backdrop) {
    if (studioOn_ && (!backdrop || stage_.studioBackdrop() == backdrop)) return stage_.endStudio();
    // Remembered even when the start is refused below.
    if (backdrop && roads_.backdrop() != *backdrop) roads_.storeBackdrop(*backdrop);
    if (studioOn_) return stage_.startStudio(roads_.backdrop(), studioHint(), true, {});
    if (roads_.unseen()) return shell_.beep();
    roads_.clearDesktop();
    std::weak_ptr<char> alive = alive_;
    stage_.startStudio(roads_.backdrop(), studioHint(), true, [this, alive] {
        if (!alive.expired() && roads_.stirThingsUp) roads_.stirThingsUp();
    });
    studioOn_ = stage_.studioBackdrop().has_value();
    if (studioOn_) shell_.announce(content::L("Studio mode on. Something starts in 3 seconds."));
}

std::string Studio::studioHint() const {
    if (const auto combo = roads_.combo())
        return content::L("Studio mode is on. Press {combo} or use the Kobble panel to turn it off.",
                          {{"combo", combo->display()}});
    return content::L("Studio mode is on. Use the Kobble panel to turn it off.");
}

void Studio::stageStudioEnded() {
    if (!studioOn_) return;
    studioOn_ = false;
    shell_.announce(content::L("Studio mode off."));
    std::weak_ptr<char> alive = alive_;
    roads_.later(helpersAfter, [this, alive] {
        if (!alive.expired()) roads_.evaluateHelpers();
    });
}

} // namespace kobble::app
