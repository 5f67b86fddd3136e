#include "platform/stage/DesktopStage.hpp"

#include "content/text/Localization.hpp"
#include "core/time/Calendar.hpp"
#include "core/Log.hpp"
#include "platform/accessibility/ScreenReader.hpp"
#include "platform/stage/OverlayAccessibility.hpp"
#include "platform/stage/ProcessAge.hpp"
#include "platform/x11/X11DragSelection.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "platform/x11/displays/X11Displays.hpp"
#include "platform/x11/overlay/Compositor.hpp"
#include "platform/x11/windows/X11WindowList.hpp"
#include "render/theme/Theme.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/farewell/FarewellScene.hpp"
#include "stage/held/drags/DropTargets.hpp"
#include "stage/held/HeldPassing.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/live/StageMomentsLive.hpp"
#include "stage/menus/MenuCards.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/projects/ProjectDebug.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/stations/PetStations.hpp"
#include "stage/world/StageWorld.hpp"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

namespace {

constexpr int idleFPS = 2;

std::string refusal(std::string_view sentence) { return content::L(sentence); }

// A rectangle of display points (origin bottom left, y up) in window coordinates (y down).
QRect windowRect(const QRectF& points, double displayHeight) {
    return QRectF(points.x(), displayHeight - points.y() - points.height(), points.width(), points.height())
        .toAlignedRect();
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
      textures_([this](const scene::PetPicture& picture, double size,
                       double scale) { return scene::PetCanvas::image(artist_, picture, size, scale); },
                {}, scene::TextureCache::defaultHash, scene::Facings::mirrored),
      views_(scene::ViewContext{options.theme}, options.petLanguage),
      cardViews_(scene::ViewContext{options.theme}, options.petLanguage),
      islandViews_(scene::ViewContext{options.theme}, artist_), toastViews_(scene::ViewContext{options.theme}),
      panels_(*connection_, [](const std::string& text) { core::log(core::LogLevel::error, "stage", text); }),
      clickThrough_([this](stage::DisplayID display) { return panels_.window(display); },
                    [this](stage::DisplayID display) { return clickable(display); }),
      heldDrag_([this](stage::DisplayID display) -> QWindow* { return panels_.window(display); }) {
    controller_ = std::make_unique<stage::StageController>(
        stage::StageDesktop{*displays_, *windows_, pointer_, clock_}, stage::StageArt{textures_, artist_}, hooks_,
        options.seed);
    world_ = std::make_unique<stage::StageWorld>(*controller_, hooks_, clock_, random_, core::Calendar::current());
    pointing_ = std::make_unique<stage::StagePointing>(*controller_, hooks_, clock_, clickThrough_);
    speech_ = std::make_unique<stage::StageSpeech>(*controller_, hooks_, clock_, views_, options.seed);
    moments_ = std::make_unique<stage::StageMomentsLive>(
        stage::StageMomentsLive::Stage{*controller_, *world_, *speech_, hooks_, clock_, random_,
                                       stage::StageArt{textures_, artist_}},
        stage::StageMomentsLive::Views{cardViews_, islandViews_, toastViews_},
        [](const std::string& text, int priority) { screenReader::announce(text, priority); });
    projects_ = std::make_unique<stage::StageProjectsLive>(*controller_, *world_, hooks_, clock_, random_);
    projectDebug_ = std::make_unique<stage::ProjectDebug>(*controller_, *projects_, *world_, hooks_, clock_);
    held_ = std::make_unique<stage::HeldStage>(*controller_, hooks_, clock_, scene::ViewContext{options.theme},
                                               &heldDrag_);
    heldPosts_ = std::make_unique<stage::HeldPosts>(*controller_, *world_, hooks_, clock_, random_);
    held_->posts = heldPosts_.get();
    held_->isDarkMode = [&theme = options.theme] { return theme.appearance() == render::Appearance::dark; };
    heldPassing_ = std::make_unique<stage::HeldPassing>(*controller_, *world_, hooks_, clock_, *held_);
    menus_ = std::make_unique<stage::MenuCards>(*controller_, hooks_, clock_, scene::ViewContext{options.theme});
    stations_ = std::make_unique<stage::PetStations>(*controller_, hooks_, clock_);
    farewell_ = std::make_unique<stage::FarewellScene>(*controller_, hooks_, clock_);
    chases_ = std::make_unique<stage::StageChasesLive>(*controller_, *world_, hooks_, clock_, random_);
    // The parts need the controller, which needs these hooks: they answer once all of them exist.
    hooks_.install(*world_);
    hooks_.install(*pointing_);
    hooks_.install(*speech_);
    hooks_.install(*moments_);
    hooks_.install(*projects_);
    hooks_.install(*held_);
    hooks_.install(*heldPassing_);
    hooks_.install(*stations_);
    hooks_.install(*farewell_);
    hooks_.install(*chases_);
    dragSelection_ = X11DragSelection::open(options.display);
    stage::DropTargets::Options drops{.takesDrops = [this](const core::Uuid& pet) { return canTake_ && canTake_(pet); }};
    if (dragSelection_) {
        drops.source = {.buttons = [this] { return pointer_.state().left ? 1u : 0u; },
                        .changeCount = [this] { return dragSelection_->changeCount(); },
                        .types = [this] { return dragSelection_->types(); }};
    }
    drops_ = std::make_unique<stage::DropTargets>(*controller_, hooks_, clock_, std::move(drops));
    hooks_.install(*drops_);
    hooks_.install(*menus_);
    world_->onViewFPS = [this](int fps) {
        if (frameTimer_) runFrames(fps);
    };
    displays_->onChange([this] {
        controller_->screensChanged();
        controller_->panelsChanged();
    });
    pointer_.readEventsWith([this] { takeEvents(true); });
    // The server's reports are read as they come: the stage hears the pointer move at once.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_->get()), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        takeEvents(true);
        tellPointerMoved();
    });
    // Without a compositor the overlays would turn every monitor black: they go while it is away.
    watchCompositor(*connection_);
    panels_.watchStacking();
}

