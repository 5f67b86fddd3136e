/*
 * Adds a debug verb that moves the household's clock forward with one tick for each second. The
 * registered handler passes its words on to a function that checks the number, steps the clock and
 * answers how far it came.
 */
#include "app/model/debug/HouseholdTimeDebugVerbs.hpp"

#include "brain/time/BrainClock.hpp"

#include <fmt/format.h>

#include <charconv>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

constexpr int longest = 600; // seconds

DebugAnswer moveOn(const DebugWords& words, brain::OffsetClock& clock, const std::function<bool()>& secondTick) {
    int seconds = 0;
    const std::string word = words.size() == 1 ? words[0] : std::string();
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    // The end must be reached, so "90s" is refused although 90 was parsed. "0", "-5" and "601"
    // fall outside the range, and "600" is the largest accepted.
    if (words.size() != 1 || error != std::errc() || end != word.data() + word.size() || seconds <= 0 ||
        seconds > longest)
        return std::unexpected(fmt::format("Say household-on SECONDS, a whole number from 1 to {}.", longest));
    for (int second = 0; second < seconds; ++second) {
        // The clock moves first, so that the tick sees the new second. A refused tick gives its
        // second back: if the fourth one is refused, the offset is 3 higher than before and the
        // answer says 3 s.
        clock.setOffset(clock.offset() + 1);
        if (!secondTick()) {
            clock.setOffset(clock.offset() - 1);
            return std::unexpected(fmt::format("The household does not tick; its time moved on {} s.", second));
        }
    }
    return fmt::format("The household's time moved on {} s.", seconds);
}

} // namespace

void addHouseholdTimeDebugVerbs(core::debug::DebugVerbs& verbs, brain::OffsetClock& clock,
                                std::function<bool()> secondTick) {
    verbs.add({"household-on",
               fmt::format("household-on SECONDS   the household's time moves on at once, a tick a second (at most {})",
                           longest),
               [&clock, secondTick = std::move(secondTick)](const DebugWords& words) {
                   return moveOn(words, clock, secondTick);
               }});
}

} // namespace kobble::app
