#pragma once

#include "app/doors/Doors.hpp"
#include "core/Uuid.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <cstdint>
#include <optional>

namespace kobble::brain {
struct Pet;
}

namespace kobble::app {

class LifeGuard;

// Breathing together with the comfort pet: a card to follow, a breath in and a breath out, six a
// minute, for a minute that "Keep going" lengthens up to five. One run at a time; a hidden stage,
// a full screen, a call or the pet leaving ends it early. Main thread only.
class BreathingTogether {
public:
    static constexpr double lead = 2;      // seconds from the opening line to the first breath in
    static constexpr double breathIn = 4;  // seconds
    static constexpr double breathOut = 6; // seconds
    static constexpr int breathsAMinute = 6;
    static constexpr int mostMinutes = 5;

    // All outlive this.
    BreathingTogether(const Doors& doors, const LifeGuard& guard);

    void start(const core::Uuid& pet);
    // One more minute for the run under way.
    void keep();
    // Ends the run, if one is under way; a natural end has the pet say so.
    void finish(bool natural);
    const std::optional<core::Uuid>& pet() const { return pet_; }
    helpers::HelperAlert card(const brain::Pet& pet) const;

private:
    // One breath of the run `run`, `breaths` done so far.
    void in(std::uint64_t run, core::Uuid pet, int breaths);
    void out(std::uint64_t run, core::Uuid pet, int breaths);

    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    const LifeGuard& guard_;
    std::optional<core::Uuid> pet_;
    int minutes_ = 1;
    std::uint64_t run_ = 0; // a new run, or an end, leaves the steps of the last one nothing to do
};

} // namespace kobble::app
