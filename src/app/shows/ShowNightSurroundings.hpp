#pragma once

#include "brain/group/shows/ShowFacts.hpp"

namespace kobble::app {

class AppModel;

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
    explicit ModelShowNightSurroundings(const AppModel& model) : model_(model) {}

    bool switchedOn() const override;
    brain::ShowFacts facts() const override;

private:
    const AppModel& model_;
};

} // namespace kobble::app
