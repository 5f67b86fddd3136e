#pragma once

#include "core/debug/DebugFolder.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QImage>
#include <QPointF>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

class StageController;

// Still frames of the stage for a developer or a test harness: what a display's scene draws
// around a point, over a pale sky, at two pixels a point.
class StageFrames {
public:
    explicit StageFrames(const StageController& controller) : controller_(controller) {}

    // The stage around a point (stage space) on `display`, `width` by `height` pet sizes, standing
    // on the surface just below the point; none for a display gone or nothing drawn.
    std::optional<QImage> frameImage(QPointF around, DisplayID display, double width, double height) const;
    // Writes `image` as PNG under `name` (a .png name) in the debug folder.
    [[nodiscard]] static std::expected<std::filesystem::path, std::string>
    write(const core::debug::DebugFolder& folder, std::string_view name, const QImage& image);

private:
    const StageController& controller_;
};

} // namespace kobble::stage
