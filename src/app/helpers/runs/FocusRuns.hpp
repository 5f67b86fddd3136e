#pragma once

#include "app/doors/Doors.hpp"
#include "app/services/Service.hpp"
#include "brain/mind/days/ActivitySample.hpp"
#include "core/time/Date.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/state/HelperState.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kobble::app {

class AppShell;
class HouseholdLife;

// The model's slots the runs reach beyond the doors, each read anew at every call: the household
// life's desk and phone basket, and the shell that opens a run's shortcuts.
struct FocusSlots {
    const Service<HouseholdLife>& life;
    const Service<AppShell>& shell;
};

// What the helper centre lends its focus and study runs: its state, the options of a helper by
// id, its clock and a pass of its rules.
class FocusCentre {
public:
    virtual ~FocusCentre();

    virtual helpers::HelperState& runState() = 0;
    virtual helpers::HelperOptions optionsOf(std::string_view helper) const = 0;
    virtual core::Date now() const = 0;
    virtual void evaluate() = 0;
};

// Focus and study runs: the run in the helper state with its start, pause, second steps and end,
// and what the household does around it. While a run lasts one pet works at its desk and the out
// pets' phones stay in the basket; a focus run may run the user's shortcuts at its start and end;
// at the end the comfort pet, the pet at its desk or the focus pet has the last word. A five-minute
// break a card offers cheers the first out pets up. Main thread only.
class FocusRuns {
public:
    // From the model's doors it reads the household, notes what the user did in the brain's day,
    // speaks and cheers on the stage's hooks; `slots` reach the household life and the shortcuts
    // (which a run without a desktop does not open), `centre` lends the helper centre's state,
    // options, clock and rules.
    FocusRuns(const Doors& doors, FocusSlots slots, FocusCentre& centre);

    // Both replace a run in progress without ending it. `minutes` of 0 or less takes the focus
    // helper's "length"; an empty task is called "Focus".
    void startFocus(const std::string& task, int minutes);
    void startStudy();
    void togglePause();
    // Every second.
    void update();
    // `early` when the user stops the run: nothing is recorded and the comfort pet says nothing.
    void end(bool early);
    void startBreak();

private:
    void begin();
    void runShortcut(const std::string& name);
    void speakAtTheEnd(bool study, bool early, bool deskPet, bool deskPetComforts);
    // Noted in the brain's record of the user's day, as a change that is not waited for.
    void record(brain::ActivityFact fact);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& hooks_;
    const Service<HouseholdLife>& life_;
    const Service<AppShell>& shell_;
    FocusCentre& centre_;
};

} // namespace kobble::app
