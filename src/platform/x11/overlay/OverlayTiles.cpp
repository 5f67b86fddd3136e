#include "platform/x11/overlay/OverlayTiles.hpp"

#include "platform/x11/overlay/OverlayCanvas.hpp"

#include <QExposeEvent>
#include <xcb/randr.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::platform {

namespace {

constexpr std::string_view xwayland = "XWAYLAND";

// XWayland names its extension so from version 23.1 on, and every output it has after itself
// (XWAYLAND0, ...) in all versions.
bool isXWayland(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    auto extension = xcbReply(xcb_query_extension_reply(
        c, xcb_query_extension(c, std::uint16_t(xwayland.size()), xwayland.data()), nullptr));
    auto resources = xcbReply(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, connection.root()), nullptr));
    connection.countRoundTrip();
    if (extension && extension->present) return true;
    if (!resources) return false;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    std::vector<xcb_randr_get_output_info_cookie_t> asked;
    for (int i = 0; i < xcb_randr_get_screen_resources_current_outputs_length(resources.get()); ++i) {
        asked.push_back(xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp));
    }
    bool named = false;
    for (const auto cookie : asked) {
        auto output = xcbReply(xcb_randr_get_output_info_reply(c, cookie, nullptr));
        if (!output) continue;
        const std::string_view name(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get())),
                                    std::size_t(xcb_randr_get_output_info_name_length(output.get())));
        named = named || name.starts_with(xwayland);
    }
    if (!asked.empty()) connection.countRoundTrip();
    return named;
}

// Where a new tile is mapped before it has a box: a pixel off the screen, showing nothing.
const QRect parked(-1, -1, 1, 1);

} // namespace

ClickRouting clickRouting(XcbConnection& connection) {
    return isXWayland(connection) ? ClickRouting::tiles : ClickRouting::inputShape;
}

std::vector<QRect> tileFrames(std::span<const QRect> standing, std::span<const QRect> needed, const QRect& bounds,
                              int gap) {
    std::vector<QRect> frames(standing.size());
    const auto takesInAnother = [&](const QRect& frame, std::size_t own) {
        for (std::size_t other = 0; other < needed.size(); ++other) {
            if (other != own && frame.intersects(needed[other])) return true;
        }
        return false;
    };
    // A window still around its box stays, unless what it showed shrank well within it.
    std::vector<bool> placed(needed.size(), false);
    for (std::size_t box = 0; box < needed.size(); ++box) {
        const QRect largest = needed[box].adjusted(-2 * gap, -2 * gap, 2 * gap, 2 * gap);
        for (std::size_t tile = 0; tile < standing.size(); ++tile) {
            const QRect& frame = standing[tile];
            if (!frames[tile].isEmpty() || !frame.contains(needed[box]) || !largest.contains(frame) ||
                takesInAnother(frame, box)) {
                continue;
            }
            frames[tile] = frame;
            placed[box] = true;
            break;
        }
    }
    // The other boxes go to the windows left over, then to new ones.
    std::size_t spare = 0;
    for (std::size_t box = 0; box < needed.size(); ++box) {
        if (placed[box]) continue;
        const QRect frame = needed[box].adjusted(-gap, -gap, gap, gap) & bounds;
        while (spare < frames.size() && !frames[spare].isEmpty()) ++spare;
        if (spare < frames.size()) {
            frames[spare] = frame;
        } else {
            frames.push_back(frame);
        }
    }
    return frames;
}

class OverlayTiles::Tile final : public OverlayInputWindow {
public:
    // `exposed` shows a box of the canvas again.
    Tile(XcbConnection& connection, std::function<void(const QRect&)> exposed)
        : connection_(connection), exposed_(std::move(exposed)) {
        setGeometry(parked);
        create();
        describeToDesktop(connection);
        sendInputShape(connection_, xid(), QRegion());
        show();
    }

