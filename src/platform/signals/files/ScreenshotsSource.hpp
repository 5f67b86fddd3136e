#pragma once

#include "platform/signals/files/ChosenFolderSource.hpp"
#include "platform/signals/files/UserFolders.hpp"

namespace kobble::platform {

// New screenshots that settle (one and a half seconds without growing) in the screenshots
// folder: the one in the settings, else "Screenshots" in the pictures folder (where GNOME saves
// them), else the pictures folder itself (KDE's Spectacle, Flameshot).
class ScreenshotsSource final : public ChosenFolderSource {
public:
    static constexpr double stableFor = 1.5;

    explicit ScreenshotsSource(UserFolders folders = UserFolders::fromEnvironment(), TimerClock& clock = TimerClock::shared())
        : ChosenFolderSource("screenshots", clock), folders_(std::move(folders)) {}

    signals::SignalKinds kinds() const override { return {signals::SignalKind::screenshots}; }

    // Linux marks no file as a screen capture, so the name tells: an image whose name holds
    // "screenshot" (any case), as the desktops' screenshot tools name theirs.
    static bool isScreenCapture(const std::filesystem::path& file);

private:
    class Arrivals;

    std::optional<std::filesystem::path> folderIn(const signals::SourceConfig& config) const override;
    FolderWatcher::Setup setupFor(const signals::SourceConfig& config) override;

    UserFolders folders_;
};

} // namespace kobble::platform
