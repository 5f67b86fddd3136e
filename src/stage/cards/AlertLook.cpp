/*
 * Defines AlertLook's codec, matching the KOBBLE_CODEC line in its header.
 */
#include "stage/cards/AlertLook.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::stage::AlertLook);
