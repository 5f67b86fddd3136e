#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

namespace kobble::friends {

// The body of the requests that post no content: an empty JSON object. As a reply it also reads
// an empty body, as a "204 No Content" brings.
struct Empty {
    bool operator==(const Empty&) const = default;
    template <class Self = Empty>
    static constexpr auto fields() {
        return core::fields();
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Empty);
