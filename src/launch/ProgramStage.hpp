#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <QRect>

class QMimeData;

namespace kobble::content {
struct ContentBundle;
}
namespace kobble::core {
class Uuid;
}
namespace kobble::core::debug {
class DebugVerbs;
}
namespace kobble::platform {
class DesktopStage;
class LayerShellStage;
} // namespace kobble::platform
namespace kobble::render {
class Theme;
}
namespace kobble::stage {
class DropTaker;
class PlainMenus;
class StageClock;
class StageController;
class StageHooks;
} // namespace kobble::stage

namespace kobble {

// The pets' stage on the desktop as the program works it: its controller, hooks and clock for the
// glue, its start and stop, and the drops and plain menus it takes, on an X server or on the
// Wayland compositor's layer shell. The stage's own headers (its scenes, overlays and desktop
// parts) stay in one unit.
class ProgramStage {
public:
    // The stage, or the sentence telling the user why the pets cannot be shown on this desktop.
    // The pets speak `petLanguage` in their bubbles ("ar" writes them right to left).
    [[nodiscard]] static std::expected<std::unique_ptr<ProgramStage>, std::string>
    open(const render::Theme& theme, std::string petLanguage, std::uint64_t seed);

    using Shown = std::variant<std::unique_ptr<platform::DesktopStage>, std::unique_ptr<platform::LayerShellStage>>;
    explicit ProgramStage(Shown stage);
    ~ProgramStage();
    ProgramStage(const ProgramStage&) = delete;
    ProgramStage& operator=(const ProgramStage&) = delete;

    stage::StageController& controller();
    stage::StageHooks& hooks();
    stage::StageClock& clock();

    // Starts the stage; on an X server its first frame is drawn before this returns, ahead of
    // whatever the program builds next.
    void start();
    // `shown` runs once, when the first pet is on the screen.
    void whenFirstPetShown(std::function<void()> shown);
    void stop();
    // Where the pets are shown, and which windows they can see there.
    std::string summary() const;
    // What the compositor leaves to windows beside its bars on the output of that connector's name
    // ("HEADLESS-1"), in the desktop's pixels, as the layer shell's stage learnt it; none on an X
    // server, whose screens Qt knows whole, or while it is unknown.
    std::optional<QRect> usableArea(const std::string& output) const;
    // What takes other programs' drops on the pets.
    void takeDrops(std::unique_ptr<stage::DropTaker> taker);
    // Where a screen reader listens, the pets' menus show in this plain form; none: always drawn.
    void showPlainMenusWith(stage::PlainMenus* menus);
#ifdef KOBBLE_DEBUG_SCENES
    // The stage features' development verbs; the party's plays the content's pieces.
    void addDebugVerbs(core::debug::DebugVerbs& verbs, const content::ContentBundle& content);
#endif

private:
    // Calls `use` with the stage, whichever desktop shows it.
    decltype(auto) visit(auto&& use) const {
        return std::visit([&](const auto& stage) -> decltype(auto) { return use(*stage); }, stage_);
    }

    Shown stage_;
};

} // namespace kobble
