// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/ActiveFight.hpp"
#include "brain/life/Affront.hpp"
#include "brain/life/AwayTrip.hpp"
#include "brain/life/CitizenRecord.hpp"
#include "brain/life/Cliffhanger.hpp"
#include "brain/life/Crew.hpp"
#include "brain/life/EndedFight.hpp"
#include "brain/life/FameArc.hpp"
#include "brain/life/FarewellLog.hpp"
#include "brain/life/GreatFarewell.hpp"
#include "brain/life/GuestStay.hpp"
#include "brain/life/GuestTally.hpp"
#include "brain/life/OppRecord.hpp"
#include "brain/life/Petition.hpp"
#include "brain/life/PhoneBlock.hpp"
#include "brain/life/PhoneState.hpp"
#include "brain/life/Post.hpp"
#include "brain/life/Rumor.hpp"
#include "brain/life/ShowLog.hpp"
#include "brain/life/StrayVisit.hpp"
#include "brain/life/TaxRecord.hpp"
#include "brain/life/TripFeeling.hpp"
#include "brain/life/Truce.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::Rumor);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowLog);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneState);
KOBBLE_CODEC_DEFINE(kobble::brain::PostReply);
KOBBLE_CODEC_DEFINE(kobble::brain::Post);
KOBBLE_CODEC_DEFINE(kobble::brain::MissNote);
KOBBLE_CODEC_DEFINE(kobble::brain::Postcard);
KOBBLE_CODEC_DEFINE(kobble::brain::FarewellLog);
KOBBLE_CODEC_DEFINE(kobble::brain::Affront);
KOBBLE_CODEC_DEFINE(kobble::brain::FameArc);
KOBBLE_CODEC_DEFINE(kobble::brain::Truce);
KOBBLE_CODEC_DEFINE(kobble::brain::CitizenRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::EndedFight);
KOBBLE_CODEC_DEFINE(kobble::brain::AwayTrip);
KOBBLE_CODEC_DEFINE(kobble::brain::Petition);
KOBBLE_CODEC_DEFINE(kobble::brain::FarewellTruceAttempt);
KOBBLE_CODEC_DEFINE(kobble::brain::GreatFarewellPlan);
KOBBLE_CODEC_DEFINE(kobble::brain::GreatFarewell);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestBond);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestStay);
KOBBLE_CODEC_DEFINE(kobble::brain::StrayVisit);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneBlock);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestTally);
KOBBLE_CODEC_DEFINE(kobble::brain::OppRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::TaxRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::ActiveFight);
KOBBLE_CODEC_DEFINE(kobble::brain::Cliffhanger);
KOBBLE_CODEC_DEFINE(kobble::brain::TripFeeling);
KOBBLE_CODEC_DEFINE(kobble::brain::Crew);
