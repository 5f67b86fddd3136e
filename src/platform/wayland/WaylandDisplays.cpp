#include "platform/wayland/WaylandDisplays.hpp"

#include "platform/wayland/WaylandClient.hpp"

#include <algorithm>

namespace kobble::platform {

WaylandDisplays::~WaylandDisplays() = default;

std::vector<stage::Screen> WaylandDisplays::screens() const {
    std::vector<stage::Screen> screens;
    for (const auto& output : client_.outputs()) {
        if (!output->done || output->pixels.isEmpty() || away_.contains(output->name)) continue;
        const QRectF frame(output->position, output->logicalSize());
        const auto usable = usableArea ? usableArea(output->connector) : std::nullopt;
        const QRectF visible = usable ? *usable & frame : QRectF();
        screens.push_back({.id = output->name,
                           .frame = frame,
                           .visibleFrame = visible.isEmpty() ? frame : visible,
                           .scale = double(output->scale),
                           .refreshRate = output->refreshRate,
                           .uuid = output->connector});
    }
    std::ranges::stable_partition(screens, [](const stage::Screen& s) { return s.frame.topLeft() == QPointF(); });
    return screens;
}

} // namespace kobble::platform
