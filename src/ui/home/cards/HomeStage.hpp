#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <utility>

namespace kobble::ui {

// What the home cards read of the stage's features, which the program's bridge holds; where no
// stage runs, none of them is there. The program fills it and the windows module reads it, so
// the whole of it is in this header.
class HomeStage {
public:
    virtual ~HomeStage() = default;

    virtual std::optional<std::string> oppHere() const = 0;     // "the fox"
    virtual std::optional<std::string> freshMoment() const = 0; // the title of a moment to save
    virtual int buildCount() const = 0;
    // The next show night: its time and its show's id.
    virtual std::optional<std::pair<core::Date, std::string>> showNight() const = 0;
};

} // namespace kobble::ui
