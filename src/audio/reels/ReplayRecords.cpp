#include "audio/reels/ReplayRecords.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "core/codec/Json.hpp"

namespace kobble::audio {

Samples ReplaySound::samples() const {
    if (const auto* effect = source.as<replaysound::Effect>()) return audio::samples(effect->effect);
    return source.as<replaysound::Voice>()->voice.samples();
}

} // namespace kobble::audio

KOBBLE_CODEC_DEFINE(kobble::audio::ReelPoint);
KOBBLE_CODEC_DEFINE(kobble::audio::ReelSize);
KOBBLE_CODEC_DEFINE(kobble::audio::ReelRect);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplayPet);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplayProp);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplayLedge);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplayFrame);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplayLine);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplaySound::Source);
KOBBLE_CODEC_DEFINE(kobble::audio::ReplaySound);
