#pragma once

#include "platform/wayland/ShmBuffer.hpp"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>

struct wl_output;
struct wl_surface;
struct zwlr_layer_surface_v1;

namespace kobble::platform {

class WaylandClient;

// Who hears what the compositor does with an overlay.
class LayerOverlayListener {
public:
    virtual ~LayerOverlayListener() = default;
    // The compositor gave the surface a new size; the image is then clear.
    virtual void configured() = 0;
    // The compositor took the output away.
    virtual void closed() = 0;
};

// One output's overlay: a layer surface on the top layer, anchored to every edge, over other
// surfaces' reserved zones, that never takes the keyboard. Clicks pass through it except inside
// its input region, which is empty at first. It shows the picture the caller draws on `image`,
// sending only the parts that changed, in two buffers taken in turn: while the compositor still
// reads one, the other is drawn. Nothing is flushed here.
class LayerOverlay {
public:
    LayerOverlay(WaylandClient& client, wl_output* output, int scale,
                 std::unique_ptr<LayerOverlayListener> listener);
    ~LayerOverlay();
    LayerOverlay(const LayerOverlay&) = delete;
    LayerOverlay& operator=(const LayerOverlay&) = delete;

    wl_surface* surface() const { return surface_; }
    // In the output's logical pixels; empty until the compositor has configured the surface.
    QSize size() const { return size_; }
    int scale() const { return scale_; }

    // What the overlay shows, in device pixels: a clear image of `pixels` after a reset.
    QImage& image() { return image_; }
    void reset(QSize pixels);
    // Shows the `changed` parts of the image, with the input region set since. While both
    // buffers are the compositor's, the parts wait for the next call after it gives one back.
    void present(const QRegion& changed);

    // The areas (logical pixels) that take clicks, from the next `present` on. Answers whether
    // the region changed.
    bool setInputRegion(const QRegion& region);
    const QRegion& inputRegion() const { return input_; }

private:
    void configure(std::uint32_t serial, QSize size);
    // Attaches a free buffer holding everything waiting to be shown; false when none is free.
    bool show();

    WaylandClient& client_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    int scale_;
    std::unique_ptr<LayerOverlayListener> listener_;
    QSize size_;
    QImage image_;
    // Each buffer, and what it lacks of the image.
    std::array<std::unique_ptr<ShmBuffer>, 2> buffers_;
    std::array<QRegion, 2> stale_;
    QRegion waiting_; // drawn on the image and not shown yet
    QRect drawn_;     // holds every part shown since the reset
    QRegion input_;
    bool regionDue_ = false; // set and not committed yet
};

} // namespace kobble::platform
