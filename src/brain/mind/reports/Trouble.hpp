/*
 * Describes a piece of trouble with one culprit and one victim, and gives its kinds their text
 * ids. Both pets are plain members, whereas the project may be absent.
 */
#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {

enum class TroubleKind { chase, wreck, fight, heist };

// A bit of trouble on the stage that onlookers may react to.
struct Trouble {
    TroubleKind kind = TroubleKind::chase;
    core::Uuid culprit;
    core::Uuid victim;
    // Empty when there is no project to name, which differs from a project with an empty text.
    std::optional<std::string> project;

    bool operator==(const Trouble&) const = default;
    template <class Self = Trouble>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("culprit", &Self::culprit),
                            core::field("victim", &Self::victim), core::field("project", &Self::project));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::TroubleKind> {
    // The ids follow the enumerators' order, the only link between them.
    static constexpr std::array<std::string_view, 4> ids{"chase", "wreck", "fight", "heist"};
};

KOBBLE_CODEC(kobble::brain::Trouble);
