/*
 * Gathers the codec definitions for five mind records and the outlined definitions of two
 * variants. The Json header is included here, so headers such as LineRequest.hpp can declare their
 * codecs without it.
 */
#include "brain/mind/BehaviorAction.hpp"
#include "brain/mind/BrainContext.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::BrainContext);
KOBBLE_CODEC_DEFINE(kobble::brain::SurpriseInstance);
KOBBLE_CODEC_DEFINE(kobble::brain::MemoryMoment);
KOBBLE_CODEC_DEFINE(kobble::brain::BehaviorAction);
KOBBLE_CODEC_DEFINE(kobble::brain::LineRequest);

namespace kobble::brain {

KOBBLE_OUTLINED_VARIANT_DEFINE(BehaviorAction);

KOBBLE_OUTLINED_VARIANT_DEFINE(MemoryMoment);

} // namespace kobble::brain
