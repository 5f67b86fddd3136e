#pragma once

#include "brain/life/visits/WindowWelcome.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QImage>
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

// Brings project scenes about on demand and renders still frames of the stage, for a developer
// or a test harness. Frames go into a folder of this process's own (mode 0700, made with a name
// nobody can guess), never to a fixed path another user could lay a link at.
class ProjectDebug {
public:
    enum class [[nodiscard]] FrameError { badName, noFolder, noImage, writeFailed };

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

    // The stage around a point (stage space), `width` by `height` pet sizes, over a pale sky.
    std::optional<QImage> frameImage(QPointF around, DisplayID display, double width, double height) const;
    // Writes the frame as `<name>.png` in the sub-folder `folder` of the private folder.
    [[nodiscard]] std::expected<std::filesystem::path, FrameError>
    renderFrame(std::string_view name, QPointF around, DisplayID display, std::string_view folder, double width,
                double height);
    // The newest project, else the first pet out, 16 by 5 pet sizes, in "build-frames".
    [[nodiscard]] std::expected<std::filesystem::path, FrameError> renderProjectFrame(std::string_view name);
    // A plain name of letters, digits, '-', '_' and '.', not starting with a dot, 1 to 64 long.
    static bool isPlainName(std::string_view name);
    // The private folder, once a frame was written.
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

private:
    std::expected<std::filesystem::path, FrameError> privateFolder();

    StageController& controller_;
    StageProjectsLive& projects_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::optional<std::filesystem::path> folder_;
};

} // namespace kobble::stage
