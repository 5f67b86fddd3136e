#include "episodes/engine/EngineInput.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::episodes::EngineInput);
