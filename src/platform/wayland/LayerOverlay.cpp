#include "platform/wayland/LayerOverlay.hpp"

#include "platform/stage/OverlayBoxes.hpp"
#include "platform/wayland/OverlayPieces.hpp"
#include "platform/wayland/WaylandClient.hpp"

#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>

namespace kobble::platform {

namespace {

// The layer shell names each surface's purpose; compositors match rules against it.
constexpr const char* scope = "kobble-pets";
// Parts of the picture nearer than this (logical pixels) share a piece.
constexpr int pieceGap = 16;

// The logical pixels that hold the device pixels `region`.
QRegion logicalOf(const QRegion& region, int scale) {
    QRegion logical;
    for (const QRect& r : region)
        logical += QRect(QPoint(r.left() / scale, r.top() / scale), QPoint(r.right() / scale, r.bottom() / scale));
    return logical;
}

} // namespace

LayerOverlay::LayerOverlay(WaylandClient& client, wl_output* output, int scale, QSize covers,
                           std::unique_ptr<LayerOverlayListener> listener)
    : client_(client), scale_(scale), covers_(covers), listener_(std::move(listener)) {
    surface_ = wl_compositor_create_surface(client.compositor());
    layer_ = zwlr_layer_shell_v1_get_layer_surface(client.layerShell(), surface_, output,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_TOP, scope);
    // One pixel in the top left corner, of which the pieces stand: anchored to no opposite edges,
    // so that no compositor centres it in the output.
    zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    zwlr_layer_surface_v1_set_size(layer_, 1, 1);
    // Over the panels' reserved edges too, as the stage draws the whole output.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    static const zwlr_layer_surface_v1_listener surfaceListener{
        .configure = [](void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t, std::uint32_t) {
            static_cast<LayerOverlay*>(data)->configure(serial);
        },
        .closed = [](void* data, zwlr_layer_surface_v1*) {
            static_cast<LayerOverlay*>(data)->listener_->closed();
        },
    };
    zwlr_layer_surface_v1_add_listener(layer_, &surfaceListener, this);
    wl_surface_set_buffer_scale(surface_, scale_);
    // No region at all would take every click on it.
    client_.setInputRegion(surface_, QRegion());
    wl_surface_commit(surface_);
}

LayerOverlay::~LayerOverlay() {
    forgetFrame();
    pieces_.clear();
    if (keeperSize_) wp_viewport_destroy(keeperSize_);
    if (keeperPlace_) wl_subsurface_destroy(keeperPlace_);
    if (keeper_) wl_surface_destroy(keeper_);
    if (farCornerPlace_) wl_subsurface_destroy(farCornerPlace_);
    if (farCorner_) wl_surface_destroy(farCorner_);
    zwlr_layer_surface_v1_destroy(layer_);
    wl_surface_destroy(surface_);
}

void LayerOverlay::configure(std::uint32_t serial) {
    zwlr_layer_surface_v1_ack_configure(layer_, serial);
    // The compositor repeats its configure as other surfaces come and go; the surface keeps what
    // it shows.
    if (configured_) return;
    corner_ = ShmBuffer::make(client_.shm(), QSize(scale_, scale_));
    if (!corner_) return;
    wl_surface_attach(surface_, corner_->buffer(), 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, scale_, scale_);
    farCornerPixel_ = ShmBuffer::make(client_.shm(), QSize(scale_, scale_));
    if (farCornerPixel_) {
        farCorner_ = wl_compositor_create_surface(client_.compositor());
        farCornerPlace_ = wl_subcompositor_get_subsurface(client_.subcompositor(), farCorner_, surface_);
        wl_surface_set_buffer_scale(farCorner_, scale_);
        client_.setInputRegion(farCorner_, QRegion());
        wl_surface_attach(farCorner_, farCornerPixel_->buffer(), 0, 0);
        wl_surface_damage_buffer(farCorner_, 0, 0, scale_, scale_);
        placeFarCorner();
    }
    wl_surface_commit(surface_);
    ++commits_.commits;
    configured_ = true;
    listener_->configured();
}

bool LayerOverlay::cover(QSize covers) {
    if (covers == covers_) return false;
    covers_ = covers;
    placeFarCorner();
    return true;
}

void LayerOverlay::placeFarCorner() {
    if (!farCorner_) return;
    wl_subsurface_set_position(farCornerPlace_, std::max(covers_.width() - 1, 0), std::max(covers_.height() - 1, 0));
    // Moved with the layer surface's next commit.
    wl_surface_commit(farCorner_);
}

std::optional<QPoint> LayerOverlay::originOf(wl_surface* surface) const {
    if (!surface) return std::nullopt;
    if (surface == surface_ || surface == keeper_) return QPoint();
    for (const auto& piece : pieces_) {
        if (piece->surface() == surface) return piece->origin();
    }
    return std::nullopt;
}

