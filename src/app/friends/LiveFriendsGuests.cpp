/*
 * Builds the menus shown for a visiting pet and for a stray, and sees a visiting pet off. The
 * menu's sending home and sendGuestsHomeTo both go through sendHome, which queues a brain step and
 * then calls beginGuestExit. The exit picks a goodbye from the stay, speaks it, queues the end of
 * the stay and, when there is reason to, tells the service. A visit's id sits in guestExit_ while
 * the pet is leaving and moves to settledGuests_ once it is gone.
 */
#include "app/friends/LiveFriends.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/StageEffect.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/travel/Travel.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

using content::L;
using Tone = scene::PetMenuItem::Tone;

namespace {

// The prefix is part of the name asked for: visit "v7" becomes "visit.v7". The spoken goodbye and
// its effect both use this ID, so they reach the same figure on stage.
core::Uuid stageIDOf(const friends::Visit& visit) { return StageCast::guestID("visit." + visit.id); }

struct Goodbye {
    std::string_view line;
    brain::StageEffect effect;
};

// Only a warm stay leaves with hearts; a guest the brain never took in says the visitors' line.
Goodbye goodbyeOf(const std::optional<brain::GuestStay>& stay, core::Date now) {
    if (!stay) return {"visitor.bye", brain::StageEffect::dust};
    switch (stay->farewell(now)) {
    case brain::Farewell::warm: return {"guest.bye.warm", brain::StageEffect::hearts};
    case brain::Farewell::plain: return {"visitor.bye", brain::StageEffect::dust};
    case brain::Farewell::curt: return {"guest.bye.curt", brain::StageEffect::dust};
    case brain::Farewell::quiet: return {"guest.bye.quiet", brain::StageEffect::dust};
    case brain::Farewell::stormedOff: return {"guest.bye.early", brain::StageEffect::dust};
    }
    // Reached only by a value outside the cases above; it then leaves as a plain guest does.
    return {"visitor.bye", brain::StageEffect::dust};
}

// The labels the guest takes home, named as its household will read them; a host pet that has
// left the household is dropped.
std::vector<friends::CrossLabel> crossLabels(const std::optional<brain::GuestStay>& stay, const brain::PetNames& hosts,
                                             const friends::Visit& visit) {
    std::vector<friends::CrossLabel> labels;
    if (!stay) return labels;
    for (const auto& label : stay->labels()) {
        // A label holds only a key for the host pet, so its name is looked up while the household
        // still knows it.
        const auto host = hosts.find(label.hostPet);
        if (host == hosts.end()) continue;
        labels.push_back(
            {.pet = host->second, .otherPet = visit.pet.name, .otherHousehold = visit.fromName, .label = label.label});
    }
    return labels;
}

// A brain step for a visit that hands back no events.
template <class Step>
LiveFriends::EngineChange onGuest(std::string visit, Step step) {
    // The visit id is moved into the closure, so the step can run after the caller's string is
    // gone.
    return [visit = std::move(visit), step](episodes::HouseholdEngine& engine) {
        step(engine.brain, visit);
        return episodes::EngineEvents{};
    };
}

} // namespace

std::optional<scene::PetMenu> LiveFriends::guestMenu(const core::Uuid& guest, const friends::Visit& visit) {
    // The rows share this one announcer, so whichever is chosen, its outcome is announced for this
    // guest.
    auto announced = guarded(
        [this, guest](const FriendsOutcome& outcome) { announceMenuOutcome(friendsOutcome::announcement(outcome), guest); });
    // Each row keeps its own copy of the visit as it stood when the menu was built, so a later
    // change to incoming_ does not pull it away.
    std::vector<scene::PetMenuItem> first{
        {"guest.treat", L("Send a treat back"), "fork.knife", Tone::normal,
         guarded([this, visit, announced] { sendTreatBack(visit, announced); })}};
    // A visit already extended gets no such row, so this menu offers a longer stay only while the
    // flag is unset.
    if (!visit.extended) {
        first.emplace_back("guest.longer", L("Ask to stay longer"), "clock.badge.plus", Tone::normal,
                           guarded([this, visit, announced] { extendVisit(visit, announced); }));
    }
    std::vector<scene::PetMenuItem> second{{"guest.home", L("Send {name} home", {{"name", visit.pet.name}}), "house",
                                            Tone::quiet,
                                            guarded([this, visit, announced] { sendGuestHome(visit, announced); })}};
    return scene::PetMenu(L("{name} from {household}'s", {{"name", visit.pet.name}, {"household", visit.fromName}}),
                          {std::move(first), std::move(second)});
}

