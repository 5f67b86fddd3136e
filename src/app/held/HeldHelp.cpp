/*
 * Lets a pet pass its load to a housemate for some minutes and take it back. An ask draws a
 * helper, waits, lets the household decide and on a yes hands the item over; the return runs the
 * same passage the other way. The item's id stays in passing_ from the ask until the load lands or
 * the attempt ends, which keeps a second passage from starting on it. During a loan, lentBy names
 * the owner and pet the helper. Steps finish in callbacks, so they look the item up again by id
 * and expected holder.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/social/HoldRequests.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StagePassing.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

constexpr double leastWeight = 0.03;      // even a pet that would never help is asked now and then
constexpr double shortestLoanMinutes = 4;
constexpr double longestLoanMinutes = 7;
constexpr double resumedShare = 0.6;      // of the owner's time with the load, counted again after it
constexpr double quietAfterReturn = 480;  // seconds before the owner complains again

} // namespace

// Treats draw as a share of the total and walks the weights until it is used up. With weights
// 0.03, 0.5 and 0.47 and a draw of 0.4, what is left goes from 0.4 to 0.37 to -0.13, which gives
// index 1.
std::size_t LiveHeldItems::pickWeighted(const std::vector<double>& weights, double draw) {
    double total = 0;
    for (const double weight : weights) total += weight;
    double left = draw * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        left -= weights[i];
        if (left < 0) return i;
    }
    // Reached when a draw of 1 or rounding leaves nothing below zero, or when all weights are
    // zero. For an empty list 0 is no valid index, so callers check that first.
    return 0;
}

// Null means the item is gone or with another pet. The pointer goes into items_, so it is good
// only until that list changes.
HeldItem* LiveHeldItems::heldBy(const core::Uuid& held, const core::Uuid& pet) {
    const auto found = std::ranges::find_if(items_, [&](const HeldItem& i) { return i.id == held && i.pet == pet; });
    return found == items_.end() ? nullptr : &*found;
}

// The job is dropped if this object is gone by then, so jobs may capture this without a check of
// their own.
void LiveHeldItems::later(double seconds, std::function<void()> job) {
    doors_.timer.later(seconds, [alive = std::weak_ptr<int>(alive_), job = std::move(job)] {
        if (alive.lock()) job();
    });
}

std::vector<core::Uuid> LiveHeldItems::helperCandidates(const core::Uuid& asker) const {
    const brain::Brain& brain = doors_.household.brain();
    const auto& handing = doors_.stage.passing();
    std::vector<core::Uuid> candidates;
    for (const auto& pet : brain.household.outZida()) {
        // A helper needs empty paws, must not be keeping apart, and has to be one the stage can
        // pass to from the asker.
        if (pet.id != asker && !heldItem(pet.id) && !brain::simmers::isApart(brain, pet.id) && handing.canTake(pet.id, asker))
            candidates.push_back(pet.id);
    }
    return candidates;
}

bool LiveHeldItems::canAskAFriend(const core::Uuid& held) const {
    const auto* found = item(held);
    return found && !found->lentBy && !found->scheduled() && !passing_.contains(held) &&
           !helperCandidates(found->pet).empty();
}

scene::PetMenuItem LiveHeldItems::askAFriendItem(const HeldItem& held) {
    return row("held.ask", content::L("Ask a friend to hold it"), "person.2",
               [this, id = held.id] { askAFriend(id, true); });
}

void LiveHeldItems::askAFriend(const core::Uuid& held, bool byUser) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    // Checked again here because a menu row can be clicked after the item was lent, passed or
    // released.
    if (found == items_.end() || found->lentBy || passing_.contains(held)) return;
    const core::Uuid asker = found->pet;
    const auto candidates = helperCandidates(asker);
    if (candidates.empty()) {
        // Only an ask of the user's gets this reply; a pet's own ask ends silently.
        if (byUser) slots_.stage->speak(asker, "held.help.none");
        return;
    }
    const brain::Brain& brain = doors_.household.brain();
    std::vector<double> weights;
    // The floor turns odds of 0 into 0.03: next to a candidate at 0.57, that pet is drawn one time
    // in twenty.
    for (const auto& candidate : candidates) weights.push_back(std::max(leastWeight, brain::hold::odds(brain, asker, candidate)));
    const core::Uuid helper = candidates[pickWeighted(weights, parts_.draw())];
    // The held tick spaces its own asks by this, so an ask of the user's delays the next one too.
    found->askedAt = doors_.clock.now();
    store();
    // Marked before the wait, so the item can't be asked about again while the answer is pending.
    passing_.insert(held);
    slots_.stage->speak(asker, brain::LineRequest{"held.help.ask", {{"other", brain::Memory::petParam(helper)}}}, 0,
                           std::nullopt, SoundReason::ambient);
    later(answerDelay, [this, held, asker, helper] { helperAnswers(held, asker, helper); });
}

void LiveHeldItems::helperAnswers(const core::Uuid& held, const core::Uuid& asker, const core::Uuid& helper) {
    // Taken back or gone elsewhere meanwhile: nothing to ask about.
    if (!heldBy(held, asker)) {
        passing_.erase(held);
        return;
    }
    around_->answerHoldRequest(
        asker, helper, [alive = std::weak_ptr<int>(alive_), this, held, asker, helper](std::optional<bool> accepted) {
            if (!alive.lock()) return;
            // The mark in passing_ stays on a yes, since handOver clears it at its own end. A no
            // or an undecided answer clears it below.
            if (accepted == true) return handOver(held, asker, helper);
            passing_.erase(held);
            if (!accepted) return; // nothing was decided
            doors_.stage.controls().emote(helper, core::Mood::sus, 3);
            doors_.stage.controls().emote(asker, core::Mood::sad, 6);
        });
}

void LiveHeldItems::handOver(const core::Uuid& held, const core::Uuid& owner, const core::Uuid& helper) {
    auto& handing = doors_.stage.passing();
    handing.passHeld(owner, helper, [alive = std::weak_ptr<int>(alive_), this, held, owner, helper](bool landed) {
        if (!alive.lock()) return;
        HeldItem* lent = heldBy(held, owner);
        // A pass that didn't land changes nothing in the item: it stays with its owner and can be
        // offered again.
        if (!landed || !lent) {
            passing_.erase(held);
            return;
        }
        const core::Date now = doors_.clock.now();
        // Must be read before since is overwritten below, as it is the owner's share of the time.
        // The helper then starts fresh, with no strain or complaints carried over.
        lent->ownerHeldSeconds = now.since(lent->since);
        lent->lentBy = owner;
        lent->pet = helper;
        lent->since = now;
        lent->complained = 0;
        lent->nextComplaint.reset();
        lent->lastGrumble.reset();
        // The draw is in minutes and the clock adds seconds: 5 minutes become 300.
        lent->handBackAt = now.adding(60 * parts_.draw.between(shortestLoanMinutes, longestLoanMinutes));
        passed(*lent, owner);
        auto& stage = *slots_.stage;
        stage.speak(owner, "held.help.thanks");
        doors_.stage.bubbles().effect(owner, brain::StageEffect::hearts);
        doors_.stage.controls().emote(owner, core::Mood::happy, 10);
    });
}

void LiveHeldItems::handBack(const core::Uuid& held, core::Date now) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end() || !found->lentBy || passing_.contains(held)) return;
    const core::Uuid owner = *found->lentBy;
    const core::Uuid helper = found->pet;
    const auto* pet = doors_.household.brain().household.pet(owner);
    auto& stage = *slots_.stage;
    auto& handing = doors_.stage.passing();
    // The owner must be out and able to take the load now. The lookup gives null for a pet the
    // household doesn't know, which counts as out of reach.
    if (pet && pet->status.is<brain::PetStatus::Out>() && handing.canTake(owner, helper)) {
        passing_.insert(held);
        stage.speak(helper, "held.help.back");
        handing.passHeld(helper, owner, [alive = std::weak_ptr<int>(alive_), this, held, owner, helper](bool landed) {
            if (alive.lock()) handedBack(held, owner, helper, landed);
        });
        return;
    }
    // An owner gone home, away or out of reach: the helper tries each minute, then keeps the load.
    if (found->handBackAt && now.since(*found->handBackAt) > forgottenLoan) {
        found->lentBy.reset();
        found->handBackAt.reset();
        store();
    }
}

void LiveHeldItems::handedBack(const core::Uuid& held, const core::Uuid& owner, const core::Uuid& helper,
                               bool landed) {
    HeldItem* back = heldBy(held, helper);
    // lentBy and handBackAt are left as they were, so a later handBack can try again.
    if (!landed || !back) {
        passing_.erase(held);
        return;
    }
    const core::Date now = doors_.clock.now();
    // An owner who held the load for 1000 seconds before the loan resumes at 600: since is set 600
    // seconds back, so the strain starts there and not at zero.
    const double counted = resumedShare * back->ownerHeldSeconds.value_or(0);
    back->pet = owner;
    back->since = now.adding(-counted);
    // Worked out from the same counted seconds, so the complaint stage agrees with the shifted
    // since.
    back->complained = stage::complaintStage(back->weight(), counted);
    back->nextComplaint = now.adding(quietAfterReturn);
    back->lentBy.reset();
    back->handBackAt.reset();
    back->ownerHeldSeconds.reset();
    passed(*back, helper);
    slots_.stage->speak(owner, "held.help.again");
    doors_.stage.bubbles().effect(helper, brain::StageEffect::sparkle);
}

// The shared end of both passages, called once the item's fields name the new holder, because
// store saves them as they are. The giver's paws are emptied before the item is shown with its new
// pet, so it isn't drawn twice.
void LiveHeldItems::passed(const HeldItem& item, const core::Uuid& from) {
    store();
    doors_.stage.heldItems().setHeld(from, std::nullopt);
    show(item);
    slots_.stage->recordAndPlay(audio::SoundEffect::pop, SoundReason::interaction);
    passing_.erase(item.id);
}

} // namespace kobble::app