DesktopStage::~DesktopStage() {
    notifier_.reset();
    frameTimer_.reset();
    world_->onViewFPS = nullptr;
    displays_->onChange(nullptr);
    hooks_.clear();
}

void DesktopStage::start() {
    if (route_ != StageRoute::x11 && !std::exchange(routeSaid_, true)) {
        core::log(core::LogLevel::info, "stage", routeSummary(route_));
    }
    controller_->start();
    syncOverlays();
    runFrames(world_->viewFPS() > 0 ? world_->viewFPS() : idleFPS);
}

void DesktopStage::stop() {
    controller_->stop();
    frame(); // shows the scenes blanked
    frameTimer_.reset();
}

void DesktopStage::showPlainMenusWith(stage::PlainMenus* menus) { held_->plainMenus = menus; }

void DesktopStage::runFrames(int fps) {
    const double interval = 1.0 / std::max(fps, 1);
    if (frameTimer_ && std::abs(frameTimer_->interval() - interval) < 1e-6) return;
    frameTimer_ = clock_.repeating(interval, [this] { frame(); });
}

void DesktopStage::takeEvents(bool fromSocket) {
    const auto take = [this](const xcb_generic_event_t& event) {
        if (compositorChanged(*connection_, event)) {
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
    if (std::exchange(pointerMoved_, false)) pointing_->pointerMoved();
}

void DesktopStage::frame() {
    ++framesRun_;
    pointer_.beginFrame();
    syncOverlays();
    const double time = clock_.now().secondsSince1970;
    for (const auto& [display, canvas] : canvases_) {
        if (const auto scene = controller_->scene(display)) scene->update(time);
    }
    clickThrough_.refresh(pointer_.location(), time);
    // What the frame's pointer answer brought in with it.
    takeEvents(false);
    tellPointerMoved();
    bool shown = false;
    for (auto& [display, canvas] : canvases_) {
        const auto scene = controller_->scene(display);
        if (!scene) continue;
        OverlayCanvas& pixels = canvas.window->canvas();
        const QRegion changed = canvas.renderer.drawChanges(*scene, pixels.image());
        if (changed.isEmpty()) continue;
        pixels.present(changed);
        shown = true;
    }
    pointer_.endFrame();
    connection_->flush();
    if (!shown) return;
    ++framesShown_;
    if (!petShown_) noteFirstPet();
}

// How long start-up takes as a user sees it, from the process's start to its first pet.
void DesktopStage::noteFirstPet() {
    if (std::ranges::none_of(controller_->actors(), [](const auto& a) { return !a.second->hidden; })) return;
    petShown_ = true;
    const auto age = processAgeMilliseconds();
    core::log(core::LogLevel::info, "stage",
              "First pet shown " + (age ? std::to_string(std::lround(*age)) : std::string("?")) +
                  " ms after the process started");
    if (auto shown = std::exchange(firstPetShown_, nullptr)) shown();
}

void DesktopStage::syncOverlays() {
    const auto& displays = controller_->displays();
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
        const auto scene = controller_->scene(display.id);
        if (!window || !scene) continue;
        Canvas& canvas = canvases_[display.id];
        scene::SceneRenderer renderer(window->devicePixelRatio());
        const QSize pixels = renderer.pixelSize(*scene);
        if (canvas.window == window && window->canvas().size() == pixels) continue;
        // A new or resized overlay starts out clear: everything is drawn again.
        canvas.window = window;
        canvas.renderer = renderer;
        window->canvas().reset(pixels);
        listenToMouse(*window, display.id);
        listenToDrops(*window, display.id);
        makeAccessible(*window, [this, id = display.id](const stage::AccessibleView& view) {
            return stage::accessibilityElements(*controller_, hooks_, id, view);
        });
    }
}

QRegion DesktopStage::clickable(stage::DisplayID display) const {
    const auto info = std::ranges::find(controller_->displays(), display, &stage::DisplayInfo::id);
    if (info == controller_->displays().end()) return {};
    const double height = info->frame.height();
    QRegion region;
    for (const auto& [id, actor] : controller_->actors()) {
        if (actor->display != display || actor->hidden) continue;
        region += windowRect(actor->sprite->hitRect(), height);
        // What a pet holds takes presses (a right click, a drag out) within its halo.
        const double halo = stage::heldHalo(controller_->settings().petSize);
        for (const QRectF& held : hooks_.heldItems().heldPropFrames(*actor))
            region += windowRect(held.adjusted(-halo, -halo, halo, halo), height);
    }
    // A pet passing over one of Kobble's own windows leaves its clicks to that window.
    for (const QRectF& own : controller_->ownWindows())
        region -= windowRect(own.translated(-info->frame.topLeft()), height);
    for (const stage::OverlayItem* item : pointing_->interactiveItems()) {
        if (item->display == display) region += windowRect(item->frame, height);
    }
    return region;
}

void DesktopStage::listenToDrops(OverlayWindow& window, stage::DisplayID display) {
    // The window's points run down from its top; the stage's run up from the display's bottom.
    const auto onDisplay = [this, display](QPointF point) -> std::optional<QPointF> {
        const auto info = std::ranges::find(controller_->displays(), display, &stage::DisplayInfo::id);
        if (info == controller_->displays().end()) return std::nullopt;
        return QPointF(point.x(), info->frame.height() - point.y());
    };
    window.setDrops({
        .over = [this, display, onDisplay](QPointF point) {
            const auto at = onDisplay(point);
            return at && drops_->dragOver(display, *at).has_value();
        },
        .dropped = [this, display, onDisplay](QPointF point, const QMimeData& data) {
            const auto at = onDisplay(point);
            const auto pet = at ? drops_->dropOn(display, *at) : std::nullopt;
            const bool taken = pet && dropped_ && dropped_(*pet, data);
            drops_->dropHandled();
            return taken;
        },
    });
}

void DesktopStage::listenToMouse(OverlayWindow& window, stage::DisplayID display) {
    window.setMouse({
        .seen = [this](QPointF at, Qt::MouseButtons buttons) {
            const bool moved = at != std::exchange(seenAt_, at);
            pointer_.saw({.location = at,
                          .left = (buttons & Qt::LeftButton) != 0,
                          .middle = (buttons & Qt::MiddleButton) != 0,
                          .right = (buttons & Qt::RightButton) != 0});
            if (moved) pointing_->pointerMoved();
        },
        .pressed = [this, display](int clicks) { pointing_->mouseDown(display, clicks); },
        .dragged = [this] { pointing_->mouseDragged(); },
        .released = [this] { pointing_->mouseUp(); },
        .rightPressed = [this, display] { pointing_->rightMouseDown(display); },
    });
}

} // namespace kobble::platform
