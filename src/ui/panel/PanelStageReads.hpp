#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "ui/home/cards/HomeStageReads.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {

// What the panel reads of the desktop stage; nothing where no stage runs.
struct PanelStageReads {
    std::function<std::string()> residentStatus; // "Miso is napping"
    // When pets put away for a while come back by themselves, and forgetting it.
    std::function<std::optional<core::Date>()> backAt;
    std::function<void()> forgetReturn;
    // The home cards' reads of the stage's features, and their buttons: a visitor's answer (shoo,
    // spray, call everyone), the kept moment saved or let go, the builds packed away, a pet out
    // or home, and the quiet chip (away for half an hour, or back).
    HomeStageReads home;
    std::function<void(int)> respondToOpp;
    std::function<void()> saveMoment;
    std::function<void()> dismissMoment;
    std::function<void()> packAway;
    std::function<void(const core::Uuid&)> toggleOut;
    std::function<void()> quiet;
};

} // namespace kobble::ui
