#pragma once

#include "audio/Samples.hpp"
#include "audio/pets/PetVoice.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kobble::audio {

// A pet babbling a line: a run of voiced blips whose number follows the words and whose melody
// follows the letters, rising at the end of a question. Only the voice's kind, mood and pitch
// shape it; its call and warning flag only keep cache entries apart.
struct PetTalk {
    PetVoice voice;
    std::string text;

    // Two to nine blips: one per word, two for a word of seven characters or more.
    static int blipCount(std::string_view text);
    // One pitch factor per blip.
    static std::vector<double> contour(std::string_view text, int count);

    Samples samples() const;

    bool operator==(const PetTalk&) const = default;
    template <class Self = PetTalk>
    static constexpr auto fields() {
        return core::fields(core::field("voice", &Self::voice), core::field("text", &Self::text));
    }
};

} // namespace kobble::audio

KOBBLE_CODEC(kobble::audio::PetTalk);
