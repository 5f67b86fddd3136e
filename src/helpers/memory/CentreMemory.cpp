/*
 * Defines the codecs declared in the header for the record and its two nested types.
 */
#include "helpers/memory/CentreMemory.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::helpers::CentreMemory);
KOBBLE_CODEC_DEFINE(kobble::helpers::CentreMemory::Admitted);
KOBBLE_CODEC_DEFINE(kobble::helpers::CentreMemory::PutOff);
