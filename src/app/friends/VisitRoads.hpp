#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

class AppModel;

// What sending and treating visits read of the model beyond the rest of the friends glue: errands,
// the time of day, the guests on the desktop, the pets' bubbles and announcements.
struct VisitRoads {
    std::function<bool(const core::Uuid& pet)> onErrand;
    // The time of day alone, in the locale's short style.
    std::function<std::string(core::Date)> shortTime;
    // The stage id of the visit's guest while it is on the desktop.
    std::function<std::optional<core::Uuid>(const std::string& visitID)> guestOnStage;
    // A bubble over the pet for `seconds`, kept in the replay.
    std::function<void(const core::Uuid& pet, const std::string& text, double seconds)> say;
    // For assistive technologies, as urgently as a failure or an alert.
    std::function<void(const std::string& text)> announce;

    static VisitRoads of(AppModel& model);
};

} // namespace kobble::app
