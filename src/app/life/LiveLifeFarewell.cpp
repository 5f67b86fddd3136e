#include "app/life/LiveLife.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelInputs.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

void LiveLife::farewellMissLine(const core::Uuid& pet) {
    const auto note = brain::travel::missNote(port_.roads.brain(), pet);
    if (!note || port_.draw.pick(missLineOdds) != 0) return;
    port_.speakLine(pet, brain::LineRequest{"farewell.miss", {{"name", note->name}}});
}

void LiveLife::announcePostcardIfDue() {
    const auto card = brain::travel::duePostcard(port_.roads.brain());
    if (!card || postcardAnnounced_ == card->id) return;
    // Told when the pets may speak again and no goodbye plays, not lost.
    if (port_.keepQuiet(port_.snapshot()) || port_.playingFarewell()) return;
    postcardAnnounced_ = card->id;
    const std::string place = brain::travel::placeName(card->place).value_or(content::L("far away"));
    port_.notify(content::L("A postcard from {name}", {{"name", card->name}}),
                 content::L("It came all the way from {place}.", {{"place", place}}), content::L("Read it"),
                 guarded([this, id = card->id] { readPostcard(id); }));
}

void LiveLife::petDeparted(const core::Uuid& pet) {
    // Stored again even when the pet had no display of its own.
    changeSettings([&pet](AppSettings& settings) { settings.petHomeDisplays.erase(pet.text()); });
    port_.forgetPet(pet);
    port_.refreshStageZida();
    if (port_.roads.brain().household.zida.empty()) port_.showAdopt();
    port_.refreshStatusIcon();
    port_.save();
}

void LiveLife::openPostcard() {
    if (const auto card = brain::travel::duePostcard(port_.roads.brain())) readPostcard(card->id);
}

void LiveLife::readPostcard(const core::Uuid& postcard) {
    port_.showPostcard(postcard);
    // Marking one already shown changes nothing, so a late click on its notification is harmless.
    port_.roads.act(brain::BrainInput{brain::input::PostcardShown{postcard}});
}

} // namespace kobble::app
