#include "core/codec/Json.hpp"
#include "deliveries/limits/SentDelivery.hpp"

KOBBLE_CODEC_DEFINE(kobble::deliveries::SentDelivery);
