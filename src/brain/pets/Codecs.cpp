// The stored forms of the records in this folder that have no source file of their own.
#include "brain/pets/DayActivity.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "brain/pets/PetStatus.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::DiaryLine);
KOBBLE_CODEC_DEFINE(kobble::brain::DiaryEntry);
KOBBLE_CODEC_DEFINE(kobble::brain::DayActivity);
KOBBLE_CODEC_DEFINE(kobble::brain::PetStatus);
