#include "episodes/engine/EngineInput.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::episodes::EngineInput);
