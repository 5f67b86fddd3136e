// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/fights/ActiveFight.hpp"
#include "brain/life/fights/Affront.hpp"
#include "brain/life/visits/AwayTrip.hpp"
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/fame/Cliffhanger.hpp"
#include "brain/life/group/Crew.hpp"
#include "brain/life/fights/EndedFight.hpp"
#include "brain/life/fame/FameArc.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/life/fame/GreatFarewell.hpp"
#include "brain/life/visits/GuestStay.hpp"
#include "brain/life/visits/GuestTally.hpp"
#include "brain/life/visits/OppRecord.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/life/group/PhoneBlock.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/group/Rumor.hpp"
#include "brain/life/fame/ShowLog.hpp"
#include "brain/life/visits/StrayVisit.hpp"
#include "brain/life/justice/TaxRecord.hpp"
#include "brain/life/visits/TripFeeling.hpp"
#include "brain/life/fights/Truce.hpp"

#include "core/codec/Json.hpp"

// These lines stand outside any namespace, so each record is named in full. A record added here
// also needs its header among the includes above, because the definition works on the complete
// type.
KOBBLE_CODEC_DEFINE(kobble::brain::Rumor);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowLog);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneState);
KOBBLE_CODEC_DEFINE(kobble::brain::PostReply);
KOBBLE_CODEC_DEFINE(kobble::brain::Post);
// MissNote and Postcard are the element types of the two lists in FarewellLog, so they have
// definitions of their own beside the log's.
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
// GuestStay keeps a list of these bonds, so the stored form of a stay contains that of each bond.
KOBBLE_CODEC_DEFINE(kobble::brain::GuestBond);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestStay);
KOBBLE_CODEC_DEFINE(kobble::brain::StrayVisit);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneBlock);
KOBBLE_CODEC_DEFINE(kobble::brain::GuestTally);
KOBBLE_CODEC_DEFINE(kobble::brain::OppRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::TaxRecord);
// The intervener is optional, so a fight must survive storing both with and without one.
KOBBLE_CODEC_DEFINE(kobble::brain::ActiveFight);
KOBBLE_CODEC_DEFINE(kobble::brain::Cliffhanger);
KOBBLE_CODEC_DEFINE(kobble::brain::TripFeeling);
// The order of the members carries meaning, founders before joiners, so the stored list has to
// keep it.
KOBBLE_CODEC_DEFINE(kobble::brain::Crew);
