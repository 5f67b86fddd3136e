#include "platform/stage/DesktopStage.hpp"

#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "platform/stage/OverlayAccessibility.hpp"
#include "platform/x11/X11DragSelection.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "platform/x11/displays/X11Displays.hpp"
#include "platform/x11/overlay/Compositor.hpp"
#include "platform/x11/windows/X11WindowList.hpp"
#include "scene/graph/CoveringRects.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/held/drags/DropTargets.hpp"
#include "stage/pointer/StagePointing.hpp"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <algorithm>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

namespace {

std::string refusal(std::string_view sentence) { return content::L(sentence); }

// Other programs' drags on this server: the pointer's left button and the drag selection.
class X11Drags final : public stage::DragSource {
public:
    X11Drags(const X11Pointer& pointer, const X11DragSelection& selection) : pointer_(pointer), selection_(selection) {}

    unsigned buttons() const override { return pointer_.buttons() & 1u; }
    std::int64_t changeCount() const override { return selection_.changeCount(); }
    std::vector<std::string> types() const override { return selection_.types(); }

private:
    const X11Pointer& pointer_;
    const X11DragSelection& selection_;
};

// Seconds of stage time between two givings back of an overlay's clear memory. A picture that
// went (a card, a pet come down from a window) holds the pages of every row it spanned, the whole
// width of the monitor, until then; a walking pet crosses about a hundred pixels meanwhile, so
// little is taken again and given back each time. Each time looks only at the rows drawn since.
constexpr double releaseEvery = 2;

// A socket stops polling writable once a quarter of its send buffer waits unread, about 53 KB by
// default, and xcb polls before it writes: a frame in which every sleeping pet turns over at once
// sends more than that, and waited for the server to read it, a second wake-up each frame. With
// this much room (the kernel may cap it lower, at net.core.wmem_max) such a frame goes out in one go.
constexpr int sendBufferBytes = 512 * 1024;

void makeRoomForFrames(XcbConnection& connection) {
    const int fd = xcb_get_file_descriptor(connection.get());
    if (setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBufferBytes, sizeof sendBufferBytes) != 0) {
        core::log(core::LogLevel::info, "stage", "The overlays' connection keeps its default send buffer");
    }
}

} // namespace

std::expected<std::unique_ptr<DesktopStage>, std::string> DesktopStage::open(const Options& options) {
    const auto noDisplay = [&options] {
        if (options.route == StageRoute::xwayland) {
            return std::unexpected(refusal("Kobble cannot reach XWayland, so it cannot show its pets. Check that "
                                           "DISPLAY names the X server of this Wayland desktop."));
        }
        return std::unexpected(refusal("Kobble cannot reach the X11 display, so it cannot show its pets. Check that "
                                       "DISPLAY names a running X server."));
    };
    if (QGuiApplication::platformName() != "xcb") return noDisplay();
    auto connection = XcbConnection::open(options.display);
    if (!connection) return noDisplay();
    // Without one, every overlay would cover its monitor in black.
    if (!compositorRunning(**connection)) {
        return std::unexpected(refusal("Kobble needs a compositing manager to draw its pets over the desktop, and "
                                       "none is running. Start one (for example picom), then start Kobble again."));
    }
    const auto ownProcess = std::uint32_t(getpid());
    auto displays = X11Displays::open(options.display, ownProcess);
    auto windows = X11WindowList::open(options.display, ownProcess);
    if (!displays || !windows) return noDisplay();
    return std::unique_ptr<DesktopStage>(new DesktopStage(options, std::move(*connection), std::move(*displays),
                                                          std::move(*windows)));
}

