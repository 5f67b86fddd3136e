#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

namespace kobble::brain {

// The last fight that ended, kept so the user can still side with one of the two for a moment.
struct EndedFight {
    core::Uuid a;
    core::Uuid b;
    core::Date endedAt;
    // The one chance to side with a fighter is used up (or never came, when a pet broke it up).
    bool sideTaken = false;

    bool operator==(const EndedFight&) const = default;

    template <class Self = EndedFight>
    static constexpr auto fields() {
        return core::fields(core::field("a", &Self::a), core::field("b", &Self::b),
                            core::field("endedAt", &Self::endedAt),
                            core::field("sideTaken", &Self::sideTaken));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::EndedFight);
