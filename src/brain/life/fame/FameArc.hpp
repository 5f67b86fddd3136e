#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::brain {

// A run of fame starts viral, may turn cancelled, and ends redeemed or faded.
enum class FamePhase { viral, cancelled, redeemed, faded };

constexpr bool isAlive(FamePhase phase) {
    return phase == FamePhase::viral || phase == FamePhase::cancelled;
}

// One pet's run of fame.
struct FameArc {
    core::Uuid id;
    core::Uuid pet;
    FamePhase phase = FamePhase::viral;
    int startedDay = 0;
    // The pet day the current phase began.
    int phaseDay = 0;
    int followers = 0;
    // The post that started the arc.
    std::optional<core::Uuid> post;
    bool sceneShown = false;

    bool operator==(const FameArc&) const = default;
    template <class Self = FameArc>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("pet", &Self::pet),
            core::field("phase", &Self::phase), core::field("startedDay", &Self::startedDay),
            core::field("phaseDay", &Self::phaseDay), core::field("followers", &Self::followers),
            core::field("post", &Self::post), core::field("sceneShown", &Self::sceneShown));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::FamePhase> {
    static constexpr std::array<std::string_view, 4> ids{"viral", "cancelled", "redeemed", "faded"};
};

KOBBLE_CODEC(kobble::brain::FameArc);
