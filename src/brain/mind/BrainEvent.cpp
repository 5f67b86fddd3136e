/*
 * Holds the codec and variant definitions of BrainEvent in one place, with short makers for the
 * events that operations create most often.
 */
#include "brain/mind/BrainEvent.hpp"

#include "core/codec/Json.hpp"

#include <utility>

KOBBLE_CODEC_DEFINE(kobble::brain::BrainEvent);

namespace kobble::brain {

KOBBLE_OUTLINED_VARIANT_DEFINE(BrainEvent);

// Packs the line as a key with parameters, not as finished text; both are moved into the event.
BrainEvent BrainEvent::speak(const core::Uuid& pet, std::string key, std::map<std::string, std::string> params) {
    return event::Speak{pet, LineRequest{std::move(key), std::move(params)}};
}

BrainEvent BrainEvent::emote(const core::Uuid& pet, Mood mood) {
    return event::Emote{pet, mood};
}

BrainEvent BrainEvent::effect(const core::Uuid& pet, StageEffect effect) {
    return event::Effect{pet, effect};
}

BrainEvent BrainEvent::memoryAdded(Memory memory) {
    return event::MemoryAdded{std::move(memory)};
}

BrainEvent BrainEvent::petStatusChanged(const core::Uuid& pet) {
    return event::PetStatusChanged{pet};
}

} // namespace kobble::brain
