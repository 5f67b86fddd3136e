/*
 * Defines the JSON codecs for the household, friend and visit records, one macro line for each
 * type. The record types come from WireRecords.hpp, and gathering the definitions here gives each
 * listed codec one home in the build.
 */
#include "core/codec/Json.hpp"
#include "service/records/WireRecords.hpp"

KOBBLE_CODEC_DEFINE(kobble::service::records::PetSummary);
KOBBLE_CODEC_DEFINE(kobble::service::records::HouseholdSummary);
KOBBLE_CODEC_DEFINE(kobble::service::records::Registration);
KOBBLE_CODEC_DEFINE(kobble::service::records::Registered);
KOBBLE_CODEC_DEFINE(kobble::service::records::Profile);
KOBBLE_CODEC_DEFINE(kobble::service::records::CrossLabel);
KOBBLE_CODEC_DEFINE(kobble::service::records::Friend);
KOBBLE_CODEC_DEFINE(kobble::service::records::Invite);
KOBBLE_CODEC_DEFINE(kobble::service::records::FriendReport);
KOBBLE_CODEC_DEFINE(kobble::service::records::VisitingPet);
KOBBLE_CODEC_DEFINE(kobble::service::records::Visit);
KOBBLE_CODEC_DEFINE(kobble::service::records::FriendsSnapshot);
