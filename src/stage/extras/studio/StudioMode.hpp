#pragma once

#include "core/time/Date.hpp"
#include "scene/art/Backdrop.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/access/ScreenReader.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {
class Node;
class SpriteNode;
} // namespace kobble::scene

namespace kobble::stage {

class OverlayViews;
class StageController;
class StageHooks;
struct OverlayItem;

// Studio mode: an opaque painted backdrop behind the pets on every display, so the desktop
// disappears while the user films them. Cards, banners and the island keep out of the way; a run
// may open with a 3, 2, 1 countdown, a click on the backdrop says how to leave, and the run ends by
// itself after ten minutes. Main thread only.
class StudioMode {
public:
    static constexpr double minutes = 10;
    static constexpr double backdropZ = -100; // below the pets' layer
    static constexpr int announcePriority = 90;
    static constexpr double hintSeconds = 3;
    static constexpr const char* backdropName = "studioBackdrop";

    // Without `screenReader` the countdown and the hint are not announced.
    StudioMode(StageController& stage, StageHooks& hooks, StageClock& clock, OverlayViews& views,
               scene::ViewContext context, ScreenReader* screenReader);
    ~StudioMode();
    StudioMode(const StudioMode&) = delete;
    StudioMode& operator=(const StudioMode&) = delete;

    // Starts a run, or paints the running one's backdrop anew (its countdown and `then` ignored).
    // Nothing while the stage is hidden: `then` never runs.
    void start(scene::Backdrop backdrop, const std::string& hint, bool countdown, std::function<void()> then);
    void end();
    // One backdrop per display of the stage: new displays get one fading in, gone ones lose theirs.
    void layout();
    void showHint();

    bool running() const { return run_ != nullptr; }
    std::optional<scene::Backdrop> backdrop() const;
    std::optional<core::Date> until() const;
    // What shows now, for those who look.
    std::shared_ptr<scene::Node> backdropOn(DisplayID display) const;
    const OverlayItem* countdown() const;
    const OverlayItem* hint() const;

private:
    struct Run {
        scene::Backdrop backdrop;
        core::Date until;
        std::string hintText;
        std::map<DisplayID, std::shared_ptr<scene::SpriteNode>> backdrops;
        std::shared_ptr<OverlayItem> countdown, hint;
    };

    std::shared_ptr<scene::SpriteNode> makeBackdrop(const DisplayInfo& display,
                                                    scene::Backdrop backdrop) const;
    void startCountdown(std::function<void()> then);
    void showNumber(int number);
    void hideAlerts();
    void showAlerts();
    static void takeOff(std::shared_ptr<OverlayItem>& item);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    OverlayViews& views_;
    scene::ViewContext context_;
    ScreenReader* screenReader_;
    std::shared_ptr<Run> run_;
    Later later_{clock_}; // the current run's countdown: cancelled when the run ends
};

} // namespace kobble::stage
