#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>

namespace kobble::brain {

// A peace agreement of fixed length between two pets, often brokered by a third.
struct Truce {
    core::Uuid id;
    core::Uuid a;
    core::Uuid b;
    int since = 0;
    // The pet day from which the truce counts as held.
    int until = 0;
    std::optional<core::Uuid> mediator;

    bool involves(const core::Uuid& pet) const { return pet == a || pet == b; }
    bool isBetween(const core::Uuid& x, const core::Uuid& y) const {
        return (x == a && y == b) || (x == b && y == a);
    }

    bool operator==(const Truce&) const = default;
    template <class Self = Truce>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("a", &Self::a),
                            core::field("b", &Self::b), core::field("since", &Self::since),
                            core::field("until", &Self::until), core::field("mediator", &Self::mediator));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Truce);
