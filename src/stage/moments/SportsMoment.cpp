#include "stage/moments/SportsMoment.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::stage::SportsMoment);