void LayerOverlay::reset(QSize pixels) {
    // Zeroed memory is clear, and its pages cost nothing until drawn on: most of an output's
    // overlay never is.
    const std::size_t bytes = std::size_t(pixels.width()) * 4 * std::size_t(std::max(pixels.height(), 0));
    void* memory = bytes ? std::calloc(bytes, 1) : nullptr;
    image_ = memory ? QImage(static_cast<uchar*>(memory), pixels.width(), pixels.height(), pixels.width() * 4,
                             QImage::Format_ARGB32_Premultiplied, std::free, memory)
                    : QImage();
    for (auto& piece : pieces_) piece->forgetPicture();
    waiting_ = QRegion();
    drawn_ = QRegion();
    // The next picture is of another size, and goes out at once: the compositor may never draw
    // the last one.
    forgetFrame();
}

void LayerOverlay::present(const QRegion& changed, const QRegion& drawn) {
    waiting_ += changed;
    drawn_ = drawn;
    if (!frame_) commitWaiting();
}

void LayerOverlay::hold(wl_surface* surface) {
    held_ = surface;
    if (!held_ && keeping_) showKeeper(false);
}

void LayerOverlay::keepPointer() {
    if (held_ && !keeping_) showKeeper(true);
}

void LayerOverlay::showKeeper(bool shown) {
    if (!configured_ || !client_.viewporter()) return;
    if (!keeper_) {
        keeperPixel_ = ShmBuffer::make(client_.shm(), QSize(1, 1));
        if (!keeperPixel_) return;
        keeper_ = wl_compositor_create_surface(client_.compositor());
        keeperPlace_ = wl_subcompositor_get_subsurface(client_.subcompositor(), keeper_, surface_);
        wl_subsurface_place_below(keeperPlace_, surface_);
        keeperSize_ = wp_viewporter_get_viewport(client_.viewporter(), keeper_);
    }
    // Its input region is its whole surface, as none was ever set.
    keeping_ = shown;
    if (shown) {
        wp_viewport_set_destination(keeperSize_, covers_.width(), covers_.height());
        wl_surface_attach(keeper_, keeperPixel_->buffer(), 0, 0);
        wl_surface_damage_buffer(keeper_, 0, 0, 1, 1);
    } else {
        wl_surface_attach(keeper_, nullptr, 0, 0);
    }
    wl_surface_commit(keeper_);
    // At once, whatever the pace: the moves go elsewhere meanwhile. The pieces' own changes went
    // with the commit after them.
    wl_surface_commit(surface_);
    ++commits_.commits;
    client_.flush();
}

std::vector<QRect> LayerOverlay::placeNext() const {
    // Only the logical pixels the image holds whole: a piece never reads beyond it.
    const QRect bounds(QPoint(), image_.size() / scale_);
    const std::vector<QRect> boxes = tileBoxes((logicalOf(drawn_, scale_) | input_) & bounds, pieceGap);
    std::vector<QRect> now;
    PieceLayout layout;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // One beyond a smaller image is placed anew.
        const QRect& r = pieces_[i]->rect();
        now.push_back(bounds.contains(r) ? r : QRect());
        if (held_ && pieces_[i]->surface() == held_) layout.held = i;
    }
    return placePieces(now, boxes, bounds, layout);
}

void LayerOverlay::commitWaiting() {
    if (!configured_ || image_.isNull() || (waiting_.isEmpty() && !regionDue_)) return;
    const std::vector<QRect> next = placeNext();
    // All at once or not at all: a piece that moved without the others would show a pet twice or
    // not at all.
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (!pieces_[i]->ready(next[i], waiting_)) return;
    }
    while (pieces_.size() < next.size()) pieces_.push_back(std::make_unique<LayerPiece>(client_, surface_, scale_));
    QRegion redrawn;
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        redrawn += pieces_[i]->show(next[i], image_, waiting_, input_, commits_.pixelsDamaged,
                                   commits_.buffersMade);
    waiting_ = QRegion();
    regionDue_ = false;
    if (damageKept_) commits_.damaged += redrawn;
    // A frame is asked for only where the compositor has something to draw: it may never answer
    // one for a commit that changed nothing it shows.
    if (!redrawn.isEmpty()) {
        static const wl_callback_listener frameListener{
            .done = [](void* data, wl_callback*, std::uint32_t at) { static_cast<LayerOverlay*>(data)->drawn(at); },
        };
        frame_ = wl_surface_frame(surface_);
        wl_callback_add_listener(frame_, &frameListener, this);
        ++commits_.pictures;
    }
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

QRegion LayerOverlay::shown() const {
    QRegion shown;
    for (const auto& piece : pieces_) {
        const QRect r = piece->rect();
        shown += QRect(r.topLeft() * scale_, r.size() * scale_);
    }
    return shown;
}

bool LayerOverlay::setInputRegion(const QRegion& region) {
    if (region == input_) return false;
    input_ = region;
    regionDue_ = true;
    return true;
}

} // namespace kobble::platform
