#pragma once

#include <optional>
#include <string>

namespace kobble::ui {

// What the entertainment page reaches beside the model's doors: the desktop stage's features,
// which the program's bridge holds (the laser dot, studio mode, stirring the pets up, the pets
// put away), and the first-run step a surprise ticks. Nothing runs
// where no stage does.
class EntertainmentSurroundings {
public:
    virtual ~EntertainmentSurroundings() = default;

    virtual bool putAway() const = 0;
    virtual bool laserOn() const = 0;
    virtual void toggleLaser() = 0;
    virtual bool studioOn() const = 0;
    // A backdrop id ("meadow", ...) starts studio mode with it; none ends it.
    virtual void toggleStudio(std::optional<std::string> backdrop) = 0;
    // A chase or a build; whether one started is not shown.
    virtual void stirThingsUp() = 0;
    // Counts the first-run step of a surprise, before the surprise starts.
    virtual void countSurprise() = 0;
};

} // namespace kobble::ui
