#include "ui/kit/DisplayMap.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::ui {

std::vector<DisplayTile> displayMapTiles(const std::vector<app::DisplayChoice>& displays, double width, double height) {
    if (displays.empty()) return {};
    QRectF bounds = displays.front().frame;
    for (const auto& display : displays) bounds = bounds.united(display.frame);
    const double scale = std::min(width / std::max(bounds.width(), 1.0), height / std::max(bounds.height(), 1.0));
    const double left = (width - bounds.width() * scale) / 2;
    const double top = (height - bounds.height() * scale) / 2;
    std::vector<DisplayTile> tiles;
    for (const auto& display : displays) {
        const QRectF& frame = display.frame;
        tiles.push_back({display.id, left + (frame.center().x() - bounds.left()) * scale,
                         top + (frame.center().y() - bounds.top()) * scale,
                         std::max(frame.width() * scale - 6, 40.0), std::max(frame.height() * scale - 6, 34.0)});
    }
    return tiles;
}

std::string homeDisplaySummary(const std::optional<std::string>& choice, const std::vector<app::DisplayChoice>& displays) {
    if (choice) {
        const auto found = std::ranges::find(displays, *choice, &app::DisplayChoice::id);
        if (found != displays.end()) {
            return content::L("Zida spend most of their time on {name} and still look around the others.", {{"name", found->name}});
        }
    }
    return content::L("Zida roam all your displays.");
}

} // namespace kobble::ui
