#include "app/services/VersionGate.hpp"

#include "core/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::ServiceSwitches::Switch);
KOBBLE_CODEC_DEFINE(kobble::app::ServiceSwitches);
