/*
 * Maps calls to moods and moods to calls with two fixed switches that are not inverses: love gives
 * the happy call, which maps back to the happy mood.
 */
#include "audio/names/VoiceCall.hpp"

namespace kobble::audio {

using core::Mood;

core::Mood moodOf(VoiceCall call) {
    switch (call) {
    case VoiceCall::happy:
    case VoiceCall::excited:
    case VoiceCall::cheer:
    case VoiceCall::giggle:
    case VoiceCall::laugh:
    case VoiceCall::guffaw: return Mood::happy;
    case VoiceCall::sad:
    case VoiceCall::startled:
    case VoiceCall::help: return Mood::sad;
    case VoiceCall::tantrum: return Mood::angry;
    case VoiceCall::content:
    case VoiceCall::curious:
    case VoiceCall::sleepy:
    case VoiceCall::relief:
    case VoiceCall::whisper: return Mood::neutral;
    }
    return Mood::neutral;
}

VoiceCall callFor(core::Mood mood, bool warning) {
    // Tested before the mood, so even a happy pet's warning is a tantrum.
    if (warning) return VoiceCall::tantrum;
    switch (mood) {
    case Mood::happy:
    case Mood::love: return VoiceCall::happy;
    case Mood::angry: return VoiceCall::tantrum;
    case Mood::sad: return VoiceCall::sad;
    case Mood::neutral:
    case Mood::sus: return VoiceCall::content;
    }
    // Covers a value outside the enumerators.
    return VoiceCall::content;
}

} // namespace kobble::audio