DesktopStage::DesktopStage(const Options& options, std::unique_ptr<XcbConnection> connection,
                           std::unique_ptr<X11Displays> displays, std::unique_ptr<X11WindowList> windows)
    : route_(options.route), connection_(std::move(connection)), displays_(std::move(displays)),
      windows_(std::move(windows)),
      pointer_(*connection_),
      panels_(*connection_, [](const std::string& text) { core::log(core::LogLevel::error, "stage", text); }),
      clickThrough_(*this),
      heldDrag_([this](stage::DisplayID display) -> QWindow* { return panels_.window(display); }),
      dragSelection_(X11DragSelection::open(options.display)) {
    if (dragSelection_) drags_ = std::make_unique<X11Drags>(pointer_, *dragSelection_);
    core_ = std::make_unique<StageCore>(
        StageCore::Options{.theme = options.theme, .petLanguage = options.petLanguage, .seed = options.seed},
        StageCore::Desktop{.displays = *displays_,
                           .windows = *windows_,
                           .pointer = pointer_,
                           .clickThrough = clickThrough_,
                           .dragOut = &heldDrag_,
                           .drags = drags_.get()});
    displays_->onChange([this] {
        controller().screensChanged();
        controller().panelsChanged();
    });
    // The pointer takes what was read; while the socket goes unwatched (see `frame`) its look
    // reads the socket too, for raw input that came since.
    pointer_.readEventsWith([this] { takeEvents(!notifier_->isEnabled()); });
    makeRoomForFrames(*connection_);
    // The server's reports are read as they come, unless frames follow and wait for them (see
    // `frame`): the stage hears the pointer move at once.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_->get()), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        takeEvents(true);
        tellPointerMoved();
    });
    // Without a compositor the overlays would turn every monitor black: they go while it is away.
    compositorNotice_ = watchCompositor(*connection_);
    panels_.watchStacking();
    // The panel or a window of the program that has the keyboard is the user's to see and click:
    // the overlays stand beneath it until the keyboard goes elsewhere.
    const auto followFocus = [this](QWindow* focused) {
        panels_.keepBeneath(focused ? std::optional(xcb_window_t(focused->winId())) : std::nullopt);
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &focusWatch_, followFocus);
    if (QWindow* focused = QGuiApplication::focusWindow()) followFocus(focused);
}

DesktopStage::~DesktopStage() {
    notifier_.reset();
    displays_->onChange(nullptr);
    core_.reset();
}

std::string DesktopStage::summary() const {
    // The overlays are taken off while the compositing manager is away.
    if (!compositorRunning(*connection_)) return noCompositorMessage();
    return routeSummary(route_);
}

void DesktopStage::start() {
    if (!std::exchange(routeSaid_, true)) {
        if (route_ != StageRoute::x11) core::log(core::LogLevel::info, "stage", routeSummary(route_));
        if (panels_.routing() == ClickRouting::tiles) {
            core::log(core::LogLevel::info, "stage",
                      "This X server is handed its clicks by a Wayland compositor, which gives a window every click "
                      "over it: the pets are shown in small windows around them, not in one over each monitor");
        }
    }
    core_->start([this] { frame(); });
    syncOverlays();
}

// The overlays are mapped on Qt's connection and drawn on the stage's: Qt's show waits for the
// server to have mapped them, so the frame goes to windows on the screen.
void DesktopStage::showFirstFrame() { core_->drawFirstFrame(); }

void DesktopStage::stop() {
    core_->stop();
    // No frame reads the reports any more.
    notifier_->setEnabled(true);
}

void DesktopStage::takeEvents(bool fromSocket) {
    const auto take = [this](const xcb_generic_event_t& event) {
        if (compositorChanged(compositorNotice_, event)) {
            compositorChanged_ = true; // the next frame takes the overlays off or puts them back
            return;
        }
        if (pointer_.takeEvent(event)) {
            pointerMoved_ = pointerMoved_ || pointer_.tookMotion();
            return;
        }
        if (panels_.takeEvent(event)) return;
        for (auto& [display, canvas] : canvases_) canvas.window->canvas().takeEvent(event);
    };
    const auto takeRead = [&] {
        while (auto event = connection_->pollEvent(false)) take(*event);
    };
    takeRead();
    if (!fromSocket) return;
    // One read of the socket a call: a second would nearly always find it empty, and whatever a
    // full buffer left waiting is read by the next call.
    if (auto event = connection_->pollEvent(true)) {
        take(*event);
        takeRead();
    }
}

// Outside the reads: the stage's answer asks the pointer, which may read the connection again.
void DesktopStage::tellPointerMoved() {
    if (std::exchange(pointerMoved_, false)) pointing().pointerMoved();
}

