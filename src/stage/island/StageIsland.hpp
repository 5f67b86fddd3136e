#pragma once

#include "stage/access/ScreenReader.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/island/IslandViews.hpp"
#include "stage/types/OverlayItem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

// The island over a notched display: standing content the application keeps up to date and
// short timed alerts, hidden, compact or expanded, and out of the pointer's way. One island view
// per display at most, drawn on that display's overlay. Main thread only; delayed closings hold
// this object weakly and act only on the very window they were scheduled for.
class StageIsland {
public:
    struct Window {
        std::shared_ptr<scene::NotchIslandState> state;
        std::shared_ptr<OverlayItem> item;
        QRectF notch; // stage points
        DisplayID display = 0;
    };
    struct Alert {
        scene::NotchIslandModel model;
        core::Date until;
    };
    static constexpr double introSeconds = 3;
    static constexpr double shortestAlert = 4;
    static constexpr double closeAfter = 0.6;
    static constexpr double pointerRest = 0.8;
    static constexpr double hotMargin = 30;
    static constexpr int announcePriority = 50;
    static constexpr double stripWidth = 200;
    // Two lines of a compact wing (a countdown over its detail) stand in it whole.
    static constexpr double lowestStrip = 36;

    StageIsland(StageController& stage, StageHooks& hooks, StageClock& clock, IslandViews& views)
        : stage_(stage), hooks_(hooks), clock_(clock), views_(views) {}
    StageIsland(const StageIsland&) = delete;
    StageIsland& operator=(const StageIsland&) = delete;

    // Where the island is announced; none: nowhere.
    ScreenReader* screenReader = nullptr;

    // Sets or clears the standing content; content that newly appears shows expanded for 3 s.
    void setIsland(const std::optional<scene::NotchIslandModel>& model);
    // Shows a timed alert for at least 4 s; false when the island cannot show it.
    bool notchAlert(const scene::NotchIslandModel& model, double seconds);
    bool hasNotch() const;

    std::optional<DisplayInfo> islandDisplay() const;
    scene::NotchIslandPresentation islandWanted() const;
    void refreshIsland();
    // Ends alerts and intros on time and keeps the island out of the pointer's way.
    void updateIsland(core::Date now);
    // Only ends alerts and intros on time: the pointer's own ticks keep it out of the way.
    void expire(core::Date now);

    // The display's notch; without one, the primary display's top-centre strip stands in for it.
    std::optional<QRectF> notchOf(const DisplayInfo& display) const;
    const std::map<DisplayID, Window>& windows() const { return windows_; }
    const std::optional<scene::NotchIslandModel>& standing() const { return base_; }
    const std::optional<Alert>& alert() const { return alert_; }
    // Whether the island shows anything now (pets leave the notch alone then).
    bool showing() const;

private:
    static QRectF windowFrame(const QRectF& notch);
    void place(Window& window, const DisplayInfo& display);
    void open(const DisplayInfo& display);
    // Hides the window now and closes it a little later when `stillUnwanted` holds then.
    void hideAndClose(DisplayID display, std::function<bool(StageIsland&)> stillUnwanted);
    static void present(Window& window, scene::NotchIslandPresentation presentation);
    bool blocked() const { return stage_.isHidden() || hooks_.extras().studioRunning(); }

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    IslandViews& views_;
    std::shared_ptr<StageIsland*> self_ = std::make_shared<StageIsland*>(this);
    std::optional<scene::NotchIslandModel> base_;
    std::optional<Alert> alert_;
    std::optional<core::Date> introUntil_;
    core::Date pointerNear_ = core::Date::fromSeconds(-1e12);
    std::map<DisplayID, Window> windows_;
};

} // namespace kobble::stage
