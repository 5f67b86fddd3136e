#include "platform/wayland/LayerShellStage.hpp"

#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/wayland/KwinWindows.hpp"
#include "platform/wayland/SwayWindows.hpp"
#include "platform/wayland/WaylandClient.hpp"
#include "scene/graph/CoveringRects.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/pointer/StagePointing.hpp"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

namespace {

constexpr unsigned leftBit = 1, rightBit = 2, middleBit = 4;

unsigned bitOf(std::uint32_t button) {
    switch (button) {
    case BTN_LEFT: return leftBit;
    case BTN_RIGHT: return rightBit;
    case BTN_MIDDLE: return middleBit;
    default: return 0;
    }
}

QPointF pointOf(wl_fixed_t x, wl_fixed_t y) { return {wl_fixed_to_double(x), wl_fixed_to_double(y)}; }

// Tells the compositor too, where the seat's version can.
void letGoOf(wl_pointer* pointer) {
    if (wl_pointer_get_version(pointer) >= WL_POINTER_RELEASE_SINCE_VERSION) {
        wl_pointer_release(pointer);
    } else {
        wl_pointer_destroy(pointer);
    }
}

} // namespace

LayerShellStage::PetsTakeClicks::~PetsTakeClicks() = default;

void LayerShellStage::PetsTakeClicks::setTakesMouse(stage::DisplayID, bool) {}

std::expected<std::unique_ptr<LayerShellStage>, std::string> LayerShellStage::open(const Options& options) {
    auto client = WaylandClient::connect(options.socket);
    if (!client) {
        return std::unexpected(content::L(
            "Kobble cannot reach the layer shell of this Wayland desktop (zwlr_layer_shell_v1), so it cannot draw "
            "its pets over it. Unset KOBBLE_STAGE to show them through XWayland."));
    }
    std::unique_ptr<SwayWindows> windows = SwayWindows::fromEnvironment(std::uint32_t(getpid()));
    return std::unique_ptr<LayerShellStage>(new LayerShellStage(options, std::move(client), std::move(windows)));
}

// Marks a display's canvas when the compositor sizes its overlay anew or closes it.
class LayerShellStage::CanvasMarks final : public LayerOverlayListener {
public:
    CanvasMarks(LayerShellStage& owner, stage::DisplayID display) : owner_(owner), display_(display) {}

    void configured() override { owner_.markCanvas(display_, &Canvas::resized); }
    void closed() override { owner_.markCanvas(display_, &Canvas::closed); }

private:
    LayerShellStage& owner_;
    const stage::DisplayID display_;
};

