#pragma once

#include "app/services/Service.hpp"
#include "brain/group/shows/ShowFacts.hpp"

namespace kobble::app {

class AppModel;
class Helpers;
class SignalSources;

// What show night reads beyond the model's doors: whether its helper is on, and the day's facts
// its learning show leans on.
class ShowNightSurroundings {
public:
    virtual ~ShowNightSurroundings();

    // The show night helper is on: switched off, no show night is scheduled or offered.
    virtual bool switchedOn() const = 0;
    // The day's facts for the show, the learning history and the helpers' headlines among them.
    virtual brain::ShowFacts facts() const = 0;
};

// The surroundings of the running model; each call reads the model and its services anew.
class ModelShowNightSurroundings final : public ShowNightSurroundings {
public:
    ModelShowNightSurroundings(const AppModel& model, const Service<Helpers>& helpers,
                               const Service<SignalSources>& hub)
        : model_(model), helpers_(helpers), hub_(hub) {}

    bool switchedOn() const override;
    brain::ShowFacts facts() const override;

private:
    const AppModel& model_;
    const Service<Helpers>& helpers_;
    const Service<SignalSources>& hub_;
};

} // namespace kobble::app
