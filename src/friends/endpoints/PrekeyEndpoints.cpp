/*
 * Defines the JSON codecs that the header declares for both prekey records.
 */
#include "friends/endpoints/PrekeyEndpoints.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::PrekeyPublication);
KOBBLE_CODEC_DEFINE(kobble::friends::ClaimedPrekey);
