#pragma once

#include "app/services/Service.hpp"
#include "episodes/engine/EngineInput.hpp"

namespace kobble::app {

class AppModel;
class Friends;

// What the visitors' cards reach beyond the model's doors: the friends glue that hosts the guests,
// and the engine, which lets the stray stay.
class VisitorSurroundings {
public:
    virtual ~VisitorSurroundings();

    // The friends glue as it runs now: a guest's household badge, its treat and its way home.
    virtual Friends& friends() = 0;
    // One input to the household's engine.
    virtual void actOnEngine(episodes::EngineInput input) = 0;
};

// The surroundings of the running model; each call reads the friends' slot anew.
class ModelVisitorSurroundings final : public VisitorSurroundings {
public:
    ModelVisitorSurroundings(AppModel& model, const Service<Friends>& friends)
        : model_(model), friends_(friends) {}

    Friends& friends() override;
    void actOnEngine(episodes::EngineInput input) override;

private:
    AppModel& model_;
    const Service<Friends>& friends_;
};

} // namespace kobble::app
