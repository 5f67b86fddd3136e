#pragma once

#include "content/catalogs/story/SurpriseCatalog.hpp"
#include "core/codec/EnumIds.hpp"

#include <array>
#include <functional>

namespace kobble::stage {

struct SurpriseRun;

// What the stage does for each action of a surprise's script, one player per action. The runner
// fills it; the scenes it plays through are reached through their stage hooks.
class SurpriseSteps {
public:
    using Action = content::SurpriseStep::Action;
    using Player = std::function<void(const content::SurpriseStep&, SurpriseRun&)>;
    static constexpr std::size_t actions = core::EnumIds<Action>::ids.size();

    void set(Action action, Player player) { players_[index(action)] = std::move(player); }
    // Plays the step; an action nobody plays does nothing and sets no gate.
    void play(const content::SurpriseStep& step, SurpriseRun& run) const {
        if (const Player& player = players_[index(step.action)]) player(step, run);
    }

private:
    static std::size_t index(Action action) { return static_cast<std::size_t>(action); }
    std::array<Player, actions> players_{};
};

} // namespace kobble::stage
