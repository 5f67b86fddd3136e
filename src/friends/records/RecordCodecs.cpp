#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "friends/records/WireDateCodec.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::PetSummary);
KOBBLE_CODEC_DEFINE(kobble::friends::HouseholdSummary);
KOBBLE_CODEC_DEFINE(kobble::friends::CrossLabel);
KOBBLE_CODEC_DEFINE(kobble::friends::VisitingPet);
KOBBLE_CODEC_DEFINE(kobble::friends::Visit);
KOBBLE_CODEC_DEFINE(kobble::friends::Friend);
KOBBLE_CODEC_DEFINE(kobble::friends::Invite);
KOBBLE_CODEC_DEFINE(kobble::friends::WaitingDelivery);
KOBBLE_CODEC_DEFINE(kobble::friends::FriendsSnapshot);
KOBBLE_CODEC_DEFINE(kobble::friends::Mailbox);
