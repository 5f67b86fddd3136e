#pragma once

#include "app/glue/UniformDraw.hpp"
#include "app/scores/ScoresModel.hpp"
#include "stage/moments/SportsMoment.hpp"

#include <memory>
#include <set>

namespace kobble::helpers {
struct HelperAlert;
}
namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

class CastPresence;
class HouseholdChanges;
class HouseholdReads;
class HouseholdVoice;
class MainTimer;
struct Doors;

// A score alert of a followed team played on the desktop before it could become a card: the
// pets on the stage cheer or sulk by their side, the household records a final, and the stage
// plays a party of the club's fans, or a sports moment with its score bug, maybe a dance after
// it, and a league table after a final. Main thread only.
class ScoreScenes {
public:
    // The household, its voice and timer and the stage's scenes through the model's doors; the
    // pets on the stage and the call that brings the rest out through the cast; the styles left
    // to chance drawn from `draw`. All but the draw outlive this.
    ScoreScenes(const Doors& doors, ScoresModel& scores, CastPresence& cast, std::optional<UniformDraw> draw = std::nullopt);

    // True when a party or a sports moment was started or queued on the stage.
    bool playScoreScene(const helpers::HelperAlert& alert);
    void danceAfterCelebration(stage::SportsMoment::Kind kind, stage::SportsMoment::Style style,
                               const std::set<core::Uuid>& happy);

private:
    stage::SportsMoment::Style style(const std::string& chosen, stage::SportsMoment::Kind kind, bool banter) const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    stage::StageHooks& stage_;
    ScoresModel& scores_;
    CastPresence& cast_;
    UniformDraw draw_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
