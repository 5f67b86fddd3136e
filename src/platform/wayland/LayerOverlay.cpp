#include "platform/wayland/LayerOverlay.hpp"

#include "platform/wayland/WaylandClient.hpp"

#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>

namespace kobble::platform {

namespace {

// The layer shell names each surface's purpose; compositors match rules against it.
constexpr const char* scope = "kobble-pets";

void setRegion(WaylandClient& client, wl_surface* surface, const QRegion& region) {
    wl_region* sent = wl_compositor_create_region(client.compositor());
    for (const QRect& r : region) wl_region_add(sent, r.x(), r.y(), r.width(), r.height());
    wl_surface_set_input_region(surface, sent);
    wl_region_destroy(sent);
}

} // namespace

LayerOverlay::LayerOverlay(WaylandClient& client, wl_output* output, int scale,
                           std::unique_ptr<LayerOverlayListener> listener)
    : client_(client), scale_(scale), listener_(std::move(listener)) {
    surface_ = wl_compositor_create_surface(client.compositor());
    layer_ = zwlr_layer_shell_v1_get_layer_surface(client.layerShell(), surface_, output,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_TOP, scope);
    zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    // Over the panels' reserved edges too, as the stage draws the whole output.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    static const zwlr_layer_surface_v1_listener surfaceListener{
        .configure = [](void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                        std::uint32_t height) {
            static_cast<LayerOverlay*>(data)->configure(serial, QSize(int(width), int(height)));
        },
        .closed = [](void* data, zwlr_layer_surface_v1*) {
            static_cast<LayerOverlay*>(data)->listener_->closed();
        },
    };
    zwlr_layer_surface_v1_add_listener(layer_, &surfaceListener, this);
    wl_surface_set_buffer_scale(surface_, scale_);
    // No region at all would take every click on the output.
    setRegion(client_, surface_, input_);
    wl_surface_commit(surface_);
}

LayerOverlay::~LayerOverlay() {
    forgetFrame();
    zwlr_layer_surface_v1_destroy(layer_);
    wl_surface_destroy(surface_);
}

void LayerOverlay::configure(std::uint32_t serial, QSize size) {
    zwlr_layer_surface_v1_ack_configure(layer_, serial);
    // The compositor repeats its configure as other surfaces come and go; the same size keeps
    // what is drawn.
    if (size == size_) return;
    size_ = size;
    listener_->configured();
}

void LayerOverlay::reset(QSize pixels) {
    // Zeroed memory is clear, and its pages cost nothing until drawn on: most of an output's
    // overlay never is.
    const std::size_t bytes = std::size_t(pixels.width()) * 4 * std::size_t(std::max(pixels.height(), 0));
    void* memory = bytes ? std::calloc(bytes, 1) : nullptr;
    image_ = memory ? QImage(static_cast<uchar*>(memory), pixels.width(), pixels.height(), pixels.width() * 4,
                             QImage::Format_ARGB32_Premultiplied, std::free, memory)
                    : QImage();
    for (auto& buffer : buffers_) buffer.reset();
    turns_.reset();
    waiting_ = QRegion();
    // The next picture is of another size, and goes out at once: the compositor may never draw
    // the last one.
    forgetFrame();
}

void LayerOverlay::present(const QRegion& changed) {
    waiting_ += changed;
    if (!frame_) commitWaiting();
}

void LayerOverlay::commitWaiting() {
    if (!waiting_.isEmpty() && !size_.isEmpty() && show()) {
        waiting_ = QRegion();
        return;
    }
    if (!std::exchange(regionDue_, false)) return;
    wl_surface_commit(surface_);
    ++commits_.commits;
}

// What changed while the compositor drew goes now, rather than with the stage's next frame: a
// word that came just after a frame would otherwise halve the pace.
void LayerOverlay::drawn(std::uint32_t at) {
    forgetFrame();
    if (std::exchange(drawnAt_, at) != at) ++commits_.framesDrawn;
    commitWaiting();
}

void LayerOverlay::forgetFrame() {
    if (frame_) wl_callback_destroy(std::exchange(frame_, nullptr));
}

bool LayerOverlay::show() {
    std::size_t free = buffers_.size();
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        if (!buffers_[i] || !buffers_[i]->busy()) {
            free = i;
            break;
        }
    }
    if (free == buffers_.size()) return false;
    auto& buffer = buffers_[free];
    if (!buffer) {
        buffer = ShmBuffer::make(client_.shm(), image_.size());
        if (!buffer) return false;
        turns_.fresh(free);
    }
    turns_.bringUp(free, image_, waiting_, buffer->image());
    wl_surface_attach(surface_, buffer->buffer(), 0, 0);
    const QRegion damaged = waiting_ & image_.rect();
    for (const QRect& r : damaged) {
        wl_surface_damage_buffer(surface_, r.x(), r.y(), r.width(), r.height());
        commits_.pixelsDamaged += std::uint64_t(r.width()) * std::uint64_t(r.height());
    }
    if (damageKept_) commits_.damaged += damaged;
    static const wl_callback_listener frameListener{
        .done = [](void* data, wl_callback*, std::uint32_t at) { static_cast<LayerOverlay*>(data)->drawn(at); },
    };
    frame_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frame_, &frameListener, this);
    wl_surface_commit(surface_);
    ++commits_.commits;
    ++commits_.pictures;
    regionDue_ = false;
    buffer->lend();
    return true;
}

bool LayerOverlay::setInputRegion(const QRegion& region) {
    if (region == input_) return false;
    input_ = region;
    setRegion(client_, surface_, input_);
    regionDue_ = true;
    return true;
}

} // namespace kobble::platform
