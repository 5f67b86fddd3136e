/*
 * Expands the codec and variant macros for EngineEvent and ClaimResult, and wraps brain events as
 * engine events, appended behind whatever the list already holds.
 */
#include "episodes/engine/EngineEvent.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::episodes::EngineEvent);
KOBBLE_CODEC_DEFINE(kobble::episodes::ClaimResult);

namespace kobble::episodes {

KOBBLE_OUTLINED_VARIANT_DEFINE(EngineEvent);

void appendBrainEvents(EngineEvents& events, const brain::BrainEvents& brainEvents) {
    events.reserve(events.size() + brainEvents.size());
    for (const brain::BrainEvent& e : brainEvents)
        events.emplace_back(event::Brain{e});
}

KOBBLE_OUTLINED_VARIANT_DEFINE(ClaimResult);

} // namespace kobble::episodes
