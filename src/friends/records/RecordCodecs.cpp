/*
 * Defines the codecs for friends and snapshots in one place.
 */
#include "friends/records/FriendsSnapshot.hpp"
#include "protocol/records/WireDateCodec.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::Friend);
KOBBLE_CODEC_DEFINE(kobble::friends::FriendsSnapshot);
