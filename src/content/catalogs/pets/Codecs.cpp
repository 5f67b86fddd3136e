// The stored forms of the records in this folder that have no source file of their own.
#include "content/catalogs/pets/Motion.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::content::Motion::PoseKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::MoveKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::FlipKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::MoodKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::EffectKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::PropKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::SoundKey);
KOBBLE_CODEC_DEFINE(kobble::content::Motion::Tracks);
KOBBLE_CODEC_DEFINE(kobble::content::Motion);
