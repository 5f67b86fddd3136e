#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>

namespace kobble::brain {

// The fight going on between two pets right now.
struct ActiveFight {
    // The fight's id: the id of the surprise that carries it.
    core::Uuid id;
    core::Uuid a;
    core::Uuid b;
    core::Date startedAt;
    // The pet that stepped in to break it up.
    std::optional<core::Uuid> intervener;

    bool operator==(const ActiveFight&) const = default;

    template <class Self = ActiveFight>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("a", &Self::a),
                            core::field("b", &Self::b),
                            core::field("startedAt", &Self::startedAt),
                            core::field("intervener", &Self::intervener));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::ActiveFight);
