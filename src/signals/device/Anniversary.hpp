#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::signals {

// An anniversary of one of the user's contacts; no year is kept.
struct Anniversary {
    std::string name; // the contact's nickname, else given name
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31

    bool operator==(const Anniversary&) const = default;

    template <class Self = Anniversary>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("month", &Self::month),
                            core::field("day", &Self::day));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::Anniversary);
