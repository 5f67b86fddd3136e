#pragma once

#include "brain/pets/Kind.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// How one last attempt at peace with a foe ends.
enum class FarewellTruceOutcome { hug, turnAway, lastDig };

constexpr bool madePeace(FarewellTruceOutcome outcome) {
    return outcome == FarewellTruceOutcome::hug;
}

struct FarewellTruceAttempt {
    core::Uuid other;
    FarewellTruceOutcome outcome = FarewellTruceOutcome::hug;

    bool operator==(const FarewellTruceAttempt&) const = default;
    template <class Self = FarewellTruceAttempt>
    static constexpr auto fields() {
        return core::fields(core::field("other", &Self::other),
                            core::field("outcome", &Self::outcome));
    }
};

// Who takes part in a farewell and how; rolled once when it begins.
struct GreatFarewellPlan {
    // Best friend first.
    std::vector<core::Uuid> friends;
    // Worst relation first; never one of the friends.
    std::vector<core::Uuid> foes;
    // In the order of the foes.
    std::vector<FarewellTruceAttempt> attempts;
    // The pet that films the scene, if any.
    std::optional<core::Uuid> filmer;
    // 0 to 9999: seeds the scene's choice of lines.
    int lineSeed = 0;

    bool operator==(const GreatFarewellPlan&) const = default;
    template <class Self = GreatFarewellPlan>
    static constexpr auto fields() {
        return core::fields(core::field("friends", &Self::friends),
                            core::field("foes", &Self::foes),
                            core::field("attempts", &Self::attempts),
                            core::field("filmer", &Self::filmer),
                            core::field("lineSeed", &Self::lineSeed));
    }
};

// A farewell under way. It keeps a copy of the leaver so that the scene and the postcards can
// still name and draw it after it has left the household.
struct GreatFarewell {
    core::Uuid pet;
    std::string name;
    Kind kind = Kind::cat;
    std::string coat;
    std::vector<std::string> outfit;
    core::Date startedAt;
    int startedDay = 0;
    GreatFarewellPlan plan;

    bool operator==(const GreatFarewell&) const = default;
    template <class Self = GreatFarewell>
    static constexpr auto fields() {
        return core::fields(
            core::field("pet", &Self::pet), core::field("name", &Self::name),
            core::field("kind", &Self::kind), core::field("coat", &Self::coat),
            core::field("outfit", &Self::outfit),
            core::field("startedAt", &Self::startedAt),
            core::field("startedDay", &Self::startedDay), core::field("plan", &Self::plan));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::FarewellTruceOutcome> {
    static constexpr std::array<std::string_view, 3> ids{"hug", "turnAway", "lastDig"};
};

KOBBLE_CODEC(kobble::brain::FarewellTruceAttempt);
KOBBLE_CODEC(kobble::brain::GreatFarewellPlan);
KOBBLE_CODEC(kobble::brain::GreatFarewell);
