#include "stage/replay/StageMoment.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::stage::StageMoment);
