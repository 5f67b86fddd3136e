/*
 * Expands the codec and variant macros that belong to EngineInput.
 */
#include "episodes/engine/EngineInput.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::episodes::EngineInput);

namespace kobble::episodes {

KOBBLE_OUTLINED_VARIANT_DEFINE(EngineInput);

} // namespace kobble::episodes
