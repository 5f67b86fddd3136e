#pragma once

namespace kobble::friends {

// What the live link needs to be wanted, as the application sees it.
struct LiveLinkConditions {
    bool online = false;
    bool joined = false; // joined Friends and holds its identity
    bool ageAllowed = false;
    // A friend pending or accepted, or an invitation made within the last seven days.
    bool hasSomeone = false;
    // Active within the last 300 s and the screen not locked.
    bool inUse = false;
    bool lowPowerAndLowBattery = false;

    [[nodiscard]] constexpr bool wanted() const {
        return online && joined && ageAllowed && hasSomeone && inUse && !lowPowerAndLowBattery;
    }

    bool operator==(const LiveLinkConditions&) const = default;
};

} // namespace kobble::friends
