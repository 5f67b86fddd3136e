#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"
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

    static constexpr auto fields() {
        return core::fields(core::field("a", &EndedFight::a), core::field("b", &EndedFight::b),
                            core::field("endedAt", &EndedFight::endedAt),
                            core::field("sideTaken", &EndedFight::sideTaken));
    }
};

} // namespace kobble::brain
