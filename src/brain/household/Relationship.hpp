#pragma once

#include "core/Record.hpp"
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

    static constexpr auto fields() {
        return core::fields(
            core::field("from", &Relationship::from), core::field("to", &Relationship::to),
            core::field("affinity", &Relationship::affinity), core::field("base", &Relationship::base),
            core::field("topic", &Relationship::topic), core::field("since", &Relationship::since),
            core::field("crush", &Relationship::crush));
    }
};

} // namespace kobble::brain
