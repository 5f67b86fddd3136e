#include "scene/views/island/NotchIslandModel.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::scene::NotchIslandModel);
