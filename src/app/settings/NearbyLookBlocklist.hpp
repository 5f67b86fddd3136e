#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <string>
#include <vector>

namespace kobble::app {

// One stranger blocked while looking around.
struct NearbyLookBlock {
    std::string key; // their weekly look key, as standard base64 text
    std::string hint;
    core::Date at;

    bool operator==(const NearbyLookBlock&) const = default;

    template <class Self = NearbyLookBlock>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key), core::field("hint", &Self::hint),
                            core::field("at", &Self::at));
    }
};

// The user's blocked strangers, oldest first.
struct NearbyLookBlocklist {
    std::vector<NearbyLookBlock> entries;

    bool operator==(const NearbyLookBlocklist&) const = default;

    template <class Self = NearbyLookBlocklist>
    static constexpr auto fields() {
        return core::fields(core::field("entries", &Self::entries));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::NearbyLookBlock);
KOBBLE_CODEC(kobble::app::NearbyLookBlocklist);
