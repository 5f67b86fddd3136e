#include "app/hotkeys/KeyCombo.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::KeyCombo);
