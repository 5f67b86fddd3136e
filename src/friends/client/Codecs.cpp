#include "core/codec/Json.hpp"
#include "friends/client/Empty.hpp"
#include "friends/client/Problem.hpp"

KOBBLE_CODEC_DEFINE(kobble::friends::Problem);
KOBBLE_CODEC_DEFINE(kobble::friends::Empty);
