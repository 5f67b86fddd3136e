#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "content/catalogs/pets/Motion.hpp"
#include "stage/scenes/matchday/ClubMotif.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

// How a team's fans celebrate a goal on the stage.
enum class TeamRoutine { kneeSlide, airplane, spinJump, danceLine, cornerFlag, heartHands, robot, rollAndBow };

// A stable pick from the team's name as it stands: the same team celebrates the same way on every
// machine and in every run.
TeamRoutine routineForTeam(std::string_view name);

// The team a moment celebrates: its code, its two kit colours and its fans' routine, or a
// keyframed motion they play instead, and its club's goal motif.
struct TeamLook {
    std::string tla;
    std::string primary;   // "#RRGGBB"
    std::string secondary; // "#RRGGBB"
    TeamRoutine routine = TeamRoutine::rollAndBow;
    std::optional<content::Motion> motion;
    std::optional<ClubMotif> motif; // a club with one celebrates on its own goal panel

    bool operator==(const TeamLook&) const = default;
    template <class Self = TeamLook>
    static constexpr auto fields() {
        return core::fields(core::field("tla", &Self::tla), core::field("primary", &Self::primary),
                            core::field("secondary", &Self::secondary), core::field("routine", &Self::routine),
                            core::field("motion", &Self::motion), core::field("motif", &Self::motif));
    }
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::TeamRoutine> {
    static constexpr std::array<std::string_view, 8> ids{"kneeSlide", "airplane",   "spinJump", "danceLine",
                                                         "cornerFlag", "heartHands", "robot",    "rollAndBow"};
};

KOBBLE_CODEC(kobble::stage::TeamLook);