void DesktopStage::frame() {
    // While frames follow each other, what the server owes (its word that it read shared memory,
    // the pointer's answer) waits for the next frame, which reads it first, rather than waking the
    // program a second time; a frame owed nothing reads nothing.
    if (!notifier_->isEnabled()) {
        takeEvents(true);
        tellPointerMoved();
    }
    // The pointer is asked for first and looked at once the frame is drawn: by then its answer has
    // come, and the frame does not wait for the server. Only a shape waiting for the overlays
    // looks at it: a still stage asks the server nothing.
    if (clickThrough_.waiting()) pointer_.askAhead();
    pointer_.beginFrame();
    syncOverlays();
    const double time = core_->now();
    for (const auto& [display, canvas] : canvases_) {
        if (const auto scene = controller().scene(display)) scene->update(time);
    }
    std::int64_t sent = 0;
    const bool following = core_->framesFollow();
    const auto pace = following ? OverlayCanvas::Frames::following : OverlayCanvas::Frames::rare;
    for (auto& [display, canvas] : canvases_) {
        const auto scene = controller().scene(display);
        if (!scene) continue;
        OverlayCanvas& pixels = canvas.window->canvas();
        QImage& image = pixels.image();
        // The image is only ever written and its clear parts are transparent, so every so often
        // the memory outside what the last frame covered goes back.
        if (time >= canvas.releaseAt) {
            pixels.releaseOutside(canvas.renderer.covered());
            canvas.releaseAt = time + releaseEvery;
        }
        const std::vector<QRect>& changed = canvas.renderer.drawChanges(*scene, image);
        if (changed.empty()) continue;
        // Joining what is drawn into a few rectangles is work done for the tiles alone.
        if (canvas.window->followsDrawn()) canvas.window->showDrawn(canvas.renderer.covered());
        pixels.present(changed, pace);
        sent += scene::pixelsIn(changed);
    }
    clickThrough_.refresh([this] { return pointer_.location(); }, time);
    // What the frame's pointer answer brought in with it.
    takeEvents(false);
    tellPointerMoved();
    pointer_.endFrame();
    // Once pictures stop moving, the shared memory they went through goes back.
    if (std::exchange(following_, following) && !following) {
        for (auto& [display, canvas] : canvases_) canvas.window->canvas().rest();
    }
    connection_->flush();
    // Once the frame has gone out, what is planned to show soon (a landing's puff) is drawn ahead.
    for (auto& [display, canvas] : canvases_) {
        if (const auto scene = controller().scene(display)) canvas.renderer.drawAhead(*scene);
    }
    core_->frameDrawn(sent);
    const bool owed = pointer_.asking() || std::ranges::any_of(canvases_, [](const auto& entry) {
                          return entry.second.window->canvas().owed();
                      });
    notifier_->setEnabled(!(owed && following));
}

void DesktopStage::syncOverlays() {
    const auto& displays = controller().displays();
    if (!std::exchange(compositorChanged_, false) && displays == shownDisplays_ &&
        std::ranges::all_of(canvases_, [this](const auto& entry) {
            return entry.second.window == panels_.window(entry.first);
        })) {
        return;
    }
    shownDisplays_ = displays;
    std::vector<stage::Screen> screens = displays_->screens();
    std::erase_if(screens, [&](const stage::Screen& screen) {
        return std::ranges::none_of(displays, [&](const stage::DisplayInfo& d) { return d.id == screen.id; });
    });
    panels_.sync(screens);

    std::erase_if(canvases_, [this](const auto& entry) { return panels_.window(entry.first) == nullptr; });
    for (const stage::DisplayInfo& display : displays) {
        OverlayWindow* window = panels_.window(display.id);
        const auto scene = controller().scene(display.id);
        if (!window || !scene) continue;
        Canvas& canvas = canvases_[display.id];
        // The overlay's pixels are the desktop's, one a point, whatever scale Qt gives its windows.
        scene::SceneRenderer renderer;
        const QSize pixels = renderer.pixelSize(*scene);
        if (canvas.window == window && window->canvas().size() == pixels) continue;
        // A new or resized overlay starts out clear: everything is drawn again.
        canvas.window = window;
        canvas.renderer = std::move(renderer);
        window->canvas().reset(pixels);
        if (!canvas.input) canvas.input = std::make_unique<DisplayInput>(*this, display.id);
        window->listen(*canvas.input);
        makeAccessible(*window, [window] { return window->desktopFrame(); }, stageContent(*core_, display.id));
    }
}

void DesktopStage::DisplayInput::seen(QPointF at, Qt::MouseButtons buttons) {
    const bool moved = at != std::exchange(owner_.seenAt_, at);
    owner_.pointer_.saw({.location = at,
                         .left = (buttons & Qt::LeftButton) != 0,
                         .middle = (buttons & Qt::MiddleButton) != 0,
                         .right = (buttons & Qt::RightButton) != 0});
    if (moved) owner_.pointing().pointerMoved();
}

void DesktopStage::DisplayInput::pressed(int clicks, std::uint32_t time) {
    owner_.pointing().mouseDown(display_, clicks, time);
}
void DesktopStage::DisplayInput::dragged(std::uint32_t time) { owner_.pointing().mouseDragged(time); }
void DesktopStage::DisplayInput::released(std::uint32_t time) { owner_.pointing().mouseUp(time); }
void DesktopStage::DisplayInput::rightPressed() { owner_.pointing().rightMouseDown(display_); }

// The window's points run down from its top; the stage's run up from the display's bottom.
bool DesktopStage::DisplayInput::dragOver(QPointF point) {
    const auto at = owner_.core_->onDisplay(display_, point);
    return at && owner_.core_->drops().dragOver(display_, *at).has_value();
}

bool DesktopStage::DisplayInput::dropped(QPointF point, const QMimeData& data) {
    return owner_.core_->dropped(display_, point, data);
}

} // namespace kobble::platform
