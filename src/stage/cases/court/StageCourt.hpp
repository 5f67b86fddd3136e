#pragma once

#include "content/catalogs/story/CaseCatalog.hpp"
#include "core/Kind.hpp"
#include "core/Uuid.hpp"
#include "stage/cases/SceneCenter.hpp"
#include "stage/cases/court/BenchRig.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/world/StageParts.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;
class SurpriseStage;
struct SurpriseRun;

// A hearing held in court on the desktop: the judge walks up beside the accused and a bench shows
// in front of it, up to three watchers sit on the accused's other side, and the gavel strikes.
// One court at a time. Main thread only; walks and delayed calls hold this object and the run
// weakly.
class StageCourt {
public:

    static constexpr double judgeSpeed = 200;
    static constexpr double watcherSpeed = 170;
    static constexpr double judgeWait = 12; // the longest the court holds its surprise
    static constexpr std::string_view startKey = "gavelStart";

    struct Scene {
        core::Uuid surprise;
        core::Uuid judge;
        std::unique_ptr<BenchRig> bench; // once the judge is in place
        std::vector<core::Uuid> audience;
        DisplayID display = 0;
    };

    // Puts the court's steps into the surprise runner's table.
    StageCourt(StageParts parts, SurpriseStage& surprises);
    ~StageCourt();
    StageCourt(const StageCourt&) = delete;
    StageCourt& operator=(const StageCourt&) = delete;

    // The bench heights of the case catalog; until then the built-in ones.
    void setBench(const content::PropSizes& sizes) { benchSizes_ = sizes; }
    // The bench's height for a judge of that kind at the stage's pet size.
    double benchHeight(core::Kind judge) const;

    void openCourt(PetActor& judge, PetActor& accused, SurpriseRun& run);
    void bangGavel(PetActor& judge, SurpriseRun& run);
    // The bench hides while the judge moves.
    void tick();
    void clearCourt();

    const Scene* scene() const { return scene_.get(); }
    // Over the judge: its x, P above its feet, and the court's display.
    std::optional<SceneCenter> debugCourtCenter() const;
    bool debugCourtOpen() const { return scene_ && scene_->bench; }
    std::vector<core::Uuid> debugAudience() const { return scene_ ? scene_->audience : std::vector<core::Uuid>{}; }

private:
    void judgeArrived(const core::Uuid& judge, const core::Uuid& accused, double height, const core::Uuid& token);
    void seatAudience(const SurpriseRun& run, PetActor& accused, const Surface& surface, double toward, double judgeX);

    StageParts parts_;
    SurpriseStage& surprises_;
    content::PropSizes benchSizes_ = content::CaseProps::standardBench();
    std::unique_ptr<Scene> scene_;
    std::shared_ptr<StageCourt*> self_ = std::make_shared<StageCourt*>(this);
};

} // namespace kobble::stage
