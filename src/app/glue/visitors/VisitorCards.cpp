/*
 * Answers the stage's question for a pet's hover card, with the stray's card, a guest's card or
 * none. The cast says which pets are visitors, the brain holds the stray's visit, and a guest
 * carries its own visit with it. Buttons and the friends' replies can come back after this object
 * is gone, so both go through a weak hold on `alive_` before they use it.
 */
#include "app/glue/visitors/VisitorCards.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/services/household/Friends.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "stage/reports/PetReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::app {

using content::L;
using Tone = scene::PetMenuItem::Tone;

namespace {

// Whole minutes until `end`, rounded up: a visit ending in 59.5 s has a minute left, one that has
// ended none. The end comes from the friends' service, so a wild one is held to a year.
int minutesBefore(core::Date end, core::Date now) {
    constexpr double mostMinutes = 366 * 24 * 60;
    const double minutes = std::ceil(end.since(now) / 60);
    // Clamping comes before the cast because converting a double that does not fit an int is
    // undefined. A visit that ended 90 s ago gives -1 and is raised to 0; an infinite or NaN
    // result also gives 0, which the card words as leaving now.
    return std::isfinite(minutes) ? static_cast<int>(std::clamp(minutes, 0.0, mostMinutes)) : 0;
}

} // namespace

VisitorCards::VisitorCards(const Doors& doors, StageCast& cast, stage::StageReports& reports,
                           const Service<Friends>& friends, VisitorCardWords::Clock clock)
    : doors_(doors), cast_(cast), friends_(friends), clock_(std::move(clock)) {
    // The handler uses `this`, so the hearing is kept as a member and goes when this object goes.
    hearings_.push_back(reports.answer<stage::ask::VisitorCard>([this](const auto& asked) { return card(asked.pet); }));
}

std::optional<stage::VisitorCard> VisitorCards::card(const core::Uuid& pet) {
    const auto stray = cast_.strayGuest();
    const auto& visit = doors_.household.brain().household.stray;
    // The stray's card needs both sides: the cast must have this pet as its stray, and the brain
    // must hold a visit. The name comes from the cast, the arrival and the wish to stay from the
    // brain.
    if (stray && stray->id == pet && visit) {
        return VisitorCardWords::stray(stray->stray.name, visit->arrivesAt, visit->askedToMoveIn,
                                       strayCardActions(visit->askedToMoveIn), clock_);
    }
    if (const auto guest = cast_.visitorGuest(pet)) return guestCard(*guest);
    return std::nullopt;
}

// The minutes left are worked out once and used in both the text and the revision, so the two
// cannot disagree within one card.
stage::VisitorCard VisitorCards::guestCard(const StageCast::VisitorGuest& guest) {
    const friends::Visit& visit = guest.visit;
    const HouseholdMark badge = friends_->badge(visit.from, visit.fromName);
    const int minutesLeft = minutesBefore(visit.end, doors_.clock.now());
    const auto& clock = clock_;
    const std::string origin = L("From {household}", {{"household", visit.fromName}});
    const std::string arrived = L("Arrived {time}", {{"time", VisitorCardWords::time(visit.start, clock)}});
    const std::string leaves = L("Leaves {time} · {left}", {{"time", VisitorCardWords::time(visit.end, clock)},
                                                            {"left", VisitorCardWords::left(minutesLeft)}});
    // Each button's action keeps its own copy of the visit, as `guest` is only a reference and may
    // be gone by the time the button is pressed. The outcome's callback is made at the press, not
    // with the card.
    std::vector<scene::PetMenuItem> actions{
        button("guest.treat", L("Give a treat"), "fork.knife", Tone::normal,
               [visit](VisitorCards& cards) {
                   cards.friends_->sendTreatBack(visit, cards.announceOutcome());
               }),
        button("guest.home", L("Send home"), "house", Tone::quiet,
               [visit](VisitorCards& cards) {
                   cards.friends_->sendGuestHome(visit, cards.announceOutcome());
               })};
    // Holds the minutes left rather than the current time, so the text stays the same until the
    // rounded minute changes: 24.2 and 24.9 minutes before the end both give 25. It must be built
    // before `actions` is moved out below.
    std::string revision = "guest|" + std::to_string(minutesLeft) + "|" + VisitorCardWords::revisionSeconds(visit.start) +
                           "|" + VisitorCardWords::revisionSeconds(visit.end) + "|" +
                           VisitorCardWords::actionIDs(actions);
    return {.petName = visit.pet.name,
            .origin = origin,
            .badge = {.role = stage::VisitorInfo::Role::guest,
                      .initial = badge.initial,
                      .colorHex = badge.hex,
                      .inkHex = badge.inkHex},
            .facts = {{"figure.walk.arrival", arrived}, {"clock", leaves}},
            .actions = std::move(actions),
            .spoken = L("{name}, visiting. {origin}. {arrived}. {leaves}.",
                        {{"name", visit.pet.name}, {"origin", origin}, {"arrived", arrived}, {"leaves", leaves}}),
            .revision = std::move(revision)};
}

// Sending away is the quiet choice beside the offer to stay, but takes the normal tone when it is
// the only button.
std::vector<scene::PetMenuItem> VisitorCards::strayCardActions(bool asked) {
    std::vector<scene::PetMenuItem> actions;
    if (asked) {
        actions.push_back(button("stray.stay", L("Let it stay"), "house.fill", Tone::normal, [](VisitorCards& cards) {
            // Acceptance goes to the engine as an input, while sending away goes through the cast.
            cards.doors_.changes.actOnEngine(episodes::EngineInput{episodes::input::AcceptStray{}});
        }));
    }
    actions.push_back(button("stray.away", L("Send away"), "hand.wave", asked ? Tone::quiet : Tone::normal,
                             [](VisitorCards& cards) { cards.cast_.sendStrayAway(); }));
    return actions;
}

// `run` is given the cards as an argument, so the callers' lambdas need not capture `this`; the
// one capture of it sits here behind the check. A button pressed after the cards are gone does
// nothing.
scene::PetMenuItem VisitorCards::button(std::string id, std::string title, std::string symbol, Tone tone,
                                        std::function<void(VisitorCards&)> run) {
    return {std::move(id), std::move(title), std::move(symbol), tone,
            [alive = std::weak_ptr(alive_), this, run = std::move(run)] {
                if (alive.lock()) run(*this);
            }};
}

// The friends' service may answer well after the press, so the callback makes the same check as
// the buttons and drops the outcome when the cards are gone.
std::function<void(FriendsOutcome)> VisitorCards::announceOutcome() {
    return [alive = std::weak_ptr(alive_), this](const FriendsOutcome& outcome) {
        if (alive.lock()) doors_.voice.announce(friendsOutcome::announcement(outcome));
    };
}

} // namespace kobble::app