LayerShellStage::LayerShellStage(const Options& options, std::unique_ptr<WaylandClient> client,
                                 std::unique_ptr<SwayWindows> windows)
    : client_(std::move(client)), displays_(*client_, closed_), windowTops_(windows != nullptr) {
    if (windows) {
        // Sway sizes each output's workspace to what its bars leave: the cards and the panel keep
        // within it, and a bar that comes or goes moves them.
        displays_.usableArea = [sway = windows.get()](const std::string& output) -> std::optional<QRectF> {
            const auto& areas = sway->usableAreas();
            const auto found = std::ranges::find(areas, output, &SwayTree::Area::output);
            return found == areas.end() ? std::nullopt : std::optional(found->rect);
        };
        // The first reading's areas are taken at once, rather than after the pause that gathers
        // the outputs' changes: a panel opened right after the start would hang under the bar.
        // Later ones come with an output's own changes (plugged in, scaled), whose events sway's
        // tree may tell of before the compositor has sent them: they wait with those.
        windows->areasChanged = [this] {
            if (std::exchange(areasKnown_, true)) return controller().screensChanged();
            QTimer::singleShot(0, notifier_.get(), [this] {
                if (controller().started() && !controller().screensAsleep()) controller().rebuildDisplays();
            });
        };
        windows_ = std::move(windows);
    } else {
        // Elsewhere the pets have only the outputs' floors, and kwin alone tells where Kobble's
        // own windows are, for the pets to keep out of them.
        windows_ = std::make_unique<KwinWindows>(std::uint32_t(getpid()));
    }
    core_ = std::make_unique<StageCore>(
        StageCore::Options{.theme = options.theme, .petLanguage = options.petLanguage, .seed = options.seed},
        StageCore::Desktop{.displays = displays_, .windows = *windows_, .pointer = pointer_, .clickThrough = clickThrough_});
    client_->listen(this);
    notifier_ = std::make_unique<QSocketNotifier>(client_->fd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    client_->flush();
}

LayerShellStage::~LayerShellStage() {
    notifier_.reset();
    client_->listen(nullptr);
    core_.reset();
    canvases_.clear();
    if (wlPointer_) letGoOf(wlPointer_);
    client_->flush();
}

std::string LayerShellStage::summary() const { return routeSummary(StageRoute::wayland, windowTops_); }

void LayerShellStage::start() {
    if (!std::exchange(routeSaid_, true)) core::log(core::LogLevel::info, "stage", summary());
    core_->start([this] { frame(); });
    syncOverlays();
    client_->flush();
}

void LayerShellStage::stop() { core_->stop(); }

const LayerOverlay* LayerShellStage::overlay(stage::DisplayID display) const {
    const auto found = canvases_.find(display);
    return found == canvases_.end() ? nullptr : found->second.overlay.get();
}

void LayerShellStage::readEvents() {
    if (!client_->dispatch()) {
        // The compositor went away: there is nothing left to show the pets on.
        core::log(core::LogLevel::error, "stage", "The Wayland compositor closed Kobble's connection");
        notifier_->setEnabled(false);
    }
}

void LayerShellStage::frame() {
    syncOverlays();
    const double time = core_->now();
    std::int64_t sent = 0;
    for (auto& [display, canvas] : canvases_) {
        const auto scene = controller().scene(display);
        // Not configured yet, or configured anew and not cleared yet: nothing to draw on.
        if (!scene || canvas.overlay->size().isEmpty() || canvas.resized) continue;
        scene->update(time);
        canvas.overlay->setInputRegion(core_->clickable(display));
        const QRegion changed = scene::unionOf(canvas.renderer.drawChanges(*scene, canvas.overlay->image()));
        // Also what waited for a buffer the compositor had not given back yet.
        canvas.overlay->present(changed, canvas.renderer.covered());
        sent += scene::pixelsIn(std::span(changed.begin(), changed.end()));
    }
    client_->flush();
    // Once the frame has gone out, what is planned to show soon (a landing's puff) is drawn ahead.
    for (auto& [display, canvas] : canvases_) {
        if (const auto scene = controller().scene(display)) canvas.renderer.drawAhead(*scene);
    }
    core_->frameDrawn(sent);
}

void LayerShellStage::syncOverlays() {
    if (std::exchange(canvasesChanged_, false)) {
        shownDisplays_.clear(); // looked at again, whether or not the displays changed
        takeClosedAway();
    }
    const auto& displays = controller().displays();
    if (displays == shownDisplays_) return;
    shownDisplays_ = displays;
    std::erase_if(canvases_, [&](const auto& entry) {
        return std::ranges::none_of(displays, [&](const stage::DisplayInfo& d) { return d.id == entry.first; });
    });
    for (const stage::DisplayInfo& display : displays) {
        const auto& outputs = client_->outputs();
        const auto output = std::ranges::find(outputs, display.id, [](const auto& o) { return o->name; });
        if (output == outputs.end()) continue;
        const int scale = (*output)->scale;
        const QSize size = (*output)->logicalSize();
        auto [entry, made] = canvases_.try_emplace(display.id);
        Canvas& canvas = entry->second;
        if (made || canvas.overlay->scale() != scale) {
            canvas.overlay = std::make_unique<LayerOverlay>(*client_, (*output)->output, scale, size,
                                                            std::make_unique<CanvasMarks>(*this, display.id));
            canvas.resized = true;
        } else if (canvas.overlay->cover(size)) {
            canvas.resized = true;
        }
        if (!canvas.reader) {
            canvas.reader = std::make_unique<AccessibleStandIn>();
            makeAccessible(*canvas.reader, [this, id = display.id] { return outputFrame(id); }, stageContent(*core_, display.id));
        }
        const auto scene = controller().scene(display.id);
        if (!scene || !canvas.resized || canvas.overlay->size().isEmpty()) continue;
        // A new or resized overlay starts out clear: everything is drawn again.
        canvas.renderer = scene::SceneRenderer(scale);
        canvas.overlay->reset(canvas.renderer.pixelSize(*scene));
        canvas.resized = false;
    }
}

QRect LayerShellStage::outputFrame(stage::DisplayID display) const {
    const auto& outputs = client_->outputs();
    const auto output = std::ranges::find(outputs, display, [](const auto& o) { return o->name; });
    return output == outputs.end() ? QRect() : QRectF((*output)->position, (*output)->logicalSize()).toAlignedRect();
}

// An output whose overlay the compositor closed (one turned off, which stays a global) is no
// display of the stage until the compositor describes it anew.
void LayerShellStage::takeClosedAway() {
    const auto closed = std::erase_if(canvases_, [this](const auto& entry) {
        if (entry.second.closed) closed_.insert(entry.first);
        return entry.second.closed;
    });
    if (closed == 0) return;
    controller().screensChanged();
    controller().panelsChanged();
}

// From the compositor's events: the next frame acts on it.
void LayerShellStage::markCanvas(stage::DisplayID display, bool Canvas::*mark) {
    const auto found = canvases_.find(display);
    if (found == canvases_.end()) return;
    found->second.*mark = true;
    canvasesChanged_ = true;
}

std::optional<stage::DisplayID> LayerShellStage::displayOf(wl_surface* surface) const {
    for (const auto& [display, canvas] : canvases_) {
        if (canvas.overlay->originOf(surface)) return display;
    }
    return std::nullopt;
}

void LayerShellStage::outputsChanged() {
    closed_.clear();
    controller().screensChanged();
    controller().panelsChanged();
}

void LayerShellStage::seatChanged(std::uint32_t capabilities) {
    const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasPointer == (wlPointer_ != nullptr)) return;
    if (!hasPointer) {
        letGoOf(wlPointer_);
        wlPointer_ = nullptr;
        pointerOn_.reset();
        pointer_.left();
        return;
    }
    wlPointer_ = wl_seat_get_pointer(client_->seat());
    static const wl_pointer_listener listener{
        .enter = [](void* data, wl_pointer*, std::uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
            auto& stage = *static_cast<LayerShellStage*>(data);
            stage.pointerOn_ = stage.displayOf(surface);
            stage.pointerSurface_ = surface;
            if (stage.pointerOn_) stage.pointerAt(*stage.pointerOn_, pointOf(x, y));
        },
        .leave = [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
            auto& stage = *static_cast<LayerShellStage*>(data);
            const auto was = std::exchange(stage.pointerOn_, std::nullopt);
            stage.pointerSurface_ = nullptr;
            // Through a drag the overlay keeps the pointer, on another surface of its own whose
            // enter follows.
            if (stage.pointer_.buttons() != 0 && was) {
                if (LayerOverlay* overlay = stage.overlay(*was)) overlay->keepPointer();
                return;
            }
            stage.pointer_.left();
            stage.core_->pointing().pointerMoved();
        },
        .motion = [](void* data, wl_pointer*, std::uint32_t time, wl_fixed_t x, wl_fixed_t y) {
            auto& stage = *static_cast<LayerShellStage*>(data);
            if (!stage.pointerOn_) return;
            stage.pointerAt(*stage.pointerOn_, pointOf(x, y));
            if (stage.pointer_.buttons() & leftBit) stage.core_->pointing().mouseDragged(time);
        },
        .button = [](void* data, wl_pointer*, std::uint32_t, std::uint32_t time, std::uint32_t button,
                     std::uint32_t state) {
            auto& stage = *static_cast<LayerShellStage*>(data);
            if (state == WL_POINTER_BUTTON_STATE_PRESSED) {
                stage.pressed(button, time);
            } else {
                stage.released(button, time);
            }
        },
        .axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        .frame = [](void*, wl_pointer*) {},
        .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
        .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
        .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    };
    wl_pointer_add_listener(wlPointer_, &listener, this);
}

