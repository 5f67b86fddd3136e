#pragma once

#include "stage/desktop/Later.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

class StageChasesLive;
class StageClock;
class StageController;

// Starts chases on demand and tells where the running ones stand, for a developer or a test
// harness. A chase it set off starts a moment later, once the runner is off, unless this or the
// stage has gone by then.
class ChaseDebug {
public:
    ChaseDebug(StageController& controller, StageChasesLive& chases, StageClock& clock);

    // Starts a chase between the first two free pets in view by name whose next leg plays `trick` (a
    // move's name); answers why none could start, or none. A name of no move does nothing.
    std::optional<std::string> startChase(std::string_view trick);
    // Each running chase on a line of its own, with where its two pets stand in desktop points:
    // "Max chases Bella: chaser at 700 1080, runner at 830 1080"; "No chase." without one.
    std::string runningChases() const;

private:
    StageController& controller_;
    StageChasesLive& chases_;
    StageClock& clock_;
    Later later_;
};

} // namespace kobble::stage
