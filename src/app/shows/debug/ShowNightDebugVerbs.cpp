/*
 * Adds a debug verb that moves the household's clock forward to the next show night and lets the
 * ordinary tick offer the card, so the usual rules still decide.
 */
#include "app/shows/debug/ShowNightDebugVerbs.hpp"

#include "app/shows/ShowNights.hpp"
#include "brain/time/BrainClock.hpp"

#include <fmt/format.h>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

DebugAnswer bringOn(ShowNights& nights, brain::OffsetClock& clock) {
    // Brings the schedule up to date and drops a card whose evening is over; a show already due
    // gets its card here.
    nights.showtimeTick();
    if (const auto& pending = nights.pendingShow()) return fmt::format("The card of {} is out already.", pending->show);
    // A copy, because the second tick rewrites the schedule.
    const auto next = nights.nextShow();
    if (!next) return std::unexpected(std::string("No show night is coming."));
    // A second past its showtime, so that the tick finds it due.
    const double ahead = next->around.since(clock.now());
    // With an hour to go the offset grows by 3601 seconds; the clock is never turned back.
    if (ahead > 0) clock.setOffset(clock.offset() + ahead + 1);
    nights.showtimeTick();
    if (!nights.pendingShow()) return std::unexpected(fmt::format("The card of {} was not offered.", next->show));
    return fmt::format("Show night: the card of {} is out.", next->show);
}

} // namespace

void addShowNightDebugVerbs(core::debug::DebugVerbs& verbs, ShowNights& nights, brain::OffsetClock& clock) {
    // The handler holds references, so `nights` and `clock` must outlive the verb.
    verbs.add({"show-night", "show-night   the household's clock moves on to the next show night, whose card comes",
               [&nights, &clock](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return bringOn(nights, clock);
               }});
}

} // namespace kobble::app
