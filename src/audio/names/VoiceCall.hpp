#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/Mood.hpp"

#include <array>
#include <string_view>

namespace kobble::audio {

// The calls a pet can make: the word the rest of the program passes when it asks a pet for a
// sound, and the key under which a call is synthesized, seeded and cached.
enum class VoiceCall {
    content, happy, excited, curious, sleepy, sad, tantrum, startled,
    help, relief, cheer, giggle, laugh, guffaw, whisper,
};

// The mood a call expresses.
core::Mood moodOf(VoiceCall call);

// The call a mood makes: `tantrum` for any warning.
VoiceCall callFor(core::Mood mood, bool warning);

} // namespace kobble::audio

template <>
struct kobble::core::EnumIds<kobble::audio::VoiceCall> {
    static constexpr std::array<std::string_view, 15> ids{
        "content", "happy", "excited", "curious", "sleepy", "sad", "tantrum", "startled",
        "help", "relief", "cheer", "giggle", "laugh", "guffaw", "whisper",
    };
};
