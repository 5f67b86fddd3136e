#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/StageReports.hpp"

#include <optional>
#include <vector>

namespace kobble::app {

// Chases, rescues and bonks between pets: the stage plays them, the household decides whether two
// pets are friends or would chase each other, and the outcomes go back to the brain. It hears and
// answers the stage's reports of these itself.
class PetChases {
public:
    // Affinity at or above this stops an instinct chase.
    static constexpr double noChaseFrom = 25;

    PetChases(const Doors& doors, stage::StageController& stage, stage::StageHooks& hooks,
              std::optional<UniformDraw> draw = std::nullopt);

    // a's feeling about b decides, by the brain's threshold of play; no record is no friendship.
    bool stageFriends(const core::Uuid& a, const core::Uuid& b) const;
    // Household pets only: a's kind must chase b's, and a must not like b too much.
    bool stageWouldChase(const core::Uuid& chaser, const core::Uuid& target) const;
    void stageInstinctChase(const core::Uuid& chaser, const core::Uuid& target, bool caught);
    void stageRescued(const core::Uuid& hero, const core::Uuid& runner, const std::optional<core::Uuid>& chaser);
    void stageBonked(const core::Uuid& flung, const core::Uuid& onto);
    // A chase between two out pets on the stage, else a window project; true when one started.
    bool stirThingsUp();

private:
    const brain::Household& household() const;
    bool wouldChase(const brain::Pet& chaser, const brain::Pet& target) const;
    bool onStage(const core::Uuid& pet) const;

    Doors doors_;
    stage::StageController& stage_;
    stage::StageHooks& hooks_;
    UniformDraw draw_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
