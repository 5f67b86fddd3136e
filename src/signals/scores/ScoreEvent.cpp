/*
 * Builds an event's comparison key and the minute text shown for it.
 */
#include "signals/scores/ScoreEvent.hpp"

#include "core/codec/Json.hpp"

#include <fmt/format.h>

KOBBLE_CODEC_DEFINE(kobble::signals::ScoreEvent);

namespace kobble::signals {

// Detail is left out, so a card whose detail changes between readings keeps its key.
std::string ScoreEvent::key() const {
    return fmt::format("{}-{}-{}-{}-{}", type, side, player, minute, extra.value_or(0));
}

std::string ScoreEvent::minuteText() const {
    return extra ? fmt::format("{}+{}'", minute, *extra) : fmt::format("{}'", minute);
}

} // namespace kobble::signals
