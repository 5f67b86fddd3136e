#include "app/age/AgeAnswer.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::AgeAnswer);
