#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace kobble::brain {

// The most rumours the household keeps, the newest ones.
inline constexpr std::size_t rumorsKept = 12;

enum class RumorTopic { fight, crush, heist, prank, makeUp, ruckus };

// A story about two pets that passes from pet to pet.
struct Rumor {
    core::Uuid id;
    RumorTopic topic = RumorTopic::fight;
    // The pet the story is mainly about.
    core::Uuid about;
    core::Uuid other;
    int started = 0;
    // How blown-up the story is: 0 to 2.
    int spin = 0;
    // Every pet that knows it, tellers included, in the order they learned it.
    std::vector<core::Uuid> heardBy;
    int lastTold = 0;
    core::Uuid lastTeller;

    bool involves(const core::Uuid& pet) const { return pet == about || pet == other; }

    bool operator==(const Rumor&) const = default;
    template <class Self = Rumor>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("topic", &Self::topic),
                            core::field("about", &Self::about), core::field("other", &Self::other),
                            core::field("started", &Self::started), core::field("spin", &Self::spin),
                            core::field("heardBy", &Self::heardBy),
                            core::field("lastTold", &Self::lastTold),
                            core::field("lastTeller", &Self::lastTeller));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::RumorTopic> {
    static constexpr std::array<std::string_view, 6> ids{"fight", "crush",  "heist",
                                                         "prank", "makeUp", "ruckus"};
};

namespace kobble::core {

template <class T>
struct JsonCodec;

// The household's rumours: a rumour that cannot be read is logged and dropped alone, and only the
// newest twelve are read.
template <>
struct JsonCodec<std::vector<brain::Rumor>> {
    static Json encode(const std::vector<brain::Rumor>& rumors);
    static std::vector<brain::Rumor> decode(const Json& j);
};

} // namespace kobble::core

KOBBLE_CODEC(kobble::brain::Rumor);
