/*
 * Defines the codec that the header of Empty declares.
 */
#include "core/codec/Json.hpp"
#include "friends/client/Empty.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::Empty);