    // Over `box` (device pixels) of an overlay standing at `origin`, taking the clicks on `parts`
    // of it; whether the window moved or changed its size.
    bool place(const QRect& box, QPoint origin, const QRegion& parts) {
        const QRegion shape = parts.translated(-box.topLeft());
        if (shape != shape_) {
            shape_ = shape;
            sendInputShape(connection_, xid(), shape_);
        }
        standAt(origin + box.topLeft(), origin);
        if (box == box_ && origin == origin_) return false;
        box_ = box;
        origin_ = origin;
        xcb_connection_t* c = connection_.get();
        // A Wayland compositor shows an X window's last picture until XWayland sends another,
        // which a window shrunk or moved off the screen never gets: one no longer needed is
        // unmapped, and mapped again only once it stands over its new box.
        if (box.isEmpty()) {
            if (std::exchange(mapped_, false)) xcb_unmap_window(c, xid());
            return false;
        }
        const QRect at = box.translated(origin);
        const std::uint32_t values[] = {std::uint32_t(at.x()), std::uint32_t(at.y()), std::uint32_t(at.width()),
                                        std::uint32_t(at.height())};
        xcb_configure_window(c, xid(),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        if (!std::exchange(mapped_, true)) xcb_map_window(c, xid());
        return true;
    }

    // Where it stands in the overlay's pixels; empty while not shown.
    const QRect& frame() const { return box_; }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (isExposed() && !box_.isEmpty()) exposed_(box_);
    }

private:
    XcbConnection& connection_;
    std::function<void(const QRect&)> exposed_;
    QRegion shape_;
    QRect box_;
    QPoint origin_;
    bool mapped_ = true; // shown by Qt once made
};

OverlayTiles::OverlayTiles(XcbConnection& connection, const OverlayInputWindow& overlay, OverlayCanvas& canvas)
    : connection_(connection), overlay_(overlay), canvas_(canvas) {}

OverlayTiles::~OverlayTiles() = default;

void OverlayTiles::listen(OverlayInput& input) {
    input_ = &input;
    for (const auto& tile : tiles_) tile->listen(input);
}

void OverlayTiles::follow(const QRegion& drawn, const QRegion& clickable) {
    // Only what lies on the overlay is seen. A window standing partly off the screen, as a pet's
    // does while it walks in from beyond the edge, may show nothing once it is in.
    const QRect bounds(QPoint(), canvas_.size());
    const std::vector<QRect> needed = tileBoxes((drawn | clickable) & bounds, gap);
    std::vector<QRect> standing;
    standing.reserve(tiles_.size());
    for (const auto& tile : tiles_) standing.push_back(tile->frame());
    const std::vector<QRect> frames = tileFrames(standing, needed, bounds, gap);
    const QPoint origin = overlay_.desktopOrigin();
    bool made = false;
    std::vector<QRect> showAgain;
    std::vector<OverlayCanvas::Shown> shown;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i == tiles_.size()) {
            tiles_.push_back(std::make_unique<Tile>(connection_, [this](const QRect& box) {
                canvas_.present(box);
                connection_.flush();
            }));
            if (input_) tiles_.back()->listen(*input_);
            made = true;
        }
        // A window takes in no other box than its own: what takes clicks in it is its pets'.
        if (tiles_[i]->place(frames[i], origin, clickable & frames[i])) showAgain.push_back(frames[i]);
        if (!frames[i].isEmpty()) shown.push_back({tiles_[i]->xid(), frames[i]});
    }
    canvas_.showIn(std::move(shown));
    // A moved window shows what it showed before where it was; a grown one nothing in the new part.
    if (!showAgain.empty()) canvas_.present(showAgain);
    // A new window is made on top of every other.
    if (made) stackOnOverlay();
}

void OverlayTiles::stackOnOverlay() {
    const std::uint32_t above[] = {std::uint32_t(overlay_.winId()), XCB_STACK_MODE_ABOVE};
    for (const auto& tile : tiles_) {
        xcb_configure_window(connection_.get(), tile->xid(), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                             above);
    }
    connection_.flush();
}

bool OverlayTiles::owns(xcb_window_t window) const {
    return std::ranges::any_of(tiles_, [&](const auto& tile) { return tile->xid() == window; });
}

} // namespace kobble::platform