// Surface coordinates run from the top left of the piece the pointer is on, which stands on the
// output where the overlay last placed it; the output stands where the layout places it.
void LayerShellStage::pointerAt(stage::DisplayID display, QPointF at) {
    const auto& outputs = client_->outputs();
    const auto output = std::ranges::find(outputs, display, [](const auto& o) { return o->name; });
    const LayerOverlay* shown = overlay(display);
    if (output == outputs.end() || !shown) return;
    const QPoint origin = shown->originOf(pointerSurface_).value_or(QPoint());
    pointer_.moved(QPointF((*output)->position + origin) + at);
    core_->pointing().pointerMoved();
}

void LayerShellStage::pressed(std::uint32_t button, std::uint32_t time) {
    pointer_.setButton(bitOf(button), true);
    if (!pointerOn_) return;
    // The compositor sends the moves to the surface pressed on until the release.
    if (LayerOverlay* pressedOn = overlay(*pointerOn_)) pressedOn->hold(pointerSurface_);
    if (button == BTN_RIGHT) return core_->pointing().rightMouseDown(*pointerOn_);
    if (button != BTN_LEFT) return;
    // A second press soon and near enough is a double click, as Qt counts one.
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const bool again = lastPress_ && time - *lastPress_ <= std::uint32_t(hints.mouseDoubleClickInterval()) &&
                       (pointer_.location() - lastPressAt_).manhattanLength() <= hints.mouseDoubleClickDistance();
    lastPress_ = again ? std::nullopt : std::optional(time);
    lastPressAt_ = pointer_.location();
    core_->pointing().mouseDown(*pointerOn_, again ? 2 : 1, time);
}

void LayerShellStage::released(std::uint32_t button, std::uint32_t time) {
    pointer_.setButton(bitOf(button), false);
    if (pointer_.buttons() == 0) {
        for (auto& [display, canvas] : canvases_) canvas.overlay->hold(nullptr);
    }
    if (button == BTN_LEFT) core_->pointing().mouseUp(time);
}

} // namespace kobble::platform
