#include "stage/moments/SportsMoment.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::stage::SportsMoment);
