// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/fights/ActiveFight.hpp"
#include "brain/life/fights/Affront.hpp"
#include "brain/life/fights/EndedFight.hpp"
#include "brain/life/fights/Truce.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::Affront);
KOBBLE_CODEC_DEFINE(kobble::brain::Truce);
KOBBLE_CODEC_DEFINE(kobble::brain::EndedFight);
KOBBLE_CODEC_DEFINE(kobble::brain::ActiveFight);
