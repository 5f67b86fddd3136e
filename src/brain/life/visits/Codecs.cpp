// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/visits/AwayTrip.hpp"
#include "brain/life/visits/GuestStay.hpp"
#include "brain/life/visits/GuestTally.hpp"
#include "brain/life/visits/OppRecord.hpp"
#include "brain/life/visits/StrayVisit.hpp"
#include "brain/life/visits/TripFeeling.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::AwayTrip);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestBond);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestStay);
KOBBLE_CODEC_DEFINE(kobble::brain::StrayVisit);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestTally);
KOBBLE_CODEC_DEFINE(kobble::brain::OppRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::TripFeeling);
