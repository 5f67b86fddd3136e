#pragma once

#include "core/Uuid.hpp"
#include "platform/clock/QtStageClock.hpp"
#include "platform/held/QtHeldDrag.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/x11/overlay/OverlayPanels.hpp"
#include "platform/x11/overlay/X11ClickThrough.hpp"
#include "platform/x11/X11Pointer.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/TextureCache.hpp"
#include "stage/cards/SceneCardViews.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/island/SceneIslandViews.hpp"
#include "stage/replay/SceneToastViews.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace kobble::render {
class Theme;
}

// The parts held through pointers are only declared, so a unit that opens the stage parses none
// of their headers (the launch's unit that does compiles in 4.3 CPU s instead of 6.6).
namespace kobble::stage {
class DropTargets;
class FarewellScene;
class StageChasesLive;
class HeldPassing;
class HeldPosts;
class HeldStage;
class MenuCards;
class PetStations;
class PlainMenus;
class ProjectDebug;
class StageController;
class StageMomentsLive;
class StagePointing;
class StageProjectsLive;
class StageSpeech;
class StageWorld;
} // namespace kobble::stage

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
class DesktopStage {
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

    stage::StageController& controller() { return *controller_; }
    stage::StageWorld& world() { return *world_; }
    stage::StagePointing& pointing() { return *pointing_; }
    // The cards, the island, live moments and the replay.
    stage::StageMomentsLive& moments() { return *moments_; }
    stage::StageProjectsLive& projects() { return *projects_; }
    stage::ProjectDebug& projectDebug() { return *projectDebug_; }
    // For the application's stage glue.
    stage::StageHooks& hooks() { return hooks_; }
    stage::StageClock& clock() { return clock_; }

    // The first start says in the log which windows the pets can see, where that is not all of them.
    void start();
    void stop();
    StageRoute route() const { return route_; }
    // `shown` runs once, when the first pet is on the screen: what can wait for it does.
    void whenFirstPetShown(std::function<void()> shown) { firstPetShown_ = std::move(shown); }

    OverlayWindow* overlay(stage::DisplayID display) const { return panels_.window(display); }
    // Drops from other programs: which pets may take one now, and the drop on a pet.
    void takeDrops(std::function<bool(const core::Uuid&)> canTake,
                   std::function<bool(const core::Uuid&, const QMimeData&)> dropped) {
        canTake_ = std::move(canTake);
        dropped_ = std::move(dropped);
    }
    // Where a screen reader listens, the pets' menus show in this plain form; none: always drawn.
    void showPlainMenusWith(stage::PlainMenus* menus);
    // Frames run, and those that showed something, since the stage was made.
    std::uint64_t frames() const { return framesRun_; }
    std::uint64_t framesShown() const { return framesShown_; }

private:
    // One overlay: its window and what the renderer drew there last.
    struct Canvas {
        OverlayWindow* window = nullptr;
        scene::SceneRenderer renderer;
    };

    DesktopStage(const Options& options, std::unique_ptr<XcbConnection> connection,
                 std::unique_ptr<X11Displays> displays, std::unique_ptr<X11WindowList> windows);
    void frame();
    // The server's reports on the overlays' connection: which canvases it has read, and raw
    // pointer input. `fromSocket` reads what waits on the socket too, else only what was read.
    void takeEvents(bool fromSocket);
    // Tells the stage of raw motion the reads took in.
    void tellPointerMoved();
    void noteFirstPet();
    void runFrames(int fps);
    // One overlay per display of the controller, each with a canvas as large as its scene.
    void syncOverlays();
    // What takes clicks on a display: its pets where they are not over Kobble's own windows, and
    // the overlay items that take clicks, in the overlay's window coordinates.
    QRegion clickable(stage::DisplayID display) const;
    void listenToMouse(OverlayWindow& window, stage::DisplayID display);
    void listenToDrops(OverlayWindow& window, stage::DisplayID display);

    StageRoute route_;
    bool routeSaid_ = false;
    std::unique_ptr<XcbConnection> connection_;
    std::unique_ptr<X11Displays> displays_;
    std::unique_ptr<X11WindowList> windows_;
    // On the overlays' connection: its question for the next frame leaves with their pixels.
    X11Pointer pointer_;
    QtStageClock clock_;
    scene::ArtworkPetArtist artist_;
    scene::TextureCache textures_;
    stage::SceneOverlayViews views_;
    stage::SceneCardViews cardViews_;
    stage::SceneIslandViews islandViews_;
    stage::SceneToastViews toastViews_;
    stage::SystemWorldRandom random_;
    stage::StageHooks hooks_;
    OverlayPanels panels_;
    X11ClickThrough clickThrough_;
    std::unique_ptr<stage::StageController> controller_;
    std::unique_ptr<stage::StageWorld> world_;
    std::unique_ptr<stage::StagePointing> pointing_;
    std::unique_ptr<stage::StageSpeech> speech_;
    std::unique_ptr<stage::StageMomentsLive> moments_;
    std::unique_ptr<stage::StageProjectsLive> projects_;
    std::unique_ptr<stage::ProjectDebug> projectDebug_;
    QtHeldDrag heldDrag_;
    std::unique_ptr<stage::HeldPosts> heldPosts_;
    std::unique_ptr<stage::HeldStage> held_;
    std::unique_ptr<stage::HeldPassing> heldPassing_;
    std::unique_ptr<stage::PetStations> stations_;
    std::unique_ptr<stage::FarewellScene> farewell_;
    std::unique_ptr<stage::StageChasesLive> chases_;
    std::unique_ptr<X11DragSelection> dragSelection_;
    std::unique_ptr<stage::DropTargets> drops_;
    std::function<bool(const core::Uuid&)> canTake_;
    std::function<bool(const core::Uuid&, const QMimeData&)> dropped_;
    std::unique_ptr<stage::MenuCards> menus_;

    std::vector<stage::DisplayInfo> shownDisplays_;
    std::map<stage::DisplayID, Canvas> canvases_;
    std::unique_ptr<stage::FrameTimer> frameTimer_;
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesShown_ = 0;
    bool petShown_ = false;
    std::function<void()> firstPetShown_;
    bool compositorChanged_ = false;
    bool pointerMoved_ = false; // raw motion read and not yet told to the stage
    QPointF seenAt_;            // where the overlays' last mouse event had the pointer
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kobble::platform
