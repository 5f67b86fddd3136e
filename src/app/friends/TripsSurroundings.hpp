#pragma once

#include "app/services/Service.hpp"

namespace kobble::app {

class Cast;
class Friends;

// What the trips and guests reach beyond the model's doors: the friends glue whose visits they
// follow and whose guests they send off, and the cast on the stage.
class TripsSurroundings {
public:
    virtual ~TripsSurroundings();

    // The friends glue: its visits, guest exits and the way guests leave.
    virtual Friends& friends() = 0;
    // The stage's pets afresh from the household: a guest come or gone shows at once.
    virtual void refreshStageZida() = 0;
};

// The surroundings over the model's friends and cast; each call reads what their slots hold now.
class ModelTripsSurroundings final : public TripsSurroundings {
public:
    ModelTripsSurroundings(const Service<Friends>& friends, const Service<Cast>& cast)
        : friends_(friends), cast_(cast) {}

    Friends& friends() override;
    void refreshStageZida() override;

private:
    const Service<Friends>& friends_;
    const Service<Cast>& cast_;
};

} // namespace kobble::app
