// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/life/justice/TaxRecord.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::CitizenRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::Petition);
KOBBLE_CODEC_DEFINE(kobble::brain::TaxRecord);
