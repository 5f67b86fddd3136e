#pragma once

namespace kobble::stage {

// The scenes that play on the stage (deliveries, the laser game, shows, visiting animals,
// surprises, sports moments, the farewell) as hiding the stage needs them: each running one
// ends, and their cards hide and show with the stage. Not on the stage yet: none runs.
class StageScenes {
public:
    virtual ~StageScenes() = default;
    // Ends every running scene in the order hiding needs; the farewell's own sports scene stays.
    virtual void endForHiding() {}
    virtual void setCardsHidden(bool /*hidden*/) {}
};

} // namespace kobble::stage
