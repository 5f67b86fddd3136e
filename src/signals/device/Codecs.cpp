#include "core/codec/Json.hpp"
#include "signals/device/AccessoryInfo.hpp"
#include "signals/device/Anniversary.hpp"
#include "signals/device/ControllerInfo.hpp"
#include "signals/device/DownloadsSize.hpp"
#include "signals/device/PowerState.hpp"
#include "signals/device/RoughLocation.hpp"
#include "signals/device/WeatherSummary.hpp"

KOBBLE_CODEC_DEFINE(kobble::signals::AccessoryInfo);
KOBBLE_CODEC_DEFINE(kobble::signals::Anniversary);
KOBBLE_CODEC_DEFINE(kobble::signals::ControllerInfo);
KOBBLE_CODEC_DEFINE(kobble::signals::DownloadsSize);
KOBBLE_CODEC_DEFINE(kobble::signals::PowerState);
KOBBLE_CODEC_DEFINE(kobble::signals::RoughLocation);
KOBBLE_CODEC_DEFINE(kobble::signals::WeatherSummary);
