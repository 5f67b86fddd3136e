#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/services/shell/Question.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/travel/GreatFarewellBlock.hpp"
#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace kobble::brain {
struct GreatFarewell;
struct Pet;
}

namespace kobble::app {

class LifeGuard;
class LifeSurroundings;

// A pet sent away for good: the two questions, the goodbye scene played once the stage can (the
// pet goes without it when the stage keeps refusing), "Let them stay" until the plane leaves; and
// after it, the postcards and the housemates who miss it now and then. Main thread only.
class GreatFarewells {
public:
    // Tries, a second apart, that the stage may refuse a wanted goodbye before the pet goes without
    // its scene; seconds in which the pets keep quiet are not counted.
    static constexpr int patience = 300;
    static constexpr int missLineOdds = 12; // one behaviour start in this many

    // All outlive this.
    GreatFarewells(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw, const LifeGuard& guard);

    // What keeps the pet from leaving now; none while its own farewell goes on.
    std::optional<brain::GreatFarewellBlock> block(const core::Uuid& pet) const;
    bool isLeaving(const core::Uuid& pet) const;
    void sendAwayForGood(const core::Uuid& pet);
    // The two questions before a pet goes for good; `done` hears whether the user confirmed both.
    void confirm(const brain::Pet& pet, std::function<void(bool)> done);
    void begin(const core::Uuid& pet);
    // Plays the wanted farewell once the stage can; tried every second until then, and when the
    // stage keeps refusing, or the leaver is no longer in the household, the pet goes without it.
    void retry();
    void sayGoodbyeAgain(const core::Uuid& pet);
    void letThemStay(const core::Uuid& pet);
    void ended(const brain::GreatFarewellReport& result);
    std::vector<scene::PetMenuItem> menuItems(const core::Uuid& pet);
    bool wanted() const { return wanted_; }
    // Asked instead of the two questions when set.
    std::function<bool(const brain::Pet&)> confirmHook;
    static Question firstQuestion(const brain::Pet& pet, bool onlyPet);
    static Question secondQuestion(const brain::Pet& pet);

    // What the program keeps of the pet outside the brain goes; adoption opens when none is left.
    void petDeparted(const core::Uuid& pet);
    void openPostcard();
    // Now and then a pet that misses a departed housemate says so as it sets about something.
    void missLine(const core::Uuid& pet);
    // A due postcard is told as a desktop notification once a run, when the pets may speak; clicking
    // it opens the card.
    void announcePostcardIfDue();

private:
    // The goodbye the user asked for, without its scene.
    void leaveWithoutScene(const brain::GreatFarewell& farewell);
    // Shows the postcard and marks it shown.
    void readPostcard(const core::Uuid& postcard);
    // The adoption window afresh and in front, the panel closed.
    void showAdopt();

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    WindowDoor& windows_;
    LifeSurroundings& around_;
    const UniformDraw& draw_;
    const LifeGuard& guard_;
    bool wanted_ = false;
    int refusals_ = 0;             // of the wanted goodbye, by the stage
    bool sceneUnreported_ = false; // a scene plays that has not said how the goodbye ended
    std::optional<core::Uuid> postcardAnnounced_;
};

} // namespace kobble::app
