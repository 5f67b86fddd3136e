/*
 * Defines the codec for the age answer that its header declares.
 */
#include "app/age/AgeAnswer.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::AgeAnswer);
