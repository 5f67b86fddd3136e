#pragma once

#include "stage/desktop/Later.hpp"

#include <functional>
#include <vector>

namespace kobble::app {

class CastPresence;
class ShowNights;

// What the show glue reaches beyond the model's doors: show night, which planned the questions and
// works out the next night, the cast that called the pets in, and the stage's time.
class ShowSurroundings {
public:
    virtual ~ShowSurroundings();

    // The question numbers the show that ended had planned to ask, handed over once; empty when it
    // had none.
    virtual std::vector<int> takePicks() = 0;
    // The pets called onto the stage for the show go back home.
    virtual void endCallIn() = 0;
    // The next show night is worked out again.
    virtual void updateNextShow() = 0;
    // Runs the job `seconds` from now on the stage's time, never once these surroundings are gone.
    virtual void later(double seconds, std::function<void()> job) = 0;
};

// The surroundings on the stage: the household's show nights, its cast and the stage's clock.
class StageShowSurroundings final : public ShowSurroundings {
public:
    StageShowSurroundings(ShowNights& nights, CastPresence& cast, stage::StageClock& clock)
        : nights_(nights), cast_(cast), later_(clock) {}

    std::vector<int> takePicks() override;
    void endCallIn() override;
    void updateNextShow() override;
    void later(double seconds, std::function<void()> job) override;

private:
    ShowNights& nights_;
    CastPresence& cast_;
    stage::Later later_;
};

} // namespace kobble::app
