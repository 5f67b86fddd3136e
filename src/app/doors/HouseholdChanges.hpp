#pragma once

#include "app/model/BrainActor.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>

namespace kobble::helpers {
struct HelperPreferences;
}
namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

struct AppSettings;

// The roads by which a feature changes the household. Each change runs where the household's
// changes run (the brain's on the brain thread, in the order asked) and is seen by the reads
// (`HouseholdReads`) once it has come back to the main thread, never in the same call.
class HouseholdChanges {
public:
    virtual ~HouseholdChanges();

    // One input to the brain; what it sets off reaches the stage as the household's events.
    virtual void act(brain::BrainInput input) = 0;
    // One input to the household's engine (the stray's, say), run as a change of the engine.
    virtual void actOnEngine(episodes::EngineInput input) = 0;
    // A change of the whole engine on the brain thread; back on the main thread its events are
    // handled and `done`, when given, gets them. Refused while the household cannot be written
    // (storage recovery, saves suppressed): nothing runs and `done` gets no events.
    virtual void perform(BrainActor::Change change, std::function<void(episodes::EngineEvents)> done) = 0;
    // Stores the settings whole and applies what changed (the stage, the sounds, the sources).
    virtual void setSettings(AppSettings settings) = 0;
    // Stores the helper choices whole; the sources follow them.
    virtual void setPreferences(helpers::HelperPreferences preferences) = 0;
    // The signal sources follow the helpers, their settings and the permissions as they are now.
    virtual void updateSources() = 0;
    // Turns the helper on or off as its switch would, asking for what its permission answers.
    virtual void switchHelper(const std::string& helper, bool on) = 0;
    // Writes the household soon, off the main thread; a failed write is told as the model tells one.
    virtual void save() = 0;
    // The stage's pets afresh from the household, less those away: a guest, courier or delivery
    // come or gone shows at once.
    virtual void refreshCast() = 0;
    // Tells the brain at once what the desktop's situation is (who is free, what blocks the pets),
    // rather than at the loop's next second.
    virtual void updateBrainContext(const signals::SignalSnapshot& snapshot) = 0;
};

} // namespace kobble::app
