#pragma once

#include "brain/fixtures/BrainFixture.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/random/Seed.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kobble::brain::testing {

// A brain with pets out on their phones, where a test picks what the day's streams draw next.
struct PhoneWorld : BrainFixture {
    // Sets the stream `name` of today to the first seeded generator whose coming draws `fits`
    // accepts (a copy is tried, so the test's draws are exactly the ones it asked for).
    void drawNext(std::string_view name, const std::function<bool(core::PCG32&)>& fits) {
        for (std::uint64_t seed = 1;; ++seed) {
            const core::PCG32 generator = core::PCG32::seeded(seed, 54);
            core::PCG32 trial = generator;
            if (fits(trial)) {
                brain.household.rngStates[Seed::streamKey(name, brain.household.day)] = generator;
                return;
            }
        }
    }
    // The stream's next unit draw falls in [lo, hi).
    void drawNextIn(std::string_view name, double lo, double hi) {
        drawNext(name, [&](core::PCG32& g) {
            const double u = g.unit();
            return u >= lo && u < hi;
        });
    }

    PhoneState& phones() {
        if (!brain.household.phones) brain.household.phones.emplace();
        return *brain.household.phones;
    }
    Post& storePost(const core::Uuid& author, PostKind kind, int day, std::optional<core::Uuid> about = std::nullopt) {
        phones().feed.push_back(Post{.id = brain.newID(), .author = author, .kind = kind, .about = about,
                                     .templateText = "Nap goals today.", .day = day, .at = clock->now()});
        return phones().feed.back();
    }
};

// Miso and Pip, out with their phones.
struct TwoPhones : ::testing::Test {
    PhoneWorld world;
    Brain& brain = world.brain;
    core::Uuid miso = world.add("Miso");
    core::Uuid pip = world.add("Pip");
};

} // namespace kobble::brain::testing
