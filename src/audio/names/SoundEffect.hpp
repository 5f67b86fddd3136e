#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::audio {

// The short synthesized effects the stage and the application play. `cheer` here is the crowd
// effect, not a pet's cheering call.
enum class SoundEffect {
    pop, boop, whoosh, poof, thump, horn, chime, whistle, cheer, roar, splash, drumroll,
    ding, buzz, beep, rumble, bell, tune, drums, kazoo, keys, siren, ring, groove,
};

} // namespace kobble::audio

template <>
struct kobble::core::EnumIds<kobble::audio::SoundEffect> {
    static constexpr std::array<std::string_view, 24> ids{
        "pop", "boop", "whoosh", "poof", "thump", "horn", "chime", "whistle",
        "cheer", "roar", "splash", "drumroll", "ding", "buzz", "beep", "rumble",
        "bell", "tune", "drums", "kazoo", "keys", "siren", "ring", "groove",
    };
};
