#pragma once

#include "platform/stage/StageCore.hpp"
#include "platform/stage/OverlayAccessibility.hpp"
#include "platform/wayland/LayerOverlay.hpp"
#include "platform/wayland/SwayWindows.hpp"
#include "platform/wayland/WaylandClient.hpp"
#include "platform/wayland/WaylandDisplays.hpp"
#include "platform/wayland/WaylandPointer.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "stage/desktop/ClickThrough.hpp"

#include <QPointF>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QSocketNotifier;
struct wl_pointer;
struct wl_surface;

namespace kobble::platform {

// The pets' stage drawn by the Wayland compositor itself: one layer surface per output over
// every window, shown in pieces around the pets, their input regions the pets' shapes, so a click
// beside a pet reaches the window below. The pointer is seen over the pets, and through a drag that began on one (the press
// keeps the compositor's implicit grab). Window tops come from sway's IPC where it answers;
// elsewhere the pets walk only the outputs' floors, which the log says once. Outputs
// plugged in or out while running get or lose their overlay. Main thread only.
class LayerShellStage final : private WaylandListener {
public:
    struct Options {
        std::string socket; // as WAYLAND_DISPLAY names it; empty for WAYLAND_DISPLAY itself
        const render::Theme& theme;
        std::string petLanguage = "en";
        std::uint64_t seed = 0;
    };

    // The stage, or the sentence telling the user why the compositor cannot show it.
    [[nodiscard]] static std::expected<std::unique_ptr<LayerShellStage>, std::string> open(const Options& options);
    ~LayerShellStage() override;
    LayerShellStage(const LayerShellStage&) = delete;
    LayerShellStage& operator=(const LayerShellStage&) = delete;

    StageCore& core() { return *core_; }
    stage::StageController& controller() { return core_->controller(); }
    stage::StageHooks& hooks() { return core_->hooks(); }
    stage::StageClock& clock() { return core_->clock(); }

    // The first start says in the log which windows the pets can see.
    void start();
    void stop();
    void whenFirstPetShown(std::function<void()> shown) { core_->whenFirstPetShown(std::move(shown)); }
    // Which windows the pets see here.
    std::string summary() const;

    // Other programs' drags are not watched here, so no drop ever asks these.
    void takeDrops(std::unique_ptr<stage::DropTaker> taker) { core_->takeDrops(std::move(taker)); }
    void showPlainMenusWith(stage::PlainMenus* menus) { core_->showPlainMenusWith(menus); }

    // Where the stage last saw the pointer.
    const stage::Pointer& pointer() const { return pointer_; }
    // The overlay of a display; null before it has one.
    const LayerOverlay* overlay(stage::DisplayID display) const;
    LayerOverlay* overlay(stage::DisplayID display) {
        return const_cast<LayerOverlay*>(std::as_const(*this).overlay(display));
    }
    std::uint64_t frames() const { return core_->frames(); }
    std::uint64_t framesShown() const { return core_->framesShown(); }

private:
    // The input region is what the stage hears the pointer through: it always covers the pets,
    // whether or not the pointer is near them.
    class PetsTakeClicks final : public stage::ClickThrough {
    public:
        ~PetsTakeClicks() override;
        void setTakesMouse(stage::DisplayID display, bool takes) override;
    };

    class CanvasMarks;
    // One output's overlay and what the renderer drew there last.
    struct Canvas {
        std::unique_ptr<LayerOverlay> overlay;
        // What screen readers find there: Qt knows no window of the layer surface.
        std::unique_ptr<AccessibleStandIn> reader;
        scene::SceneRenderer renderer;
        bool resized = true; // configured anew: drawn again whole
        bool closed = false; // taken away by the compositor: made again if the output stays
    };

    LayerShellStage(const Options& options, std::unique_ptr<WaylandClient> client,
                    std::unique_ptr<SwayWindows> windows);
    void frame();
    void syncOverlays();
    void markCanvas(stage::DisplayID display, bool Canvas::*mark);
    void takeClosedAway();
    void readEvents();
    void outputsChanged() override;
    void seatChanged(std::uint32_t capabilities) override;
    // The pointer's events, on the surface of `display` at `at` (surface coordinates).
    void pointerAt(stage::DisplayID display, QPointF at);
    void pressed(std::uint32_t button, std::uint32_t time);
    void released(std::uint32_t button, std::uint32_t time);
    std::optional<stage::DisplayID> displayOf(wl_surface* surface) const;
    // Where the output of `display` lies on the desktop; empty once it is gone.
    QRect outputFrame(stage::DisplayID display) const;

    std::unique_ptr<WaylandClient> client_;
    std::set<stage::DisplayID> closed_; // outputs whose overlay the compositor took away
    WaylandDisplays displays_;
    std::unique_ptr<stage::WindowList> windows_;
    bool areasKnown_ = false; // sway has told what its bars leave once
    bool windowTops_;
    bool routeSaid_ = false;
    WaylandPointer pointer_;
    PetsTakeClicks clickThrough_;
    std::unique_ptr<StageCore> core_;

    std::vector<stage::DisplayInfo> shownDisplays_;
    std::map<stage::DisplayID, Canvas> canvases_;
    bool canvasesChanged_ = false;
    wl_pointer* wlPointer_ = nullptr;
    std::optional<stage::DisplayID> pointerOn_;
    wl_surface* pointerSurface_ = nullptr; // the overlay's surface the pointer is on
    std::optional<std::uint32_t> lastPress_; // when the left button last went down, in ms
    QPointF lastPressAt_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kobble::platform
