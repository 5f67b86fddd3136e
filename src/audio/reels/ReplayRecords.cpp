/*
 * Turns a recorded sound back into samples and gathers the codec definitions for the reel's
 * records, those of ReelGeometry.hpp included. The special members of the nested source type are
 * defined here too, by hand.
 */
#include "audio/reels/ReplayRecords.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "core/codec/Json.hpp"

namespace kobble::audio {

Samples ReplaySound::samples() const {
    // The namespace is needed because the member samples() hides the free function of that name.
    if (const auto* effect = source.as<replaysound::Effect>()) return audio::samples(effect->effect);
    // A source holds one of two alternatives, so what is not an effect is a voice.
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

namespace kobble::audio {

// Spelled out: for a nested type the macros would name the destructor ~ReplaySound::Source.
ReplaySound::Source::Source(const Source&) = default;
ReplaySound::Source::Source(Source&&) noexcept = default;
ReplaySound::Source& ReplaySound::Source::operator=(const Source&) = default;
ReplaySound::Source& ReplaySound::Source::operator=(Source&&) noexcept = default;
ReplaySound::Source::~Source() = default;
// Compares the underlying variants, as comparing the sources themselves would call this operator
// again.
bool ReplaySound::Source::operator==(const Source& other) const { return asVariant() == other.asVariant(); }

} // namespace kobble::audio
