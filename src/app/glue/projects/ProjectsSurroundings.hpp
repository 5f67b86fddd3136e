#pragma once

#include "app/services/Service.hpp"

namespace kobble::app {

class AppModel;
class SignalSources;

// What a finished project reads beyond the model's doors: whether the pets must keep quiet.
class ProjectsSurroundings {
public:
    virtual ~ProjectsSurroundings();

    // A call, a full-screen app, focus or quiet time.
    virtual bool blocked() const = 0;
};

// The surroundings of the running model; each call reads the model and its signal hub anew.
class ModelProjectsSurroundings final : public ProjectsSurroundings {
public:
    ModelProjectsSurroundings(const AppModel& model, const Service<SignalSources>& hub)
        : model_(model), hub_(hub) {}

    bool blocked() const override;

private:
    const AppModel& model_;
    const Service<SignalSources>& hub_;
};

} // namespace kobble::app
