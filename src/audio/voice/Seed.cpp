#include "audio/voice/Synth.hpp"

#include <cmath>
#include <string_view>

namespace kobble::audio::LifelikeVoice {

namespace {

// pitch × 100 rounded, halves away from zero. A pitch whose hundredths do not fit a 64-bit integer
// (or that is not a number) is no pitch a pet has; it seeds as 0 rather than overflowing.
long long hundredths(double pitch) {
    const double scaled = std::round(pitch * 100);
    constexpr double limit = 0x1.0p63;
    if (!(scaled > -limit && scaled < limit)) return 0;
    return static_cast<long long>(scaled);
}

} // namespace

std::string seedText(core::Kind kind, VoiceCall call, double pitch, bool warning) {
    std::string text;
    text += core::enumId(kind);
    text += '.';
    text += core::enumId(call);
    text += '.';
    text += std::to_string(hundredths(pitch));
    text += warning ? ".true" : ".false";
    return text;
}

std::uint64_t seed(core::Kind kind, VoiceCall call, double pitch, bool warning) {
    std::uint64_t h = 0x14650FB0739D0383ULL;
    for (const char c : seedText(kind, call, pitch, warning)) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ULL;
    }
    return h;
}

} // namespace kobble::audio::LifelikeVoice
