#pragma once

#include "core/time/Date.hpp"

#include <string>

namespace kobble::ui {

// What the leaving letter reaches beside the model's doors: the sound player, its switch and its
// chime, and the time of day as the user reads it.
class LetterSurroundings {
public:
    virtual ~LetterSurroundings() = default;

    virtual void setSoundsEnabled(bool on) = 0;
    virtual void chime() = 0;
    // A time of day, short, in the user's locale: "14:30".
    virtual std::string time(core::Date date) const = 0;
};

} // namespace kobble::ui
