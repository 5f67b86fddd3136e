#include "app/settings/CalendarLink.hpp"
#include "app/settings/LookPassRecord.hpp"
#include "app/settings/NearbyLookBlocklist.hpp"
#include "app/settings/SavedDeliveryTemplate.hpp"
#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::CalendarLink);
KOBBLE_CODEC_DEFINE(kobble::app::LookPassRecord);
KOBBLE_CODEC_DEFINE(kobble::app::NearbyLookBlock);
KOBBLE_CODEC_DEFINE(kobble::app::NearbyLookBlocklist);
KOBBLE_CODEC_DEFINE(kobble::app::SavedDeliveryTemplate);
