#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"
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

    static constexpr auto fields() {
        return core::fields(core::field("id", &ActiveFight::id), core::field("a", &ActiveFight::a),
                            core::field("b", &ActiveFight::b),
                            core::field("startedAt", &ActiveFight::startedAt),
                            core::field("intervener", &ActiveFight::intervener));
    }
};

} // namespace kobble::brain
