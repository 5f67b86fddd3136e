#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/life/DropIns.hpp"
#include "app/services/household/GroupLife.hpp"
#include "brain/life/visits/WindowWelcome.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/StageReports.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// The social side of window projects and window tops: a finished project draws a crowd (fetching
// a pet from home when nobody else is out), admiring, wrecking and defending reach the brain, and
// an owner's welcome of a visitor is answered from the household. It hears the stage's reports of
// these itself.
class WindowProjects {
public:
    static constexpr double crowdSoonest = 2.5;
    static constexpr double crowdLatest = 5.0;
    static constexpr double fetchedCrowdDelay = 6.0;

    WindowProjects(const Doors& doors, std::shared_ptr<GroupLife> groupLife,
                   stage::StageReports& reports, stage::StageHooks& hooks, stage::StageClock& clock,
                   StageCast& cast, DropIns& dropIns, core::PCG32& behaviorRNG,
                   std::optional<UniformDraw> draw = std::nullopt);

    static constexpr double debugCrowdDelay = 1.5;

    void stageProjectFinished(const core::Uuid& project, const core::Uuid& builder, const std::string& kind);
    // The next project to finish gets this crowd, picked by the stage from the pets out, in place
    // of the household's: a scene brought about on demand.
    void requestDebugCrowd(int admirers, bool hater) { debugCrowd_ = DebugCrowd{std::max(0, admirers), hater}; }
    bool debugCrowdRequested() const { return debugCrowd_.has_value(); }
    void sendProjectCrowd(const core::Uuid& project, const core::Uuid& builder, const std::vector<core::Uuid>& among,
                          double delay);
    void stageProjectVisited(const core::Uuid& builder, const core::Uuid& visitor, const std::string& kind,
                             bool wrecked);
    void stageProjectDefended(const core::Uuid& builder, const std::vector<core::Uuid>& defenders,
                              const core::Uuid& vandal, const std::string& kind);
    void stageWindowDefended(const core::Uuid& owner, const core::Uuid& intruder);
    brain::WindowWelcome stageWindowWelcome(const core::Uuid& owner, const core::Uuid& visitor) const;
    void stageProjectsChanged(int count);

    // The number of projects on the stage as last reported.
    int buildCount() const { return buildCount_; }
    // The name the brain knows a project kind by; an unknown kind keeps its id.
    std::string projectName(const std::string& kind) const;

private:
    const brain::Household& household() const;

    Doors doors_;
    std::shared_ptr<GroupLife> groupLife_;
    stage::StageHooks& hooks_;
    stage::StageClock& clock_;
    StageCast& cast_;
    DropIns& dropIns_;
    core::PCG32& behaviorRNG_;
    UniformDraw draw_;
    struct DebugCrowd {
        int admirers = 0;
        bool hater = false;
    };
    std::optional<DebugCrowd> debugCrowd_;
    int buildCount_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
