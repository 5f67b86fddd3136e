#pragma once

namespace kobble::stage {

// Scripted surprises and sports moments. Not on the stage yet: none runs.
class StageSurprises {
public:
    virtual ~StageSurprises() = default;
    // Ends a running surprise with no choice.
    virtual void finishSurprise() {}
    // Ends a running sports moment other than the farewell's, putting its cast back on their
    // surfaces.
    virtual void endSportsMoment() {}
};

} // namespace kobble::stage
