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
    boxes_ = tileBoxes((drawn | clickable) & QRect(QPoint(), canvas_.size()), gap);
    const QPoint origin = overlay_.desktopOrigin();
    bool made = false;
    std::vector<QRect> showAgain;
    std::vector<OverlayCanvas::Shown> shown;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (i == tiles_.size()) {
            tiles_.push_back(std::make_unique<Tile>(connection_, [this](const QRect& box) {
                canvas_.present(box);
                connection_.flush();
            }));
            if (input_) tiles_.back()->listen(*input_);
            made = true;
        }
        if (tiles_[i]->place(boxes_[i], origin, clickable & boxes_[i])) showAgain.push_back(boxes_[i]);
        shown.push_back({tiles_[i]->xid(), boxes_[i]});
    }
    for (std::size_t i = boxes_.size(); i < tiles_.size(); ++i) tiles_[i]->place(QRect(), origin, QRegion());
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
