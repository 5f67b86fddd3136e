// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/fame/Cliffhanger.hpp"
#include "brain/life/fame/FameArc.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/life/fame/GreatFarewell.hpp"
#include "brain/life/fame/ShowLog.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::ShowRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowLog);
KOBBLE_CODEC_DEFINE(kobble::brain::MissNote);
KOBBLE_CODEC_DEFINE(kobble::brain::Postcard);
KOBBLE_CODEC_DEFINE(kobble::brain::FarewellLog);
KOBBLE_CODEC_DEFINE(kobble::brain::FameArc);
KOBBLE_CODEC_DEFINE(kobble::brain::FarewellTruceAttempt);
KOBBLE_CODEC_DEFINE(kobble::brain::GreatFarewellPlan);
KOBBLE_CODEC_DEFINE(kobble::brain::GreatFarewell);
KOBBLE_CODEC_DEFINE(kobble::brain::Cliffhanger);
