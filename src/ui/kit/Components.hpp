#pragma once

#include "core/Mood.hpp"
#include "core/time/Date.hpp"
#include "render/paint/RGB.hpp"

#include <string>
#include <string_view>

namespace kobble::ui {

// The small shared parts of every window, panel page and sheet, where they compute rather than
// draw: the mood words and colours, the trust meter's steps, the avatar's ring, the chips'
// colours and how long ago something happened.

struct MoodStyle {
    std::string feeling; // one word, in the user's language
    render::RGB chipBG;
    render::RGB chipFG;
    render::RGB ring; // the avatar's mood ring
};
MoodStyle moodStyle(core::Mood mood);

// A trust of 0 to 10 as the meter's ten steps: the filled ones (rounded half away from zero) and
// the token they are drawn in, chosen by the unrounded trust. Outside 0 to 10, and not a number,
// the meter shows as much as it can: none or all.
struct TrustSteps {
    int filled = 0;
    std::string_view tone; // "danger", "primary" or "toggleOn"
};
TrustSteps trustSteps(double trust);

// The ring drawn inside an avatar's edge: 3.5 % of its side, and never thinner than 2 points.
double avatarRingWidth(double size);

// A relationship chip's colours: the relationship's own, else a plain grey pair.
struct ChipColors {
    render::RGB bg;
    render::RGB fg;
};
ChipColors relationshipChip(std::string_view label);

// How long before `now` the date lies, in one short unit of the user's language ("5 min",
// "2 hr", "3 days"); "now" under a minute and for a date after `now`.
std::string relativeAge(core::Date date, core::Date now);

// How far the date lies from `now` in the user's language, in the largest whole unit, spelled out
// and with the day's own words where the language has them: "now", "30 seconds ago", "2 hours
// ago", "yesterday", "in 3 weeks". Months and years are taken as 30 and 365 days.
std::string relativeDate(core::Date date, core::Date now);

} // namespace kobble::ui
