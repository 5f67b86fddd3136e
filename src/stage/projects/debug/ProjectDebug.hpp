#pragma once

#include "brain/life/visits/WindowWelcome.hpp"
#include "core/debug/DebugFolder.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QPointF>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

// A point on the stage (stage space) and the display it lies on.
struct StagePoint {
    QPointF at;
    DisplayID display = 0;
    bool operator==(const StagePoint&) const = default;
};

class StageController;
class StageClock;
class StageHooks;
class StageProjectsLive;
class StageWorld;

// Brings project scenes about on demand and renders still frames of them, for a developer or a
// test harness.
class ProjectDebug {
public:
    ProjectDebug(StageController& controller, StageProjectsLive& projects, StageWorld& world, StageHooks& hooks,
                 StageClock& clock);
    ~ProjectDebug();
    ProjectDebug(const ProjectDebug&) = delete;
    ProjectDebug& operator=(const ProjectDebug&) = delete;

    void startProject(const std::optional<std::string>& kind, bool fast);
    void claimWindow();
    void intrude(brain::WindowWelcome outcome);
    std::string status() const;
    // The first pet out alone with the catalogue's thing (`riding` it, or else beside it), facing
    // right, every other pet made invisible and every loan and parked ride taken off the stage;
    // where it stands. None without a pet out or for a thing the catalogue lacks.
    std::optional<StagePoint> presentBelonging(std::string_view item, bool riding);
    // Where the running surprise plays: at its pet in the part "a", else at the first pet out.
    std::optional<StagePoint> sceneCenter() const;

    // The newest project, else the first pet out, 16 by 5 pet sizes, as `name` (a .png name).
    [[nodiscard]] std::expected<std::filesystem::path, std::string>
    renderProjectFrame(const core::debug::DebugFolder& folder, std::string_view name) const;

private:
    StageController& controller_;
    StageProjectsLive& projects_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
};

} // namespace kobble::stage
