#pragma once

#include "audio/Samples.hpp"
#include "audio/names/VoiceCall.hpp"
#include "core/codec/Codec.hpp"
#include "core/Kind.hpp"
#include "core/Mood.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

namespace kobble::audio {

// One request for a pet call. Equal requests give equal samples, so it is also the key of the
// player's voice cache.
struct PetVoice {
    core::Kind kind = core::Kind::cat;
    core::Mood mood = core::Mood::neutral;
    VoiceCall call = VoiceCall::content;
    double pitch = 1; // around 1.0, in hundredths
    bool warning = false;

    // The call a mood makes (a warning is always a tantrum).
    static PetVoice fromMood(core::Kind kind, core::Mood mood, double pitch, bool warning);
    // A chosen call in the mood it expresses, never a warning.
    static PetVoice fromCall(core::Kind kind, VoiceCall call, double pitch);
    // A pet's own pitch, 0.94 to 1.06, from the last byte of its id.
    static double pitchFor(const core::Uuid& pet);
    static Samples render(core::Kind kind, VoiceCall call, double pitch);

    Samples samples() const;

    bool operator==(const PetVoice&) const = default;
    template <class Self = PetVoice>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("mood", &Self::mood),
                            core::field("call", &Self::call), core::field("pitch", &Self::pitch),
                            core::field("warning", &Self::warning));
    }
};

} // namespace kobble::audio

KOBBLE_CODEC(kobble::audio::PetVoice);
