#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::brain {

// How one pet feels about another. Directed: each pair of pets has one record each way.
struct Relationship {
    core::Uuid from;
    core::Uuid to;
    // -100 (worst) ... 100 (best).
    double affinity = 0;
    // The affinity the pair started with.
    double base = 0;
    // What the bad blood is about.
    std::optional<std::string> topic;
    // The pet day the record was made or its label last changed.
    int since = 0;
    bool crush = false;

    bool operator==(const Relationship&) const = default;

    template <class Self = Relationship>
    static constexpr auto fields() {
        return core::fields(
            core::field("from", &Self::from), core::field("to", &Self::to),
            core::field("affinity", &Self::affinity), core::field("base", &Self::base),
            core::field("topic", &Self::topic), core::field("since", &Self::since),
            core::field("crush", &Self::crush));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Relationship);
