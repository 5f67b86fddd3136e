#pragma once

#include "app/scores/ScoresModel.hpp"
#include "stage/moments/SportsMoment.hpp"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kobble::brain {
struct Pet;
}
namespace kobble::helpers {
struct HelperAlert;
}
namespace kobble::stage {
class StageScenes;
}

namespace kobble::app {

// A score alert of a followed team played on the desktop before it could become a card: the
// pets on the stage cheer or sulk by their side, the household records a final, and the stage
// plays a party of the club's fans, or a sports moment with its score bug, maybe a dance after
// it, and a league table after a final. Main thread only.
class ScoreScenes {
public:
    struct Port {
        ScoresModel& scores;
        std::function<const brain::Household&()> household;
        std::function<void(brain::BrainInput)> act;
        // Pets at home come onto the stage too for a while.
        std::function<void(double seconds)> callEveryoneIn;
        std::function<std::vector<brain::Pet>()> onStage;
        std::function<stage::StageScenes&()> stage;
        std::function<bool()> helperCardShowing;
        std::function<bool(const core::Uuid&)> isOnStage;
        std::function<void(double seconds, std::function<void()>)> later;
        std::function<void(const std::string&)> announce;
        // A uniform draw below the bound, from the system's random generator.
        std::function<std::size_t(std::size_t bound)> pick;
    };

    explicit ScoreScenes(Port port) : port_(std::move(port)) {}

    // True when a party or a sports moment was started or queued on the stage.
    bool playScoreScene(const helpers::HelperAlert& alert);
    void danceAfterCelebration(stage::SportsMoment::Kind kind, stage::SportsMoment::Style style,
                               const std::set<core::Uuid>& happy);

private:
    stage::SportsMoment::Style style(const std::string& chosen, stage::SportsMoment::Kind kind, bool banter) const;

    Port port_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
