/*
 * Builds requests for a pet's call from a mood or a chosen call, and renders them through
 * LifelikeVoice. Both factories round the pitch, which is compared for equality and goes into the
 * seed; a PetVoice filled in directly is not rounded.
 */
#include "audio/pets/PetVoice.hpp"

#include "audio/calls/VoiceCalls.hpp"
#include "audio/voice/Synth.hpp"
#include "core/codec/Json.hpp"

#include <cmath>

namespace kobble::audio {

namespace {

// Requests that differ by less than a hundredth share one voice.
double hundredths(double pitch) {
    // 1.004 becomes 1.0 and 1.057 becomes 1.06.
    return std::round(pitch * 100) / 100;
}

} // namespace

PetVoice PetVoice::fromMood(core::Kind kind, core::Mood mood, double pitch, bool warning) {
    return {kind, mood, callFor(mood, warning), hundredths(pitch), warning};
}

PetVoice PetVoice::fromCall(core::Kind kind, VoiceCall call, double pitch) {
    return {kind, moodOf(call), call, hundredths(pitch), false};
}

double PetVoice::pitchFor(const core::Uuid& pet) {
    // Byte 0 gives 0.94 and byte 255 gives 1.06.
    return 0.94 + 0.12 * pet.bytes().back() / 255.0;
}

Samples PetVoice::render(core::Kind kind, VoiceCall call, double pitch) {
    return fromCall(kind, call, pitch).samples();
}

Samples PetVoice::samples() const {
    namespace voice = LifelikeVoice;
    // A suspicious pet's plain call comes out a little lower.
    const double factor = mood == core::Mood::sus && call == VoiceCall::content ? pitch * 0.94 : pitch;
    // Seeded from the requested pitch, not the lowered factor.
    const std::uint64_t seed = voice::seed(kind, call, pitch, warning);
    // A cheer takes its own path and skips the segments, dry() and finish() used below.
    if (call == VoiceCall::cheer) return voice::cheer(kind, factor, seed);
    voice::Segments segments = voice::phrase(kind, call, warning);
    for (voice::Segment& s : segments)
        s.call = s.call.pitched(factor);
    return voice::finish(voice::dry(segments, seed), warning ? 0.11f : 0.10f);
}

} // namespace kobble::audio

KOBBLE_CODEC_DEFINE(kobble::audio::PetVoice);
