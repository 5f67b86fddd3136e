#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {

// What the entertainment page reaches of the desktop stage's features, which the program's bridge
// holds: the laser dot, studio mode and stirring the pets up. Nothing runs where no stage does.
struct EntertainmentStage {
    std::function<bool()> laserOn = [] { return false; };
    std::function<void()> toggleLaser = [] {};
    std::function<bool()> studioOn = [] { return false; };
    // A backdrop id ("meadow", ...) starts studio mode with it; none ends it.
    std::function<void(std::optional<std::string> backdrop)> toggleStudio = [](std::optional<std::string>) {};
    // A chase or a build; whether one started is not shown.
    std::function<void()> stirThingsUp = [] {};
};

} // namespace kobble::ui
