#pragma once

#include "ui/entertainment/EntertainmentSurroundings.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
class StageBridge;
class StageFeatures;
} // namespace kobble::app

namespace kobble {

// The entertainment page's surroundings in the running program: the stage's features as the
// bridge holds them (none before the bridge is made, nor without a stage), the stage's controls
// and the first-run steps of the household's life.
class StageEntertainment final : public ui::EntertainmentSurroundings {
public:
    // `bridge` is the composition's own, which may still be empty; both outlive this.
    StageEntertainment(app::AppModel& model, const std::shared_ptr<app::StageBridge>& bridge)
        : model_(model), bridge_(bridge) {}

    bool putAway() const override;
    bool laserOn() const override;
    void toggleLaser() override;
    bool studioOn() const override;
    void toggleStudio(std::optional<std::string> backdrop) override;
    void stirThingsUp() override;
    void countSurprise() override;

private:
    app::StageFeatures* features() const;

    app::AppModel& model_;
    const std::shared_ptr<app::StageBridge>& bridge_;
};

} // namespace kobble
