#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace kobble::stage {

// What happened in a moment worth offering; its id is what a reel stores as its kind.
enum class StageMomentKind { chase, rescue, imposter, bonk, goal };

// A notable moment on the stage and the pets involved, in the order the noting code gave.
struct StageMoment {
    core::Uuid id = core::Uuid::random();
    StageMomentKind kind = StageMomentKind::bonk;
    std::vector<core::Uuid> cast;
    core::Date at;

    bool operator==(const StageMoment&) const = default;
    template <class Self = StageMoment>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("kind", &Self::kind),
                            core::field("cast", &Self::cast), core::field("at", &Self::at));
    }
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::StageMomentKind> {
    static constexpr std::array<std::string_view, 5> ids{"chase", "rescue", "imposter", "bonk", "goal"};
};

KOBBLE_CODEC(kobble::stage::StageMoment);
