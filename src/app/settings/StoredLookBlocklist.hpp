#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <string>
#include <vector>

namespace kobble::app {

// One stranger blocked while looking around, as the settings store it.
struct StoredLookBlock {
    std::string key; // their weekly look key, as standard base64 text
    std::string hint;
    core::Date at;

    bool operator==(const StoredLookBlock&) const = default;

    template <class Self = StoredLookBlock>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key), core::field("hint", &Self::hint),
                            core::field("at", &Self::at));
    }
};

// The user's blocked strangers, oldest first.
struct StoredLookBlocklist {
    std::vector<StoredLookBlock> entries;

    bool operator==(const StoredLookBlocklist&) const = default;

    template <class Self = StoredLookBlocklist>
    static constexpr auto fields() {
        return core::fields(core::field("entries", &Self::entries));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::StoredLookBlock);
KOBBLE_CODEC(kobble::app::StoredLookBlocklist);
