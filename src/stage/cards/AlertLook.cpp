#include "stage/cards/AlertLook.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::stage::AlertLook);
