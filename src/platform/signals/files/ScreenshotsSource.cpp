#include "platform/signals/files/ScreenshotsSource.hpp"

#include "core/text/Ascii.hpp"
#include "platform/signals/files/FileUrl.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace kobble::platform {

bool ScreenshotsSource::isScreenCapture(const std::filesystem::path& file) {
    static constexpr std::array<std::string_view, 4> images{"png", "jpg", "jpeg", "webp"};
    if (std::ranges::find(images, FolderWatcher::lowerExtension(file)) == images.end()) return false;
    return core::asciiLower(file.stem().string()).find("screenshot") != std::string::npos;
}

std::optional<std::filesystem::path> ScreenshotsSource::folderIn(const signals::SourceConfig& config) const {
    if (config.screenshotsBookmark) return std::filesystem::path(*config.screenshotsBookmark);
    const auto pictures = folders_.pictures();
    if (!pictures) return std::nullopt;
    if (auto gnome = existingFolder(*pictures / "Screenshots")) return gnome;
    return pictures;
}

// The screen captures that settle.
class ScreenshotsSource::Arrivals final : public RunArrivals {
public:
    using RunArrivals::RunArrivals;

    bool accepts(const std::filesystem::path& file) const override { return isScreenCapture(file); }

private:
    signals::SignalEvent eventOf(const std::filesystem::path& file, std::int64_t bytes) const override {
        return signals::event::ScreenshotReady{
            .name = file.filename().string(), .url = fileUrl(file), .bytes = bytes};
    }
};

FolderWatcher::Setup ScreenshotsSource::setupFor(const signals::SourceConfig&) {
    return {.folder = {}, .stableFor = stableFor, .arrivals = std::make_unique<Arrivals>(*this)};
}

} // namespace kobble::platform
