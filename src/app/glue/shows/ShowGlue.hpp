#pragma once

#include "app/doors/Doors.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace kobble::brain {
struct ShowOutcome;
}
namespace kobble::content {
struct ShowCatalog;
}
namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

class AppModel;
struct AppSettings;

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

    struct Port {
        Doors doors;
        std::function<const content::ShowCatalog&()> catalog;
        std::function<const AppSettings&()> settings;
        std::function<void(AppSettings)> store;
        // The question numbers the show that ended had planned to ask, handed over once; empty
        // when it had none.
        std::function<std::vector<int>()> picks = [] { return std::vector<int>(); };
        std::function<void(const core::Uuid& pet, std::string_view line)> speak;
        // Runs the job after `seconds` while the glue's owner lives.
        std::function<void(double seconds, std::function<void()> job)> later;
        // Hands the card straight to the stage, brought by a pet out when one can.
        std::function<void(const helpers::HelperAlert&)> deliver;
        // Keeps the card in the helpers' history, where the household keeps one.
        std::function<void(const helpers::HelperAlert&)> keep = [](const helpers::HelperAlert&) {};
        // The pets called onto the stage for the show go back home.
        std::function<void()> endCallIn = [] {};
        // The next show night is worked out again.
        std::function<void()> updateNextShow = [] {};
    };
    static Port portOf(AppModel& model, std::function<void(double, std::function<void()>)> later,
                       std::function<void(const core::Uuid&, std::string_view)> speak);

    ShowGlue(Port port, stage::StageReports& reports);

    void showEnded(const brain::ShowOutcome& outcome);

private:
    void cheer(const brain::ShowOutcome& outcome);
    void learn(const brain::ShowOutcome& outcome, const std::vector<int>& picks);

    Port port_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
