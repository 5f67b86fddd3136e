#include "platform/x11/overlay/OverlayPanels.hpp"

#include "platform/x11/overlay/Compositor.hpp"

#include <algorithm>

namespace kobble::platform {

void OverlayPanels::sync(const std::vector<stage::Screen>& screens) {
    if (!compositorRunning(connection_)) {
        windows_.clear();
        if (!reported_ && report_) report_(noCompositorMessage());
        reported_ = true;
        return;
    }
    reported_ = false;
    std::erase_if(windows_, [&](const auto& entry) {
        return std::ranges::none_of(screens, [&](const stage::Screen& s) { return s.id == entry.first; });
    });
    for (const stage::Screen& screen : screens) {
        const QRect frame = screen.frame.toAlignedRect();
        auto& window = windows_[screen.id];
        if (!window) {
            window = std::make_unique<OverlayWindow>(connection_, frame);
            window->show();
        } else if (window->geometry() != frame) {
            window->setGeometry(frame);
        }
    }
}

OverlayWindow* OverlayPanels::window(stage::DisplayID id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

} // namespace kobble::platform
