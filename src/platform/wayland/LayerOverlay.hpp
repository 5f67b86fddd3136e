#pragma once

#include "platform/wayland/BufferTurns.hpp"
#include "platform/wayland/ShmBuffer.hpp"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

struct wl_callback;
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
// reads one, the other is brought up to date. The compositor sets the pace: after a commit that
// shows a picture, nothing is committed until it says it drew that one, and what changed
// meanwhile goes with the next commit, at once when it says so. Nothing changed, nothing is
// committed. Flushed by the caller, and by the client's dispatch after the compositor's word.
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
    // Shows the `changed` parts of the image, with the input region set since. Until the
    // compositor drew the last picture, or while both buffers are its own, they wait.
    void present(const QRegion& changed);

    // What the overlay sent the compositor so far, as a test or a measurement reads it.
    struct Commits {
        std::uint64_t commits = 0;      // every commit, with a picture or only a new input region
        std::uint64_t pictures = 0;     // those that showed a picture
        std::uint64_t framesDrawn = 0;  // frames of the compositor's that drew one, by their times
        std::uint64_t pixelsDamaged = 0;
        QRegion damaged;                // since the caller last took it (buffer pixels)
    };
    const Commits& commits() const { return commits_; }
    // The damage sent since the last call. Kept only once someone asked: a region of every part
    // ever damaged would grow as the pets wander, and cost more to add to each frame.
    QRegion takeDamaged() {
        damageKept_ = true;
        return std::exchange(commits_.damaged, QRegion());
    }

    // The areas (logical pixels) that take clicks, from the next `present` on. Answers whether
    // the region changed.
    bool setInputRegion(const QRegion& region);
    const QRegion& inputRegion() const { return input_; }

private:
    void configure(std::uint32_t serial, QSize size);
    // Commits what waits: a picture where a buffer is free, else a new input region alone.
    void commitWaiting();
    // Attaches a free buffer holding everything waiting to be shown; false when none is free.
    bool show();
    // The compositor drew the last picture, in its frame at `at` milliseconds.
    void drawn(std::uint32_t at);
    void forgetFrame();

    WaylandClient& client_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    int scale_;
    std::unique_ptr<LayerOverlayListener> listener_;
    QSize size_;
    QImage image_;
    std::array<std::unique_ptr<ShmBuffer>, BufferTurns::count> buffers_;
    BufferTurns turns_;
    QRegion waiting_; // drawn on the image and not shown yet
    QRegion input_;
    bool regionDue_ = false;       // set and not committed yet
    wl_callback* frame_ = nullptr; // asked for with the last picture, not drawn yet
    std::optional<std::uint32_t> drawnAt_;
    Commits commits_;
    bool damageKept_ = false;
};

} // namespace kobble::platform
