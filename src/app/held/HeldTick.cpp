/*
 * Two timed passes over the held items, both measuring each item against the one time they are
 * given. heldTick first retries a refused save and hands fresh strains to the stage, then stops if
 * the pets must keep quiet or are hidden. Otherwise complainAbout changes each item in place, and
 * one save at the end keeps the new complaint times. fetchedTick runs apart from that and ends the
 * hold on fetched files through release, which saves by itself.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/mind/Brain.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <array>

namespace kobble::app {

namespace {

constexpr std::array<std::string_view, 6> complainingTraits{"proud", "moody", "loud", "dramatic", "competitive",
                                                            "holdsGrudges"};
constexpr double shortestGap = 90; // seconds between complaints
constexpr double askingStrain = 0.4;  // a pet strained past this may ask a housemate for help
constexpr double askSpacing = 1500;   // seconds from one ask for help to the next

void say(StageGlue& stage, const core::Uuid& pet, const std::string& key) {
    stage.speak(pet, brain::LineRequest{key, {}}, 0, std::nullopt, SoundReason::ambient);
}

} // namespace

std::string LiveHeldItems::complaintKey(int stage, double strain, stage::HeldWeight weight, double draw) {
    if (strain > 0.85) return "held.complain.4";
    if ((weight == stage::HeldWeight::heavy || weight == stage::HeldWeight::huge) && draw < 1.0 / 3)
        return "held.complain.big";
    return "held.complain." + std::to_string(std::clamp(stage, 1, 3));
}

void LiveHeldItems::complainAbout(HeldItem& item, core::Date now) {
    const auto* pet = doors_.household.brain().household.pet(item.pet);
    if (!pet || !pet->status.is<brain::PetStatus::Out>()) return;
    if (item.handBackAt) {
        // A lent load goes back to its owner before anything else.
        if (now.secondsSince1970 >= item.handBackAt->secondsSince1970) handBack(item.id, now);
        return;
    }
    const double held = now.since(item.since);
    const auto weight = item.weight();
    const int stage = stage::complaintStage(weight, held);
    if (stage == 0) return;
    const double strain = stage::strain(weight, held);
    const bool cross = std::ranges::any_of(complainingTraits, [&](std::string_view t) { return pet->has(t); });
    const auto mood = cross && strain > 0.55 ? core::Mood::angry : core::Mood::sad;
    auto& glue = *slots_.stage;
    const bool risen = item.complained < stage;
    // A newly reached stage speaks at once, even before the set time. An item with no time set
    // counts as due, because now stands in for it.
    if (risen || now.secondsSince1970 >= item.nextComplaint.value_or(now).secondsSince1970) {
        item.complained = std::max(item.complained, stage);
        const auto key = complaintKey(stage, strain, weight, parts_.draw());
        item.lastGrumble = now;
        const double later = item.scheduled() ? 2 : 1;
        const double gap = 60 * stage::complaintGapMinutes(strain) * parts_.draw.between(0.7, 1.3) * later;
        // For a gap of 1 minute and a draw of 0.7, an unscheduled item gets 42 seconds, raised
        // here to 90. Scheduled, the same item gets 84 seconds, raised to 90 too.
        item.nextComplaint = now.adding(std::max(shortestGap, gap));
        const double loudness = stage::loudness(weight, held) * (item.scheduled() ? 0.5 : 1);
        glue.speak(item.pet, brain::LineRequest{key, {}}, loudness, std::nullopt, SoundReason::ambient);
        doors_.stage.controls().emote(item.pet, mood, strain * 10 + 6);
    } else if (stage >= 2 && parts_.draw.pick(5) == 0) {
        doors_.stage.controls().emote(item.pet, mood, 6);
    }
    if (!item.nextComplaint)
        item.nextComplaint = now.adding(std::max(shortestGap, 60 * stage::complaintGapMinutes(strain)));
    const bool askedLately = item.askedAt && now.since(*item.askedAt) <= askSpacing;
    if (stage >= 2 && strain > askingStrain && !item.lentBy && !item.scheduled() && !askedLately &&
        parts_.draw.pick(3) == 0)
        askAFriend(item.id, false);
}

void LiveHeldItems::heldTick(core::Date now) {
    // Whatever the pets are doing: a list the disk refused is written as soon as it takes it.
    parts_.store.retry();
    auto& held = doors_.stage.heldItems();
    // This comes before the check for quiet, so the strain the stage knows keeps up with the time
    // held even while no pet may complain.
    for (const auto& item : items_) held.setHeldStrain(item.pet, stage::strain(item.weight(), now.since(item.since)));
    if (items_.empty() || petsBlocked() || doors_.stage.controls().isHidden()) return;
    for (auto& item : items_) complainAbout(item, now);
    store();
}

void LiveHeldItems::fetchedTick(core::Date now) {
    auto& stage = *slots_.stage;
    const bool quiet = petsBlocked() || doors_.stage.controls().isHidden();
    // The loop walks a copy, because release erases from items_ on the way.
    const auto items = items_;
    for (const auto& item : items) {
        // The user's own things, and things lent to a friend, are never let go here.
        if (!item.source || item.handBackAt) continue;
        if (item.existingPaths().empty()) {
            if (!quiet) say(stage, item.pet, "fetch.gone");
            doors_.stage.bubbles().effect(item.pet, brain::StageEffect::hearts);
            // Keeping quiet drops the spoken line alone; the item is let go either way.
            release(item.id);
        } else if (item.expiresAt && now >= *item.expiresAt && !item.scheduled()) {
            if (!quiet) say(stage, item.pet, "fetch.expired");
            release(item.id);
        }
    }
}

} // namespace kobble::app
