/*
 * Defines the codec that the header of `HelperSetting` declares.
 */
#include "helpers/prefs/HelperSetting.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::helpers::HelperSetting);
