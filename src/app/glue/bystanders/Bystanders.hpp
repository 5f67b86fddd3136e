#pragma once

#include "app/glue/GlueRoads.hpp"
#include "app/services/stage/Opps.hpp"
#include "brain/mind/LineRequest.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::app {

// Onlookers of trouble on the stage: whom they side with and who phones the police is the
// household's decision, asked at once of the model's copy of the brain; what they did goes back
// to the brain; an onlooker's call-out, which it hears from the stage itself, is spoken.
class Bystanders {
public:
    using Speak = std::function<void(const core::Uuid& pet, const brain::LineRequest& line, double loudness)>;
    static constexpr double callOutLoudness = 0.65;

    Bystanders(GlueRoads roads, stage::StageReports& reports, std::shared_ptr<const Opps> opps,
               core::PCG32& behaviorRNG, Speak speak);

    std::vector<BystanderPlan> stageBystanderPlans(const brain::Trouble& trouble, const std::vector<core::Uuid>& among);
    std::optional<core::Uuid> stageBystanderCaller(const brain::Trouble& trouble, const std::vector<core::Uuid>& among);
    void stageBystandersActed(const brain::Trouble& trouble, const std::vector<brain::BystanderAct>& acts);
    void stageBystanderCall(const brain::Trouble& trouble, const core::Uuid& reporter);
    void stageCallOut(const core::Uuid& pet, const brain::LineRequest& line);

private:
    GlueRoads roads_;
    std::shared_ptr<const Opps> opps_;
    core::PCG32& behaviorRNG_;
    Speak speak_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
