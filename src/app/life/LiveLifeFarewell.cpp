#include "app/life/LiveLife.hpp"

#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelInputs.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageFarewell.hpp"

namespace kobble::app {

void LiveLife::farewellMissLine(const core::Uuid& pet) {
    const auto note = brain::travel::missNote(household_.brain(), pet);
    if (!note || draw_.pick(missLineOdds) != 0) return;
    voice_.speakLine(pet, brain::LineRequest{"farewell.miss", {{"name", note->name}}});
}

void LiveLife::announcePostcardIfDue() {
    const auto card = brain::travel::duePostcard(household_.brain());
    if (!card || postcardAnnounced_ == card->id) return;
    // Told when the pets may speak again and no goodbye plays, not lost.
    if (desktop_.keepQuiet(desktop_.snapshot()) || stage_.farewell().farewellRunning()) return;
    postcardAnnounced_ = card->id;
    const std::string place = brain::travel::placeName(card->place).value_or(content::L("far away"));
    voice_.notify(content::L("A postcard from {name}", {{"name", card->name}}),
                 content::L("It came all the way from {place}.", {{"place", place}}), content::L("Read it"),
                 guarded([this, id = card->id] { readPostcard(id); }));
}

void LiveLife::petDeparted(const core::Uuid& pet) {
    // Stored again even when the pet had no display of its own.
    changeSettings([&pet](AppSettings& settings) { settings.petHomeDisplays.erase(pet.text()); });
    around_->forgetPet(pet);
    around_->refreshStageZida();
    if (household_.brain().household.zida.empty()) showAdopt();
    around_->refreshStatusIcon();
    changes_.save();
}

void LiveLife::showAdopt() {
    around_->closePanel();
    windows_.open(windows::Adopt{});
}

void LiveLife::openPostcard() {
    if (const auto card = brain::travel::duePostcard(household_.brain())) readPostcard(card->id);
}

void LiveLife::readPostcard(const core::Uuid& postcard) {
    windows_.open(windows::Postcard{postcard});
    // Marking one already shown changes nothing, so a late click on its notification is harmless.
    changes_.act(brain::BrainInput{brain::input::PostcardShown{postcard}});
}

} // namespace kobble::app
