#pragma once

#include "app/doors/Doors.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/OppPlans.hpp"
#include "core/PCG32.hpp"
#include "stage/reports/StageReports.hpp"

#include <optional>
#include <vector>

namespace kobble::app {

// Onlookers of trouble on the stage: whom they side with and who phones the police is the
// household's decision, asked at once of the model's copy of the brain; what they did goes back
// to the brain; an onlooker's call-out, which it hears from the stage itself, is spoken.
class Bystanders {
public:
    static constexpr double callOutLoudness = 0.65;

    // The household's answers to the two questions; the brain's own unless a test stands in.
    struct Planners {
        using Plans = std::vector<brain::BystanderPlan> (*)(const brain::Brain&, const brain::Trouble&,
                                                             const std::vector<core::Uuid>&, core::PCG32&);
        using Caller = std::optional<core::Uuid> (*)(const brain::Brain&, const brain::Trouble&,
                                                      const std::vector<core::Uuid>&, core::PCG32&);
        Plans plans;
        Caller caller;
        static Planners household();
    };

    Bystanders(const Doors& doors, stage::StageReports& reports, core::PCG32& behaviorRNG,
               Planners planners = Planners::household());

    std::vector<brain::BystanderPlan> stageBystanderPlans(const brain::Trouble& trouble, const std::vector<core::Uuid>& among);
    std::optional<core::Uuid> stageBystanderCaller(const brain::Trouble& trouble, const std::vector<core::Uuid>& among);
    void stageBystandersActed(const brain::Trouble& trouble, const std::vector<brain::BystanderAct>& acts);
    void stageBystanderCall(const brain::Trouble& trouble, const core::Uuid& reporter);
    void stageCallOut(const core::Uuid& pet, const brain::LineRequest& line);

private:
    Doors doors_;
    core::PCG32& behaviorRNG_;
    Planners planners_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
