/*
 * Gathers the codec definitions of the registration, friend report and visit records in one source
 * file.
 */
#include "core/codec/Json.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "friends/endpoints/VisitEndpoints.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::Registration);
KOBBLE_CODEC_DEFINE(kobble::friends::Registered);
KOBBLE_CODEC_DEFINE(kobble::friends::FriendReport);
KOBBLE_CODEC_DEFINE(kobble::friends::VisitRequest);
KOBBLE_CODEC_DEFINE(kobble::friends::VisitEnd);
