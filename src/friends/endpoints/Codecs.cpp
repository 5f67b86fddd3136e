#include "core/codec/Json.hpp"
#include "friends/endpoints/RequestBodies.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::Registration);
KOBBLE_CODEC_DEFINE(kobble::friends::Registered);
KOBBLE_CODEC_DEFINE(kobble::friends::FriendReport);
