/*
 * Gives the codec declared for StageMoment its definition.
 */
#include "stage/replay/StageMoment.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::stage::StageMoment);
