#pragma once

#include "brain/household/BuildRate.hpp"
#include "brain/mind/BehaviorAction.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "brain/pets/Pet.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <utility>
#include <vector>

namespace kobble::brain {

class Brain;
struct Household;

// Chooses what a pet out on the desktop does next: every sensible action gets a score from the
// pet, its bonds, the household and the desktop, and one is drawn with a softmax. Stateless.
struct BehaviorPlanner {
    static constexpr double temperature = 0.3;

    // What the stage and the application report for one choice.
    struct Situation {
        bool isNight = false;
        std::vector<core::Uuid> outZida; // free pets out, in household order; may hold the asking pet
        int nearbyCount = 0;
        bool visitorsPresent = false;
        bool tooManyOut = false;
        bool notchNearby = false;
        int windowCount = 0;
        ActivityLevel activity = ActivityLevel::normal;
        BuildRate builds = BuildRate::rarely;
        bool buildDue = false;
        bool staysClose = false;
    };

    using Scores = std::vector<std::pair<BehaviorAction, double>>;

    // Every offered action with its score, in a fixed order; the same action may come twice.
    Scores scores(const Pet& pet, const Brain& brain, const Situation& situation) const;
    // Draws from the caller's generator; never changes the brain.
    BehaviorAction choose(const Pet& pet, const Brain& brain, const Situation& situation,
                          core::PCG32& random) const;
    // Draws from the brain's own stream for this pet and day.
    BehaviorAction choose(const Pet& pet, Brain& brain, const Situation& situation) const;
    // The name of the brain stream `choose` draws from for this pet.
    static std::string streamName(const core::Uuid& pet);
    // What the action costs (negative) or gives back in energy.
    static double energyChange(const BehaviorAction& action);
    // Takes the action's cost from the pet's energy, or gives it back, within 0 to 100.
    static void spendEnergy(Household& household, const core::Uuid& pet, const BehaviorAction& action);
};

} // namespace kobble::brain
