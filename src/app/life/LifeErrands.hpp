#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace kobble::brain {
struct Pet;
}

namespace kobble::app {

class LifeGuard;
class LifeSurroundings;

// Pets sent off the desktop to carry a note, a treat or a delivery: at most two at once, each away
// for a span drawn by what it carries, all back at once and quietly when a call or a full screen
// asks for quiet. Not stored: an errand under way ends with the run. Main thread only.
class LifeErrands {
public:
    static constexpr std::size_t mostErrands = 2;
    static constexpr double leavesAfter = 1.2; // seconds: the line has begun
    static constexpr double backLineAfter = 2.5;

    struct Errand {
        core::Uuid pet;
        ErrandKind kind = ErrandKind::note;
        core::Date left;
        core::Date until;
        bool operator==(const Errand&) const = default;
    };

    // All outlive this.
    LifeErrands(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw, const LifeGuard& guard);

    // The carrier sent, if any pet was free for it: the preferred one first.
    std::optional<core::Uuid> start(ErrandKind kind, const std::optional<core::Uuid>& preferred);
    std::optional<brain::Pet> carrier(const std::optional<core::Uuid>& preferred) const;
    // Why the pet cannot come to the user now, if it cannot.
    std::optional<std::string> unavailableReason(const brain::Pet& pet) const;
    bool onErrand(const core::Uuid& pet) const { return errands_.contains(pet); }
    void end(const core::Uuid& pet, bool sayBack);
    // Ends the errands due by `now`, or all of them when the desktop asks for quiet.
    void tick(core::Date now);
    const std::map<core::Uuid, Errand>& errands() const { return errands_; }

private:
    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    LifeSurroundings& around_;
    const UniformDraw& draw_;
    const LifeGuard& guard_;
    std::map<core::Uuid, Errand> errands_;
};

} // namespace kobble::app
