#include "core/codec/Json.hpp"
#include "signals/scores/ScoreTeam.hpp"

KOBBLE_CODEC_DEFINE(kobble::signals::ScoreTeam);
