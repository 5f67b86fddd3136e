#pragma once

namespace kobble::stage {

// What the stage tells the application when it asks for a pet's next desktop action.
struct StageSituation {
    int nearbyCount = 0;               // other pets closer than 160 points
    bool pointerMovedRecently = false; // within the last 3 s
    bool isNight = false;              // 22:00 to 06:00 local time
    bool notchNearby = false;
    int windowCount = 0;               // distinct windows with a ledge on the pet's display
    bool buildDue = false;

    bool operator==(const StageSituation&) const = default;
};

} // namespace kobble::stage
