/*
 * Gives the pets' phones a visible side: a phone moment when a pet posts, and a basket that holds
 * the phones for a while. phonesInTheBasket and phonesOutOfTheBasket form a pair, and the second
 * fills in the feed for the time between. The petPhones setting gates the lines and the feed.
 */
#include "app/life/LiveLife.hpp"

#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageStations.hpp"

#include <algorithm>

namespace kobble::app {

void LiveLife::postedOnPhone(const brain::Post& post) {
    if (!household_.settings().petPhones) return;
    // If the stage can't show the phone moment, the line and the heart are dropped too.
    if (!stage_.stations().phoneMoment(post.author, phoneSeconds)) return;
    // From a burner account the pet reads its phone and keeps quiet.
    if (post.burner) return;
    voice_.speak(post.author, "phone.post." + std::string(core::enumId(post.kind)));
    if (post.likes.empty()) return;
    timer_.later(likeHeartAfter, guard_.guarded([this, author = post.author] { voice_.effect(author, brain::StageEffect::heart); }));
}

void LiveLife::phonesInTheBasket() {
    if (!household_.settings().petPhones || stage_.controls().isPutAway()) return;
    stage_.cases().setPhoneJar(true);
    const auto out = household_.brain().household.outZida();
    if (out.empty()) return;
    const auto desk = deskPet();
    // Prefers the first pet that is not at the desk. If the desk pet is the only one out, it
    // speaks itself.
    const auto speaker = std::ranges::find_if(out, [&](const brain::Pet& pet) { return pet.id != desk; });
    voice_.speak(speaker == out.end() ? out.front().id : speaker->id, "phone.focus.jar");
}

void LiveLife::phonesOutOfTheBasket(core::Date since) {
    // Done before the setting is checked, so the jar also goes away if phones were switched off in
    // the meantime.
    stage_.cases().setPhoneJar(false);
    if (!household_.settings().petPhones) return;
    const core::Date now = clock_.now();
    changes_.perform(
        [since, now](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            episodes::appendBrainEvents(events, brain::phones::catchUpFeed(engine.brain, since, now));
            return events;
        },
        [this, alive = guard_.token()](const episodes::EngineEvents&) {
            if (!alive.lock()) return;
            const auto out = household_.brain().household.outZida();
            // The list is read again after the change and may be empty by now.
            if (!out.empty()) voice_.speak(out.back().id, "phone.focus.back");
        });
}

} // namespace kobble::app
