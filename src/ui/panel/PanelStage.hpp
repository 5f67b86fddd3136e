#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "ui/home/cards/HomeStage.hpp"

#include <optional>
#include <string>

namespace kobble::ui {

// What the panel and its entertainment page read of the desktop stage's features and their buttons
// to them: beside what the home cards read, the resident pet's status, the pets' return, the laser
// dot, studio mode and stirring the pets up. The program fills it over the
// stage's bridge; where no stage runs (and before the bridge is made) it reads nothing and its
// buttons do nothing. The program fills it and the windows module reads it, so the whole of it is
// in this header.
class PanelStage : public HomeStage {
public:
    ~PanelStage() override = default;

    virtual std::string residentStatus() const = 0; // "Miso is napping"
    // When pets put away for a while come back by themselves, and forgetting it.
    virtual std::optional<core::Date> backAt() const = 0;
    virtual void forgetReturn() = 0;
    // The home cards' buttons: a visitor's answer (0 shoo, 1 spray, 2
    // call everyone), the kept moment saved or let go, the builds packed away, and the quiet chip
    // (away for half an hour, or back).
    virtual void respondToOpp(int response) = 0;
    virtual void saveMoment() = 0;
    virtual void dismissMoment() = 0;
    virtual void packAway() = 0;
    virtual void quiet() = 0;
    // The entertainment page's: the laser dot, studio mode (a backdrop id, "meadow", ..., starts it
    // with that backdrop; none ends it), and a chase or a build, whether or not one started.
    virtual bool laserOn() const = 0;
    virtual void toggleLaser() = 0;
    virtual bool studioOn() const = 0;
    virtual void toggleStudio(std::optional<std::string> backdrop) = 0;
    virtual void stirThingsUp() = 0;
};

} // namespace kobble::ui
