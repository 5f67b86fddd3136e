/*
 * Defines the codecs of ServiceSwitches and its nested Switch in one unit.
 */
#include "app/services/shell/VersionGate.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::ServiceSwitches::Switch);
KOBBLE_CODEC_DEFINE(kobble::app::ServiceSwitches);
