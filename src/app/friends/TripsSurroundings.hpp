#pragma once

namespace kobble::app {

class AppModel;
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

// The surroundings of the running model; each call reads the model's services anew.
class ModelTripsSurroundings final : public TripsSurroundings {
public:
    explicit ModelTripsSurroundings(AppModel& model) : model_(model) {}

    Friends& friends() override;
    void refreshStageZida() override;

private:
    AppModel& model_;
};

} // namespace kobble::app
