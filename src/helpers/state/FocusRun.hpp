#pragma once

#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"

#include <string>
#include <string_view>

namespace kobble::helpers {

// How a focus or study run moves, as steps on the helper state at a given time. The application
// says what each step means for the pets; nothing here speaks or reads a clock.

// The lengths of a study run's rounds and breaks, from the study helper's "rhythm" option: a value
// beginning with "50" means 50-minute rounds with 10-minute breaks, any other 25 and 5.
struct StudyRhythm {
    double round = 1500; // seconds
    double pause = 300;  // seconds of a break between rounds

    static StudyRhythm of(std::string_view rhythm);
    bool operator==(const StudyRhythm&) const = default;
};

// The study helper's "rounds" option: a whole number with an optional sign; 4 when it is empty or
// does not read.
int studyRounds(std::string_view text);

// A plain focus run of `seconds` from `now`.
HelperState::Focus focusRun(std::string task, double seconds, core::Date now);
// A study run at the start of its first round.
HelperState::Focus studyRun(StudyRhythm rhythm, int rounds, core::Date now);

enum class FocusPause { none, paused, resumed };
// Pauses a running run, or resumes a paused one with its stretch's end moved by the time it was
// paused; nothing without a run.
FocusPause togglePause(HelperState& state, core::Date now);

// What a second's step did: nothing yet, a study break began, the next study round began, or the
// run's time is up (the run stays for the caller to end).
enum class FocusStep { none, breakBegan, roundBegan, timeUp };
// A new stretch is measured from `now`, not from the old end, so a late step shortens nothing.
FocusStep stepFocus(HelperState& state, core::Date now, StudyRhythm rhythm);

} // namespace kobble::helpers
