#include "core/codec/Json.hpp"
#include "signals/payload/CommandFinished.hpp"
#include "signals/payload/SayRequest.hpp"

KOBBLE_CODEC_DEFINE(kobble::signals::SayRequest);
KOBBLE_CODEC_DEFINE(kobble::signals::CommandFinished);
