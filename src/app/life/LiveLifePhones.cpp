#include "app/life/LiveLife.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <algorithm>

namespace kobble::app {

void LiveLife::postedOnPhone(const brain::Post& post) {
    if (!port_.settings().petPhones) return;
    if (!port_.phoneMoment(post.author, phoneSeconds)) return;
    // From a burner account the pet reads its phone and keeps quiet.
    if (post.burner) return;
    port_.speak(post.author, "phone.post." + std::string(core::enumId(post.kind)));
    if (post.likes.empty()) return;
    port_.later(likeHeartAfter, guarded([this, author = post.author] { port_.effect(author, brain::StageEffect::heart); }));
}

void LiveLife::phonesInTheBasket() {
    if (!port_.settings().petPhones || port_.putAway()) return;
    port_.setPhoneJar(true);
    const auto out = port_.roads.brain().household.outZida();
    if (out.empty()) return;
    const auto desk = deskPet();
    const auto speaker = std::ranges::find_if(out, [&](const brain::Pet& pet) { return pet.id != desk; });
    port_.speak(speaker == out.end() ? out.front().id : speaker->id, "phone.focus.jar");
}

void LiveLife::phonesOutOfTheBasket(core::Date since) {
    port_.setPhoneJar(false);
    if (!port_.settings().petPhones) return;
    const core::Date now = port_.roads.now();
    port_.perform(
        [since, now](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            episodes::appendBrainEvents(events, brain::phones::catchUpFeed(engine.brain, since, now));
            return events;
        },
        [this, alive = std::weak_ptr(alive_)](const episodes::EngineEvents&) {
            if (!alive.lock()) return;
            const auto out = port_.roads.brain().household.outZida();
            if (!out.empty()) port_.speak(out.back().id, "phone.focus.back");
        });
}

} // namespace kobble::app
