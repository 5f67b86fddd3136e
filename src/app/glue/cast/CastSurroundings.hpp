#pragma once

#include "app/services/Service.hpp"
#include "episodes/engine/EngineInput.hpp"

namespace kobble::app {

class AppModel;
class Deliveries;
class Friends;
class HouseholdLife;
class LanMode;

// What the cast reaches beyond the model's doors: the services whose pets stand on the stage
// beside the household's (friends' guests, a LAN courier, a delivery's guest, the borrowed and
// the errands of the household's life), and the engine, for the stray's send-away.
class CastSurroundings {
public:
    virtual ~CastSurroundings();

    // The services as they run now; a caller asks again rather than keeping one.
    virtual HouseholdLife& life() = 0;
    virtual Friends& friends() = 0;
    virtual LanMode& lanMode() = 0;
    virtual Deliveries& deliveries() = 0;
    // One input to the household's engine.
    virtual void actOnEngine(episodes::EngineInput input) = 0;
};

// The surroundings of the running model; each call reads the service slots anew.
class ModelCastSurroundings final : public CastSurroundings {
public:
    ModelCastSurroundings(AppModel& model, const Service<HouseholdLife>& life,
                          const Service<Friends>& friends, const Service<LanMode>& lanMode,
                          const Service<Deliveries>& deliveries)
        : model_(model), life_(life), friends_(friends), lanMode_(lanMode), deliveries_(deliveries) {}

    HouseholdLife& life() override;
    Friends& friends() override;
    LanMode& lanMode() override;
    Deliveries& deliveries() override;
    void actOnEngine(episodes::EngineInput input) override;

private:
    AppModel& model_;
    const Service<HouseholdLife>& life_;
    const Service<Friends>& friends_;
    const Service<LanMode>& lanMode_;
    const Service<Deliveries>& deliveries_;
};

} // namespace kobble::app
