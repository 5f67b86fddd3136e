#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

class QMimeData;

namespace kobble::core {
class Uuid;
}
namespace kobble::platform {
class DesktopStage;
}
namespace kobble::render {
class Theme;
}
namespace kobble::stage {
class PlainMenus;
class StageClock;
class StageController;
class StageHooks;
} // namespace kobble::stage

namespace kobble {

// The pets' stage on the desktop as the program works it: its controller, hooks and clock for the
// glue, its start and stop, and the drops and plain menus it takes. The stage's own headers (its
// scenes, overlays and X11 parts) stay in one unit.
class ProgramStage {
public:
    // The stage, or the sentence telling the user why the pets cannot be shown on this desktop.
    [[nodiscard]] static std::expected<std::unique_ptr<ProgramStage>, std::string> open(const render::Theme& theme,
                                                                                        std::uint64_t seed);

    explicit ProgramStage(std::unique_ptr<platform::DesktopStage> stage);
    ~ProgramStage();
    ProgramStage(const ProgramStage&) = delete;
    ProgramStage& operator=(const ProgramStage&) = delete;

    stage::StageController& controller();
    stage::StageHooks& hooks();
    stage::StageClock& clock();

    // `shown` runs once, when the first pet is on the screen.
    void start(std::function<void()> shown);
    void stop();
    // Where the pets are shown, and which windows they can see there.
    std::string summary() const;
    void takeDrops(std::function<bool(const core::Uuid&)> canTake,
                   std::function<bool(const core::Uuid&, const QMimeData&)> dropped);
    // Where a screen reader listens, the pets' menus show in this plain form; none: always drawn.
    void showPlainMenusWith(stage::PlainMenus* menus);

private:
    std::unique_ptr<platform::DesktopStage> stage_;
};

} // namespace kobble
