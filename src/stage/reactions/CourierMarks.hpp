#pragma once

#include "core/Uuid.hpp"
#include "stage/desktop/Later.hpp"

namespace kobble::render {
class Theme;
}

namespace kobble::stage {

class StageClock;
class StageController;
class StageHooks;
class StageWorld;

// A courier's business on the stage: the envelope with a red "!" a pet carries while something it
// brought waits to be opened, and the send-off, in which a pet says goodbye, runs off the nearer
// edge and walks back in a few seconds later. Delayed steps find the pet again by id and do
// nothing once it is gone. Main thread only.
class CourierMarks {
public:
    static constexpr std::string_view markName = "noteWaiting";
    static constexpr double awaySeconds = 4;
    static constexpr double awayStill = 1.5; // with less motion

    CourierMarks(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                 const render::Theme& theme);

    // One mark at a time: a repeated call replaces the mark, taking the pet's facing now.
    void showNoteWaiting(const core::Uuid& pet);
    void clearNoteWaiting(const core::Uuid& pet);
    void sendOff(const core::Uuid& pet);

private:
    void comeBack(const core::Uuid& pet, double exitX, bool leftByLeft, const std::string& floor);

    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    const render::Theme& theme_;
    Later later_{clock_};
};

} // namespace kobble::stage