std::optional<scene::PetMenu> LiveFriends::strayMenu(const core::Uuid& /*guest*/, const content::StrayDefinition& stray) {
    const auto& visit = household_.brain().household.stray;
    // Read once, while the menu is built: with no stray in the household, asked is false and the
    // row for letting it stay is left out.
    const bool asked = visit && visit->askedToMoveIn;
    // Turns an engine input into a row's action; the engine handles it only when the row is
    // chosen. Sending the stray away takes another road, through onDesktop_.
    auto act = [this](episodes::EngineInput input) {
        return guarded([this, input] {
            changes_.perform([input](episodes::HouseholdEngine& engine) { return engine.handle(input); }, {});
        });
    };
    std::vector<scene::PetMenuItem> first{
        {"stray.feed", L("Give a snack"), "fork.knife", Tone::normal, act(episodes::EngineInput{episodes::input::FeedStray{}})}};
    if (asked) {
        first.emplace_back("stray.stay", L("Let it stay"), "house.fill", Tone::normal,
                           act(episodes::EngineInput{episodes::input::AcceptStray{}}));
    }
    std::vector<scene::PetMenuItem> second{
        {"stray.away", L("Send away"), "hand.wave", Tone::quiet, guarded([this] { onDesktop_.sendStrayAway(); })}};
    return scene::PetMenu(L("{name}, a stray", {{"name", stray.name}}), {std::move(first), std::move(second)});
}

void LiveFriends::sendGuestHome(const friends::Visit& visit, Outcome done) {
    sendHome(visit);
    // Offline too: the goodbye starts here whatever the service hears.
    done(friendsOutcome::success(L("Sending {name} home", {{"name", visit.pet.name}}), L("They'll say goodbye first.")));
}

void LiveFriends::sendHome(const friends::Visit& visit) {
    // Queued before the exit's own step, so the brain records the sending home before the stay ends;
    // the farewell chosen below does not yet see it.
    perform(onGuest(visit.id, [](brain::Brain& brain, const std::string& id) { brain::travel::guestSentHome(brain, id); }),
            [] {});
    // true marks an ending decided here, which the service has to hear of even when there are no
    // labels to send.
    beginGuestExit(visit, true);
}

// Tells whether at least one guest was sent off, which blockFriend uses to word its message. A
// guest already on its way out still counts, as it is not settled until the delay in
// beginGuestExit is over.
bool LiveFriends::sendGuestsHomeTo(const std::string& household) {
    const core::Date now = clock_.now();
    bool any = false;
    // Walks a copy: sendHome notifies watchers and queues steps, and a change to incoming_
    // meanwhile would break the loop's iterators.
    for (const friends::Visit& visit : std::vector(incoming_)) {
        if (visit.from != household || !visit.isOn(now) || settledGuests_.contains(visit.id)) continue;
        sendHome(visit);
        any = true;
    }
    return any;
}

void LiveFriends::beginGuestExit(const friends::Visit& visit, bool endIt) {
    // A second call while the guest is leaving stops here, so the goodbye is said once and one
    // settling timer runs.
    if (guestExit_.contains(visit.id)) return;
    const core::Uuid onStage = stageIDOf(visit);
    const core::Date now = clock_.now();
    // Entered before notify(), so a watcher that looks at the visit, or leads back here, already
    // finds the guest leaving.
    guestExit_[visit.id] = now.adding(guestLeavingSeconds);
    notify();

    const brain::Brain& brain = household_.brain();
    // The stay is read before guestLeft is queued below, because both the farewell and the labels
    // come from it.
    const auto stay = brain::travel::guest(brain, visit.id);
    const Goodbye goodbye = goodbyeOf(stay, now);
    voice_.speakLine(onStage, brain::LineRequest{std::string(goodbye.line), {{"home", visit.fromName}}});
    voice_.effect(onStage, goodbye.effect);
    auto labels = crossLabels(stay, brain.household.names(), visit);

    // With endIt false and no labels the service is not called; a single label is enough for a
    // call, since it has to reach the guest's home.
    const bool tell = endIt || !labels.empty();
    perform(onGuest(visit.id, [](brain::Brain& brain, const std::string& id) { brain::travel::guestLeft(brain, id); }),
            guarded([this, tell, id = visit.id, labels = std::move(labels)]() mutable {
                // Checked when the brain step is done, not when the exit began: a household that
                // has gone offline or left Friends by then sends nothing.
                if (!tell || !online_.online() || !joined()) return;
                // A failure changes nothing here: the guest leaves all the same.
                calls_->endVisit(id, std::move(labels),
                                 guarded([this](const FriendsCalls::Result<void>&) { refreshFriends({}); }));
            }));
    // Runs on its own clock, whatever becomes of the service call. The id changes sets before
    // notify() and refreshCast(), so both already see the guest as settled.
    timer_.later(guestSettleSeconds, guarded([this, id = visit.id] {
                    guestExit_.erase(id);
                    settledGuests_.insert(id);
                    notify();
                    changes_.refreshCast();
                }));
}

// Petting is a matter for the brain alone: no service call is made and no watcher is notified from
// here.
void LiveFriends::guestPetted(const friends::Visit& visit) {
    perform(onGuest(visit.id, [](brain::Brain& brain, const std::string& id) { brain::travel::guestPetted(brain, id); }),
            [] {});
}

} // namespace kobble::app
