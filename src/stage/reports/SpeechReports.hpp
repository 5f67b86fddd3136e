#pragma once

#include "audio/names/SoundEffect.hpp"
#include "audio/names/VoiceCall.hpp"
#include "brain/mind/LineRequest.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"

#include <string>

// What the stage wants said and heard: lines, voices and sounds. Sent through `StageReports`.

namespace kobble::stage::report {

struct Speak {
    core::Uuid pet;
    brain::LineRequest line;
};
struct Whisper {
    core::Uuid pet;
    brain::LineRequest line;
    // Nobody hears whispers apart: said aloud.
    Speak unheard() const { return {pet, line}; }
};
// A pet calling out to others in trouble.
struct CallOut {
    core::Uuid pet;
    brain::LineRequest line;
};
struct Voice {
    core::Uuid pet;
    audio::VoiceCall call;
};
struct FarewellCall {
    core::Uuid pet;
    audio::VoiceCall call;
};
// A pet growling at another that came too close.
struct Warning {
    core::Uuid pet;
};
// A delivered alert's text as the pet says it, with its loudness in [0, 1].
struct DeliveryLine {
    core::Uuid pet;
    std::string text;
    double loudness = 0;
    core::Mood mood{};
};
struct Sound {
    audio::SoundEffect effect;
};

} // namespace kobble::stage::report
