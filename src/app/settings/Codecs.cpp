/*
 * Defines the codecs that the included headers declare through KOBBLE_CODEC, with StoredLookBlock
 * placed ahead of the list that holds it.
 */
#include "app/settings/CalendarLink.hpp"
#include "app/settings/LookPassRecord.hpp"
#include "app/settings/SavedDeliveryTemplate.hpp"
#include "app/settings/StoredLookBlocklist.hpp"
#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::CalendarLink);
KOBBLE_CODEC_DEFINE(kobble::app::LookPassRecord);
KOBBLE_CODEC_DEFINE(kobble::app::StoredLookBlock);
KOBBLE_CODEC_DEFINE(kobble::app::StoredLookBlocklist);
KOBBLE_CODEC_DEFINE(kobble::app::SavedDeliveryTemplate);
