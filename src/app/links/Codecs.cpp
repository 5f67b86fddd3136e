/*
 * Defines the codecs of both link types in one translation unit.
 */
#include "app/links/CommandFinished.hpp"
#include "app/links/SayRequest.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::SayRequest);
KOBBLE_CODEC_DEFINE(kobble::app::CommandFinished);
