/*
 * Defines the codecs of the headline and tracked parcel records.
 */
#include "core/codec/Json.hpp"
#include "signals/web/Headline.hpp"
#include "signals/web/TrackedParcel.hpp"

KOBBLE_CODEC_DEFINE(kobble::signals::Headline);
KOBBLE_CODEC_DEFINE(kobble::signals::TrackedParcel);
