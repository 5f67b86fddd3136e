#pragma once

#include "platform/wayland/LayerPiece.hpp"
#include "platform/wayland/ShmBuffer.hpp"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct wl_callback;
struct wl_output;
struct wl_subsurface;
struct wl_surface;
struct wp_viewport;
struct zwlr_layer_surface_v1;

namespace kobble::platform {

class WaylandClient;

// Who hears what the compositor does with an overlay.
class LayerOverlayListener {
public:
    virtual ~LayerOverlayListener() = default;
    // The compositor configured the surface: the image can be drawn.
    virtual void configured() = 0;
    // The compositor took the output away.
    virtual void closed() = 0;
};

// One output's overlay: a layer surface on the top layer at the output's top left, over other
// surfaces' reserved zones, that never takes the keyboard. It shows the picture the caller draws
// on `image` in pieces (`LayerPiece`), its subsurfaces, only around what is drawn and takes clicks:
// a compositor that draws its whole output each frame then draws the pets, not an output's worth of
// clear pixels. Clicks pass through it except inside its input region, which is empty at first.
// Only the parts that changed are sent. The compositor sets the pace: after a commit that shows a
// picture, nothing is committed until it says it drew that one, and what changed meanwhile goes
// with the next commit, at once when it says so. Nothing changed, nothing is committed. Flushed by
// the caller, and by the client's dispatch after the compositor's word.
class LayerOverlay {
public:
    // Over an output of `covers` logical pixels.
    LayerOverlay(WaylandClient& client, wl_output* output, int scale, QSize covers,
                 std::unique_ptr<LayerOverlayListener> listener);
    ~LayerOverlay();
    LayerOverlay(const LayerOverlay&) = delete;
    LayerOverlay& operator=(const LayerOverlay&) = delete;

    wl_surface* surface() const { return surface_; }
    // Where the surface `surface`, the layer surface's or a piece's, stands on the output (logical
    // pixels); none when it is not the overlay's.
    std::optional<QPoint> originOf(wl_surface* surface) const;
    // In the output's logical pixels; empty until the compositor has configured the surface.
    QSize size() const { return configured_ ? covers_ : QSize(); }
    // The output now has `covers` logical pixels; answers whether that is a change, after which the
    // caller resets the image.
    bool cover(QSize covers);
    int scale() const { return scale_; }

    // What the overlay shows, in device pixels: a clear image of `pixels` after a reset.
    QImage& image() { return image_; }
    void reset(QSize pixels);
    // Shows the `changed` parts of the image, with the input region set since; `drawn` holds every
    // pixel of it that is not clear. Until the compositor drew the last picture, or while a piece's
    // buffers are both its own, they wait.
    void present(const QRegion& changed, const QRegion& drawn);
    // The piece whose surface is `surface` stays where it is until this is called again (with
    // null): a compositor that keeps sending a drag's moves to the surface it began on sends them
    // there.
    void hold(wl_surface* surface);
    // Where the compositor moved the pointer off the held piece, button held, to whatever is
    // below: a clear surface over the whole output, under the pieces, keeps it on the overlay
    // until the release.
    void keepPointer();

    // What the overlay sent the compositor so far, as a test or a measurement reads it.
    struct Commits {
        std::uint64_t commits = 0;      // every commit, with a picture or only a new input region
        std::uint64_t pictures = 0;     // those that showed a picture
        std::uint64_t framesDrawn = 0;  // frames of the compositor's that drew one, by their times
        std::uint64_t pixelsDamaged = 0;
        std::uint64_t buffersMade = 0;  // for the pieces, each taken in anew by the compositor
        QRegion damaged;                // since the caller last took it (device pixels of the output)
    };
    const Commits& commits() const { return commits_; }
    // The damage sent since the last call, and where a piece stood before it moved or went. Kept
    // only once someone asked: a region of every part ever damaged would grow as the pets wander,
    // and cost more to add to each frame.
    QRegion takeDamaged() {
        damageKept_ = true;
        return std::exchange(commits_.damaged, QRegion());
    }
    // Where the pieces stand now (device pixels of the output).
    QRegion shown() const;

    // The areas (logical pixels) that take clicks, from the next `present` on. Answers whether
    // the region changed.
    bool setInputRegion(const QRegion& region);
    const QRegion& inputRegion() const { return input_; }

private:
    void configure(std::uint32_t serial);
    // Commits what waits, where every piece that changes has a buffer free.
    void commitWaiting();
    // The compositor drew the last picture, in its frame at `at` milliseconds.
    void drawn(std::uint32_t at);
    void forgetFrame();
    // Where the pieces go next, around what is drawn and takes clicks.
    std::vector<QRect> placeNext() const;
    // Puts the far corner's pixel where the output ends.
    void placeFarCorner();
    // Shows the surface that keeps the pointer through a drag, or takes it away.
    void showKeeper(bool shown);

    WaylandClient& client_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    int scale_;
    QSize covers_;
    bool configured_ = false;
    std::unique_ptr<LayerOverlayListener> listener_;
    // The layer surface's own picture: one clear logical pixel, as the layer shell shows only a
    // surface with a buffer, and its subsurfaces with it.
    std::unique_ptr<ShmBuffer> corner_;
    // Another one in the output's far corner, so that the surfaces together span the output
    // however the pieces move: sway draws again all they span whenever that changes.
    wl_surface* farCorner_ = nullptr;
    wl_subsurface* farCornerPlace_ = nullptr;
    std::unique_ptr<ShmBuffer> farCornerPixel_;
    QImage image_;
    std::vector<std::unique_ptr<LayerPiece>> pieces_;
    wl_surface* held_ = nullptr;
    // The clear pixel that keeps the pointer, scaled to the whole output; none where the
    // compositor scales no surfaces.
    wl_surface* keeper_ = nullptr;
    wl_subsurface* keeperPlace_ = nullptr;
    wp_viewport* keeperSize_ = nullptr;
    std::unique_ptr<ShmBuffer> keeperPixel_;
    bool keeping_ = false;
    QRegion waiting_; // drawn on the image and not shown yet
    QRegion drawn_;   // what of the image is not clear, as last presented
    QRegion input_;
    bool regionDue_ = false;       // set and not committed yet
    wl_callback* frame_ = nullptr; // asked for with the last picture, not drawn yet
    std::optional<std::uint32_t> drawnAt_;
    Commits commits_;
    bool damageKept_ = false;
};

} // namespace kobble::platform
