#pragma once

#include "brain/household/Household.hpp"
#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"
#include "render/look/PetLook.hpp"
#include "scene/views/island/NotchIslandModel.hpp"

#include <functional>
#include <optional>

namespace kobble::app {

// What the top-centre island shows each second: nothing when the user turned it off or no screen
// has one; else the running focus or study run; else the first of the flight's, the game's and
// the coding agent's islands that has something, read in that order and only until one has.
struct NotchIsland {
    using Offer = std::function<std::optional<scene::NotchIslandModel>()>;
    struct Offers {
        Offer flight;
        Offer score;
        Offer agent;
    };

    static std::optional<scene::NotchIslandModel> choose(bool shown, const std::optional<helpers::HelperState::Focus>& run,
                                                         core::Date now, const std::function<std::optional<render::PetLook>()>& runPet,
                                                         const Offers& offers);
    // The run's remaining time, progress, and whether it is paused, for the island.
    static scene::NotchIslandModel runIsland(const helpers::HelperState::Focus& run, core::Date now,
                                             std::optional<render::PetLook> pet);
    // The pet shown beside a run: the out pet of the "tabs" template, else the resident pet, else
    // the first pet out.
    static const brain::Pet* runPet(const brain::Household& household);
    // The pet shown beside an agent at work: the out pet of the "admiral" template, else the first out.
    static const brain::Pet* agentPet(const brain::Household& household);
};

} // namespace kobble::app
