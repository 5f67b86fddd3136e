/*
 * Defines the codecs that WireRecords.hpp and Problem.hpp declare with KOBBLE_CODEC, one line here
 * for each declaration there. WireDateCodec.hpp has to be included before them, because Visit and
 * Invite hold WireDate members and their codecs need its millisecond form.
 */
#include "core/codec/Json.hpp"
#include "protocol/records/Problem.hpp"
#include "protocol/records/WireDateCodec.hpp"
#include "protocol/records/WireRecords.hpp"

KOBBLE_CODEC_DEFINE(kobble::protocol::records::PetSummary);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::HouseholdSummary);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Registration);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::HelperRegistration);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Registered);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Profile);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::CrossLabel);
// Covers FriendOf<NothingKept> alone, whose keptFields() is empty, so just the service's own
// members travel.
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Friend);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Invite);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::FriendReport);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::VisitingPet);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Visit);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::VisitRequest);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::VisitEnd);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::FriendsSnapshot);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Problem);
