#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {

// One entry of the log of what the user did to the pets; the user's reputation is read from it.
struct InteractionRecord {
    enum class Kind { pet, treat, spray, throw_, fightEnd, makeUp };

    int day = 0;
    Kind kind = Kind::pet;
    // The pet it was done to, where there is one.
    std::optional<core::Uuid> pet;
    // A short id that qualifies the entry: the choice that ended a fight, "makeItUp" or "split".
    std::optional<std::string> detail;

    bool operator==(const InteractionRecord&) const = default;

    template <class Self = InteractionRecord>
    static constexpr auto fields() {
        return core::fields(
            core::field("day", &Self::day), core::field("kind", &Self::kind),
            core::field("pet", &Self::pet), core::field("detail", &Self::detail));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::InteractionRecord::Kind> {
    static constexpr std::array<std::string_view, 6> ids{"pet",   "treat",    "spray",
                                                         "throw", "fightEnd", "makeUp"};
};

KOBBLE_CODEC(kobble::brain::InteractionRecord);
