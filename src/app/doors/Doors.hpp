#pragma once

namespace kobble::brain {
class BrainClock;
}
namespace kobble::core {
struct PCG32;
}
namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

class DesktopSituation;
class HouseholdChanges;
class HouseholdReads;
class HouseholdVoice;
class MainTimer;
class OnlineState;
class WindowDoor;

// What a feature of the app is made from, instead of the whole model: the household's reads and
// changes, its clock, the main thread's timer, the household's voice, the network's state, the
// desktop's situation, the stage's hooks, the window door and the app's draws. The running model hands out its own
// (`AppModel::doors()`), the app tests' fixture its fakes (`test::FakeDoors`); every door outlives
// the features made from it. A feature keeps the doors it uses, as references, and includes the
// headers of those it calls.
struct Doors {
    const HouseholdReads& household;
    HouseholdChanges& changes;
    // The household's time and the calendar its days are counted in.
    const brain::BrainClock& clock;
    MainTimer& timer;
    HouseholdVoice& voice;
    const OnlineState& online;
    const DesktopSituation& desktop;
    // The stage's own registry of hooks; offstage every slot does nothing.
    stage::StageHooks& stage;
    WindowDoor& windows;
    // The app's one source of chance (which pet greets, a pause's length, a show's draws), seeded
    // once at the start: from the system, or from a test's seed. Never the household's named
    // streams, which the brain saves with it. A part wanting a stream of its own seeds it from here.
    core::PCG32& draws;
};

} // namespace kobble::app
