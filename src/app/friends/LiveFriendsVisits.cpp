/*
 * Sends pets on visits, lengthens visits, sends treats back and calls pets home. Each request
 * tests the connection and asks the service first, and the household changes only after the
 * answer; callBack alone can also do its work without the service. Results reach the caller
 * through its callback, as an outcome with a title or, for callBack, as an optional line of text.
 * A pet sent out leaves in two steps: sendVisit has it say goodbye, and a timer later runs
 * leaveOnVisit, which begins the trip in the engine.
 */
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsAway.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/friends/LiveFriends.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/StageEffect.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/time/ClockTexts.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>

namespace kobble::app {

using content::L;

namespace {

FriendsOutcome refused(std::string title, std::string detail, bool retryable) {
    return {.kind = FriendsOutcome::Kind::failure,
            .title = std::move(title),
            .detail = std::move(detail),
            .retryable = retryable};
}

friends::VisitingPet visitingPet(const brain::Pet& pet) {
    return {.name = pet.name,
            .kind = std::string(core::enumId(pet.kind)),
            .coat = pet.coat,
            .traits = pet.traits,
            .outfit = pet.outfit};
}

// The goodbye line and the wait before leaving, by how reluctant the pet is to go there.
std::pair<std::string_view, double> goodbye(int reluctance) {
    // A reluctance of 0 or less leaves in the ordinary way, 1 hesitates, and 2 or more says the
    // stronger line but waits just as long as 1.
    if (reluctance <= 0) return {"visit.leave", LiveFriends::leavesAfter};
    if (reluctance == 1) return {"trip.hesitate", LiveFriends::leavesReluctantlyAfter};
    return {"trip.hesitate.more", LiveFriends::leavesReluctantlyAfter};
}

// The service has no running visit left to end: the pet comes home all the same.
bool alreadyOver(const friends::EndpointError& error) {
    // The error may be of another kind altogether, in which case both pointers stay null and the
    // answer is false. A 404 or 409 counts as over; a 500 does not, as the visit may still be
    // running.
    const auto* failure = std::get_if<friends::FriendsError>(&error);
    const auto* server = failure ? failure->as<friends::FriendsError::Server>() : nullptr;
    return server && (server->status == 404 || server->status == 409);
}

} // namespace

// Every path answers done once: with a refusal before anything is sent, with the service's error,
// or with success as soon as the visit is accepted, without waiting for the pet to leave.
void LiveFriends::sendVisit(const core::Uuid& petID, const friends::Friend& to, Outcome done) {
    const std::string title = L("Not sent");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    const brain::Brain& brain = household_.brain();
    const brain::Pet* pet = brain.household.pet(petID);
    // The pet is tested for null first, as the id may belong to no pet of the household. Only a
    // pet at home or out on the desktop, and not on an errand, may go.
    const bool free = pet &&
                      (pet->status.is<brain::PetStatus::Home>() || pet->status.is<brain::PetStatus::Out>()) &&
                      !household_.onErrand(petID) && canSendVisit(to);
    // Not retryable, unlike the busy case below, which passes by itself. The general sentence
    // stands in when no visit limit explains the refusal.
    if (!free)
        return done(refused(title, visitLimitReason(&to).value_or(L("That pet can't go just now.")), false));
    if (!brain::travel::canGoOnVisit(brain, petID)) {
        return done(refused(
            title, L("{name} is busy right now. Try again in a little while.", {{"name", pet->name}}), true));
    }
    // Worked out before the request and captured, so the goodbye fits the pet's mood at the moment
    // of asking.
    const auto leaving = goodbye(brain::travel::reluctance(brain, petID, to.id));
    // The callback takes a copy of the name and the pet's id, not the pet pointer, because the
    // household can change before the service answers.
    calls_->sendVisit(to.id, visitingPet(*pet),
                      guarded([this, petID, to, name = pet->name, leaving, title,
                               done](FriendsCalls::Result<friends::Visit> visit) {
                          if (!visit) return done(friendsOutcome::failure(title, visit.error()));
                          voice_.speakLine(petID, brain::LineRequest{std::string(leaving.first), {}});
                          // The pet stays for the goodbye: leaving.second comes from the same pair
                          // as the line, so a hesitating pet also waits the reluctant time.
                          timer_.later(leaving.second, guarded([this, petID, to, visit = *visit] {
                                          leaveOnVisit(petID, to, visit);
                                      }));
                          done(friendsOutcome::success(L("{name} is on the way", {{"name", name}}),
                                                       L("Visiting {household} until {time}.",
                                                         {{"household", to.displayName},
                                                          {"time", core::ClockTexts{.calendar = clock_.calendar()}.time(visit->end)}})));
                      }));
}

// Begins the trip on the engine's own brain inside perform, and returns the events that come of
// it. The lambda holds copies of the ids, name and end time, and the friends are synced once the
// change is made.
void LiveFriends::leaveOnVisit(const core::Uuid& pet, const friends::Friend& to,
                               const friends::Visit& visit) {
    perform(
        [pet, visitID = visit.id, friendID = to.id, friendName = to.displayName,
         until = core::Date(visit.end)](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            episodes::appendBrainEvents(events, brain::travel::beginTrip(engine.brain, pet, visitID, friendID,
                                                                         friendName, until, std::nullopt));
            return events;
        },
        guarded([this] { refreshFriends({}); }));
}

void LiveFriends::extendVisit(const friends::Visit& visit, Outcome done) {
    const std::string title = L("Not asked");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    calls_->extend(visit.id, guarded([this, title, done](const FriendsCalls::Result<friends::Visit>& extended) {
                       if (!extended) return done(friendsOutcome::failure(title, extended.error()));
                       // Success is told only after the refresh has finished, so the caller hears
                       // of it when the lists have had their chance to catch up.
                       refreshFriends([done] { done(friendsOutcome::success(L("Asked to stay longer"))); });
                   }));
}

void LiveFriends::sendTreatBack(const friends::Visit& visit, Outcome done) {
    const std::string title = L("Not sent");
    if (!online_.online()) return done(friendsOutcome::offline(title));
    calls_->sendTreat(visit.id, guarded([this, visit, title, done](const FriendsCalls::Result<void>& sent) {
                          if (!sent) return done(friendsOutcome::failure(title, sent.error()));
                          // A guest who already left still gets the treat, only without the heart.
                          if (const auto guest = onDesktop_.guestOnStage(visit.id))
                              voice_.effect(*guest, brain::StageEffect::heart);
                          done(friendsOutcome::success(L("Treat sent"),
                                                       L("To {household}'s {name}.", {{"household", visit.fromName},
                                                                                      {"name", visit.pet.name}})));
                      }));
}

// The same text goes out twice, as a bubble over the guest and through the voice door; whatever
// the bubble call returns is ignored.
void LiveFriends::announceMenuOutcome(const std::string& announcement, const core::Uuid& guest) {
    (void)stage_.bubbles().say(guest, announcement, menuOutcomeSeconds, true, 0);
    voice_.announce(announcement);
}

// Away pets, the visit limits and calling a pet back.

bool LiveFriends::canSendVisit(const friends::Friend& friendHome) const {
    return friendsAway::canSendVisit(household_.brain(), friendHome);
}

std::optional<std::string> LiveFriends::visitLimitReason(const friends::Friend* friendHome) const {
    return friendsAway::visitLimitReason(household_.brain(), friendHome);
}

std::string LiveFriends::visitLimitLine(const friends::Friend* friendHome) const {
    return friendsAway::visitLimitLine(household_.brain(), friendHome);
}

// Answers done with a line to show when the pet is coming home, and with nothing when it isn't
// away or the service could not end the visit.
void LiveFriends::callBack(const core::Uuid& pet, std::function<void(std::optional<std::string>)> done) {
    const auto away = friendsAway::awayZida(household_.brain(), friends_);
    const auto found = std::ranges::find(away, pet, [](const AwayInfo& info) { return info.pet.id; });
    if (found == away.end()) return done(std::nullopt);
    // Copies the visit and the name, because found points into the local list, which is gone by
    // the time the service answers.
    auto home = [this, pet, visit = found->visit, name = found->pet.name, done]() {
        followers_->callHome(
            pet, visit, guarded([this, name, done] {
                refreshFriends([name, done] { done(content::L("{name} is coming home", {{"name", name}})); });
            }));
    };
    // Offline or not joined, the pet comes home on this computer alone; the next sync finds no trip.
    if (found->spot || !found->visit || !online_.online() || !joined()) return home();
    // The visit id is known to be set here, as the line above returns without one.
    calls_->endVisit(*found->visit, {}, guarded([home, done](const FriendsCalls::Result<void>& ended) {
        // The error is looked at only when the call failed. A visit the service no longer runs
        // brings the pet home like a success; after another failure it stays away and can be
        // called again.
        if (ended || alreadyOver(ended.error())) return home();
        done(std::nullopt);
    }));
}

} // namespace kobble::app
