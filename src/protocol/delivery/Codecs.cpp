/*
 * Defines the codec declared beside SealedDelivery, with JSON support included.
 */
#include "core/codec/Json.hpp"
#include "protocol/delivery/SealedDelivery.hpp"

KOBBLE_CODEC_DEFINE(kobble::protocol::SealedDelivery);
