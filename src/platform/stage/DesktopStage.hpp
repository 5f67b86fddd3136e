#pragma once

#include "core/Uuid.hpp"
#include "platform/held/QtHeldDrag.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/stage/StageCore.hpp"
#include "platform/x11/overlay/Compositor.hpp"
#include "platform/x11/overlay/OverlayPanels.hpp"
#include "platform/x11/overlay/X11ClickThrough.hpp"
#include "platform/x11/X11Pointer.hpp"
#include "scene/graph/SceneRenderer.hpp"

#include <QObject>
#include <QPointF>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace kobble::platform {

class X11Displays;
class X11DragSelection;
class X11WindowList;
class XcbConnection;

// The pets' stage on an X11 desktop: the stage controller and its world, fed by the desktop's
// monitors, windows and pointer, and one overlay window per monitor in use, kept in step with the
// controller's scenes. One frame timer drives the frames: each frame updates the scenes (which
// tick the world while frames drive it), lets the overlays' input shapes follow the pets, and
// repaints and shows only what changed; a frame in which nothing changed paints nothing.
// Main thread only.
class DesktopStage : private ClickableOverlays {
public:
    struct Options {
        std::string display; // as in $DISPLAY; empty for $DISPLAY itself
        // Through XWayland the display is the compositor's X server (see `chooseStage`).
        StageRoute route = StageRoute::x11;
        const render::Theme& theme;
        std::string petLanguage = "en";
        std::uint64_t seed = 0;
    };

    // The stage, or the sentence telling the user why the pets cannot be shown here: no X display,
    // or no compositing manager (without one the overlays would be black).
    [[nodiscard]] static std::expected<std::unique_ptr<DesktopStage>, std::string> open(const Options& options);
    ~DesktopStage();
    DesktopStage(const DesktopStage&) = delete;
    DesktopStage& operator=(const DesktopStage&) = delete;

    stage::StageController& controller() { return core_->controller(); }
    stage::StageWorld& world() { return core_->world(); }
    stage::StagePointing& pointing() { return core_->pointing(); }
    // The cards, the island, live moments and the replay.
    stage::StageMomentsLive& moments() { return core_->moments(); }
    stage::StageProjectsLive& projects() { return core_->projects(); }
    StageCore& core() { return *core_; }
    // For the application's stage glue.
    stage::StageHooks& hooks() { return core_->hooks(); }
    stage::StageClock& clock() { return core_->clock(); }

    // The first start says in the log which windows the pets can see, where that is not all of them.
    void start();
    // Once started, draws the first frame at once on the overlays shown, rather than when the
    // event loop turns: what the program builds meanwhile keeps it from the screen no longer.
    void showFirstFrame();
    void stop();
    StageRoute route() const { return route_; }
    // Which windows the pets see here, or, while no compositing manager runs, that they are hidden.
    std::string summary() const;
    // `shown` runs once, when the first pet is on the screen: what can wait for it does.
    void whenFirstPetShown(std::function<void()> shown) { core_->whenFirstPetShown(std::move(shown)); }

    OverlayWindow* overlay(stage::DisplayID display) const override { return panels_.window(display); }
    // Drops from other programs: which pets may take one now, and the drop on a pet.
    void takeDrops(std::unique_ptr<stage::DropTaker> taker) { core_->takeDrops(std::move(taker)); }
    // Where a screen reader listens, the pets' menus show in this plain form; none: always drawn.
    void showPlainMenusWith(stage::PlainMenus* menus) { core_->showPlainMenusWith(menus); }
    // Frames run, those that showed something, and the pixels those sent, since the stage was made.
    std::uint64_t frames() const { return core_->frames(); }
    std::uint64_t framesShown() const { return core_->framesShown(); }
    std::uint64_t pixelsSent() const { return core_->pixelsSent(); }

private:
    // One overlay's mouse and drops, told to the stage for its display.
    class DisplayInput final : public OverlayInput {
    public:
        DisplayInput(DesktopStage& owner, stage::DisplayID display) : owner_(owner), display_(display) {}
        void seen(QPointF at, Qt::MouseButtons buttons) override;
        void pressed(int clickCount, std::uint32_t time) override;
        void dragged(std::uint32_t time) override;
        void released(std::uint32_t time) override;
        void rightPressed() override;
        bool dragOver(QPointF point) override;
        bool dropped(QPointF point, const QMimeData& data) override;

    private:
        DesktopStage& owner_;
        stage::DisplayID display_;
    };

    // One overlay: its window, what the renderer drew there last, when (stage time) the memory of
    // its clear parts next goes back, and what hears its mouse and drops.
    struct Canvas {
        OverlayWindow* window = nullptr;
        scene::SceneRenderer renderer;
        double releaseAt = 0;
        std::unique_ptr<DisplayInput> input;
    };

    DesktopStage(const Options& options, std::unique_ptr<XcbConnection> connection,
                 std::unique_ptr<X11Displays> displays, std::unique_ptr<X11WindowList> windows);
    void frame();
    // The server's reports on the overlays' connection: which canvases' shared memory it has
    // read, and raw pointer input. `fromSocket` reads what waits on the socket too, else only
    // what was read.
    void takeEvents(bool fromSocket);
    // Tells the stage of raw motion the reads took in.
    void tellPointerMoved();
    // One overlay per display of the controller, each with a canvas as large as its scene.
    void syncOverlays();
    QRegion clickable(stage::DisplayID display) const override { return core_->clickable(display); }
    std::vector<stage::DisplayID> displays() const override { return panels_.displays(); }

    StageRoute route_;
    bool routeSaid_ = false;
    std::unique_ptr<XcbConnection> connection_;
    std::unique_ptr<X11Displays> displays_;
    std::unique_ptr<X11WindowList> windows_;
    // On the overlays' connection: its question for the next frame leaves with their pixels.
    X11Pointer pointer_;
    OverlayPanels panels_;
    X11ClickThrough clickThrough_;
    QtHeldDrag heldDrag_;
    std::unique_ptr<X11DragSelection> dragSelection_;
    std::unique_ptr<stage::DragSource> drags_; // none without the drag selection
    std::unique_ptr<StageCore> core_;

    std::vector<stage::DisplayInfo> shownDisplays_;
    std::map<stage::DisplayID, Canvas> canvases_;
    bool compositorChanged_ = false;
    std::optional<CompositorNotice> compositorNotice_; // the event for the compositing manager coming or going
    bool pointerMoved_ = false; // raw motion read and not yet told to the stage
    bool following_ = false;    // the last frame's: frames followed each other
    QPointF seenAt_;            // where the overlays' last mouse event had the pointer
    std::unique_ptr<QSocketNotifier> notifier_;
    // Hears which of the program's windows has the keyboard while the stage lasts.
    QObject focusWatch_;
};

} // namespace kobble::platform
