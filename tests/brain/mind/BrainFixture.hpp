#pragma once

#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kobble::brain::testing {

// A brain over a small hand-made content bundle, a manual clock in UTC and counting ids, so every
// run makes the same ids, draws and events.
//
// Traits: "calm" (petting calms), "greedy" (treat gain 2), "fiery" (lingers 2, mood change 1.5),
// "envious" (jealousy 2), "dramatic" (start trust 3), "chill". Kinds: cat and dog; a cat's
// changes toward a dog count half, and it starts 5 points fonder of one.
struct BrainFixture {
    static const core::Date start; // a Monday, 12:00 UTC

    std::shared_ptr<ManualClock> clock;
    Brain brain;

    BrainFixture();

    // A pet added out on the desktop, with the given traits and trust 5.
    core::Uuid add(const std::string& name, std::vector<std::string> traits = {}, Kind kind = Kind::cat);
    Pet& pet(const core::Uuid& id);
    void setAffinity(const core::Uuid& from, const core::Uuid& to, double affinity);
    void advance(double seconds) { clock->advance(seconds); }
};

std::shared_ptr<const content::ContentBundle> testContent();

} // namespace kobble::brain::testing
