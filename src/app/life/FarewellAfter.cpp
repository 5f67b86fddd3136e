/*
 * Handles what follows a goodbye: the adopt screen, the postcard from the pet that left, and now
 * and then a line from a pet that misses it. petDeparted is the clean-up after the brain has let
 * the pet go. A postcard is announced by a notification, and reading it, from there or through
 * openPostcard, ends in the same readPostcard.
 */
#include "app/life/GreatFarewells.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSettings.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/settings/AppSettings.hpp"
#include "stage/hooks/StageHooks.hpp"

#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelInputs.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageFarewell.hpp"

namespace kobble::app {

void GreatFarewells::missLine(const core::Uuid& pet) {
    const auto note = brain::travel::missNote(household_.brain(), pet);
    // The draw is made only when there is someone to miss, and one result out of missLineOdds lets
    // the line through.
    if (!note || draw_.pick(missLineOdds) != 0) return;
    voice_.speakLine(pet, brain::LineRequest{"farewell.miss", {{"name", note->name}}});
}

void GreatFarewells::announcePostcardIfDue() {
    const auto card = brain::travel::duePostcard(household_.brain());
    if (!card || postcardAnnounced_ == card->id) return;
    // Told when the pets may speak again and no goodbye plays, not lost.
    if (desktop_.keepQuiet(desktop_.snapshot()) || stage_.farewell().farewellRunning()) return;
    // Set only after the checks above, so a card held back by a quiet desktop is tried again on
    // the next call, while one already announced is not repeated.
    postcardAnnounced_ = card->id;
    const std::string place = brain::travel::placeName(card->place).value_or(content::L("far away"));
    voice_.notify(content::L("A postcard from {name}", {{"name", card->name}}),
                 content::L("It came all the way from {place}.", {{"place", place}}), content::L("Read it"),
                 guard_.guarded([this, id = card->id] { readPostcard(id); }));
}

// Must run after the brain has removed the pet: the check for an empty household below would
// otherwise still count it. Saving comes last, to take in all the changes before it.
void GreatFarewells::petDeparted(const core::Uuid& pet) {
    // Stored again even when the pet had no display of its own.
    editSettings(household_, changes_, [&pet](AppSettings& settings) { settings.petHomeDisplays.erase(pet.text()); });
    around_.forgetPet(pet);
    changes_.refreshCast();
    if (household_.brain().household.zida.empty()) showAdopt();
    around_.refreshStatusIcon();
    changes_.save();
}

void GreatFarewells::showAdopt() {
    around_.closePanel();
    windows_.open(windows::Adopt{});
}

// Opens nothing when no postcard is due.
void GreatFarewells::openPostcard() {
    if (const auto card = brain::travel::duePostcard(household_.brain())) readPostcard(card->id);
}

void GreatFarewells::readPostcard(const core::Uuid& postcard) {
    windows_.open(windows::Postcard{postcard});
    // Marking one already shown changes nothing, so a late click on its notification is harmless.
    changes_.act(brain::BrainInput{brain::input::PostcardShown{postcard}});
}

} // namespace kobble::app
