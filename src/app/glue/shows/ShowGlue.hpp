#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/StageFeatureSurroundings.hpp"
#include "stage/reports/StageReports.hpp"

#include <memory>
#include <vector>

namespace kobble::brain {
struct ShowOutcome;
}

namespace kobble::app {

// The household's side of the pets' shows. Once a show is over the pets called in for it go back
// home; what the stage played goes to the brain, finished or stopped; a pet cheers the user's right
// answer; a learning quiz's results are kept for the next ones, a finished learning show is followed
// by a card of what the household learned, and the next show night is worked out again.
class ShowGlue {
public:
    // A cheer follows the show this long after it ends; the learned card a little later.
    static constexpr double cheerSeconds = 1.5;
    static constexpr double cardSeconds = 3;
    // How long the learned card waits to be seen.
    static constexpr double cardValidSeconds = 600;

    // From the model's doors it reads the brain, the shows' catalogue and the settings, stores the
    // quizzes' results, tells the brain what was played, has a pet cheer, keeps the learned card in
    // the helpers' history and hands it straight to the stage.
    ShowGlue(const Doors& doors, StageFeatureSurroundings& around, stage::StageReports& reports);

    void showEnded(const brain::ShowOutcome& outcome);

private:
    void cheer(const brain::ShowOutcome& outcome);
    void learn(const brain::ShowOutcome& outcome, const std::vector<int>& picks);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    HouseholdVoice& voice_;
    StageFeatureSurroundings& around_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
