#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>

namespace kobble::signals {

// A parcel the user follows.
struct TrackedParcel {
    std::string number;
    std::optional<std::string> carrier; // when the user chose one

    bool operator==(const TrackedParcel&) const = default;

    template <class Self = TrackedParcel>
    static constexpr auto fields() {
        return core::fields(core::field("number", &Self::number), core::field("carrier", &Self::carrier));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::TrackedParcel);
