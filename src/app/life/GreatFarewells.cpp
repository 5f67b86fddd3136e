/*
 * Sends a pet away for good, from the two questions to the report of how it ended. sendAwayForGood
 * asks, begin starts the farewell in the brain, and retry tries to get the scene onto the stage,
 * call after call, until it plays or patience runs out. The brain's household.farewell is the
 * truth about who is leaving; wanted_, sceneUnreported_ and refusals_ only track the scene.
 * Whether a pet has really gone is read from the brain's events in ended, and callbacks that run
 * later check the guard's token before they touch this object.
 */
#include "app/life/GreatFarewells.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "stage/hooks/StageHooks.hpp"

#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelEvents.hpp"
#include "brain/travel/TravelInputs.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageFarewell.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// The number of pets out at which the leaver is no longer brought out: with 9 out it becomes the
// tenth, with 10 it stays at home.
constexpr std::size_t mostOut = 10;

bool leaving(const brain::Household& household, const core::Uuid& pet) {
    return household.farewell && household.farewell->pet == pet;
}

// The leaver waits at home: it comes out where there is room, so the scene finds it on the stage.
bool shouldBringOut(const brain::Household& household, const core::Uuid& pet) {
    const brain::Pet* found = household.pet(pet);
    return found != nullptr && found->status.is<brain::PetStatus::Home>() && household.outZida().size() < mostOut;
}

} // namespace

// Each block has its own text that tells the user what to change first. The switch has no default,
// so a new block needs a case here, or its question would show an empty detail.
std::string farewellReason(brain::GreatFarewellBlock block, const std::string& name) {
    using Block = brain::GreatFarewellBlock;
    const std::map<std::string, std::string> named{{"name", name}};
    switch (block) {
    case Block::notFound: return content::L("That pet is not in the household.");
    case Block::inBox:
        return content::L("{name} has to be out of the box, off the stool and home from any ruling first.", named);
    case Block::inCase:
        return content::L("{name} is in a case that is still open. Once it is settled, this is possible.", named);
    case Block::away: return content::L("{name} has to be back from the visit or vacation first.", named);
    case Block::holding: return content::L("{name} is holding something for you. Take it back first.", named);
    case Block::comfortPet:
        return content::L(
            "{name} is your comfort pet, so they stay. To send them away, give the scarf to another pet first.", named);
    case Block::busy: return content::L("Another goodbye is already going.");
    }
    return {};
}

GreatFarewells::GreatFarewells(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw,
                               const LifeGuard& guard)
    : household_(doors.household), changes_(doors.changes), voice_(doors.voice), desktop_(doors.desktop),
      stage_(doors.stage), windows_(doors.windows), around_(around), draw_(draw), guard_(guard) {}

// Without the exception below, the leaver would be blocked by its own goodbye.
std::optional<brain::GreatFarewellBlock> GreatFarewells::block(const core::Uuid& pet) const {
    const brain::Brain& brain = household_.brain();
    // Its own farewell may go on: "busy" is for the others.
    if (leaving(brain.household, pet)) return std::nullopt;
    return brain::travel::greatFarewellBlock(brain, pet);
}

bool GreatFarewells::isLeaving(const core::Uuid& pet) const { return leaving(household_.brain().household, pet); }

// Does nothing for a pet that is unknown or already leaving. A blocked pet gets a message with the
// reason and no question at all; only an unblocked one goes on to confirm.
void GreatFarewells::sendAwayForGood(const core::Uuid& id) {
    const brain::Pet* pet = household_.brain().household.pet(id);
    if (pet == nullptr || isLeaving(id)) return;
    if (const auto refusal = block(id)) {
        windows_.open(windows::Question{Question{.message = content::L("Not just yet"),
                                                 .detail = farewellReason(*refusal, pet->name),
                                                 .buttons = {content::L("OK")}},
                                        [](QuestionAnswer) {}});
        return;
    }
    // Carries the id and not the pet, because the answer comes later and the household may have
    // changed by then. begin looks the pet up again.
    confirm(*pet, [this, alive = guard_.token(), id](bool confirmed) {
        if (confirmed && alive.lock()) begin(id);
    });
}

// The first button has to stay the one that goes on, since confirm takes button 0 as yes. The
// extra paragraph for an only pet announces what petDeparted does once the household is empty.
Question GreatFarewells::firstQuestion(const brain::Pet& pet, bool onlyPet) {
    const std::map<std::string, std::string> named{{"name", pet.name}};
    std::string detail =
        content::L("{name} leaves for good. They will beg a little, pack, try to make peace, and fly away.", named) +
        "\n\n" +
        content::L("Their outfits stay in your wardrobe. Nothing you own, earned or paid for is taken: only {name}. "
                   "Their place in your household is free as soon as the plane leaves, and you can adopt another "
                   "pet. You can adopt the same kind again later, but it will be a new pet.",
                   named) +
        "\n\n" +
        content::L("You can choose “Let them stay” at any time until the plane leaves the screen. After that it cannot "
                   "be undone.");
    if (onlyPet)
        detail += "\n\n" + content::L("{name} is your only pet. After takeoff you will have none, and the adopt "
                                      "screen opens.",
                                      named);
    return Question{.message = content::L("Send {name} away for good?", named),
                    .detail = std::move(detail),
                    .buttons = {content::L("Continue…"), content::L("Not now")},
                    .returnPresses = false};
}

// Button 0 is again the yes. Only this question is marked destructive, as its yes is the one that
// starts the goodbye.
Question GreatFarewells::secondQuestion(const brain::Pet& pet) {
    const std::map<std::string, std::string> named{{"name", pet.name}};
    return Question{.message = content::L("Really send {name} away for good?", named),
                    .detail = content::L("The scene takes about three minutes. “Let them stay” stays on screen "
                                         "the whole time, until the plane has left."),
                    .buttons = {content::L("Send {name} away for good", named), content::L("Not now")},
                    .destructive = true,
                    .returnPresses = false};
}

// Calls done with true only after a yes to both questions. A confirmHook, when set, answers in
// place of both windows, and done then runs before confirm returns.
void GreatFarewells::confirm(const brain::Pet& pet, std::function<void(bool)> done) {
    if (confirmHook) {
        done(confirmHook(pet));
        return;
    }
    const bool onlyPet = household_.brain().household.zida.size() == 1;
    // Built now, while the pet reference is still valid; the first answer arrives later and only
    // has to show it.
    auto second = secondQuestion(pet);
    windows_.open(windows::Question{
        firstQuestion(pet, onlyPet),
        [this, alive = guard_.token(), second = std::move(second), done](QuestionAnswer first) {
            // A no is passed on before the token is checked, because it needs nothing from this
            // object. Opening the second window does need it, so the check stands between the two.
            if (first.button != 0) return done(false);
            if (!alive.lock()) return;
            windows_.open(windows::Question{second, [done](QuestionAnswer answer) { done(answer.button == 0); }});
        }});
}

// Checks the pet and its block again, as both may have changed while the questions were open; if
// so, nothing happens and no message is shown.
void GreatFarewells::begin(const core::Uuid& id) {
    if (household_.brain().household.pet(id) == nullptr || block(id)) return;
    changes_.perform(
        [id](episodes::HouseholdEngine& engine) {
            using episodes::EngineInput;
            // Starting the farewell and bringing the leaver out are done in one go, in this order:
            // the second step depends on the brain having accepted the first. The events of both
            // are joined, so that whoever handles them sees the whole change.
            auto events = engine.handle(EngineInput{episodes::input::Brain{brain::BrainInput{brain::input::BeginFarewell{id}}}});
            if (shouldBringOut(engine.brain.household, id) && leaving(engine.brain.household, id)) {
                auto out = engine.handle(EngineInput{episodes::input::Brain{brain::BrainInput{brain::input::BringOut{id}}}});
                events.insert(events.end(), std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
            }
            return events;
        },
        [this, alive = guard_.token(), id](const episodes::EngineEvents&) {
            // The brain may have refused: a block arose after the questions.
            if (!alive.lock() || !isLeaving(id)) return;
            wanted_ = true;
            retry();
        });
}

// Makes at most one attempt per call, so it only gets further by being called again. wanted_ means
// a scene is still to be played, and sceneUnreported_ that one was started and its end has not
// been heard of. When the stage accepts, the first is cleared and the second set; when it refuses,
// refusals_ goes up by one. The count goes back to 0 on a call that finds no scene wanted.
void GreatFarewells::retry() {
    const brain::Household& household = household_.brain().household;
    // A scene that stopped without saying how the goodbye ended (its leaver left the stage) is
    // played again.
    if (sceneUnreported_ && !stage_.farewell().farewellRunning()) {
        sceneUnreported_ = false;
        // Played again only if the brain still holds the farewell; if that is gone, there is
        // nothing left to say goodbye to.
        wanted_ = household.farewell.has_value();
    }
    if (!wanted_) {
        refusals_ = 0;
        return;
    }
    if (!household.farewell) return;
    // Waiting for a running scene or a quiet desktop does not count as a refusal, so a long quiet
    // spell does not use up the patience.
    if (stage_.farewell().farewellRunning() || desktop_.keepQuiet(desktop_.snapshot())) return;
    const brain::GreatFarewell& farewell = *household.farewell;
    // No scene can ever play for a pet the household no longer has.
    if (household.pet(farewell.pet) == nullptr) return leaveWithoutScene(farewell);
    // The friends, foes, attempts and line seed come from the plan stored with the farewell, so a
    // scene that is played again gets the same script data from it.
    const stage::FarewellScript script{.leaver = farewell.pet,
                                       .friends = farewell.plan.friends,
                                       .foes = farewell.plan.foes,
                                       .attempts = farewell.plan.attempts,
                                       .filmer = farewell.plan.filmer,
                                       .lineSeed = farewell.plan.lineSeed,
                                       .names = household_.names()};
    if (stage_.farewell().playFarewell(script)) {
        wanted_ = false;
        sceneUnreported_ = true;
        voice_.alertSound(audio::SoundEffect::whoosh);
        return;
    }
    // The leaver may be in its box, away, busy on the stage or kept off it: it does not wait forever.
    if (++refusals_ >= patience) return leaveWithoutScene(farewell);
    // The next call then has a better chance to find the leaver on the stage. If it is not at
    // home, or there is no room, only the count has moved.
    if (shouldBringOut(household, farewell.pet)) changes_.act(brain::BrainInput{brain::input::BringOut{farewell.pet}});
}

// The way out when no scene can play. The user is told only if the pet is still in the household,
// because otherwise nobody is leaving now.
void GreatFarewells::leaveWithoutScene(const brain::GreatFarewell& farewell) {
    wanted_ = false;
    if (household_.brain().household.pet(farewell.pet) != nullptr) {
        const std::map<std::string, std::string> named{{"name", farewell.name}};
        voice_.notify(content::L("{name} left for good", named),
                      content::L("The goodbye could not play on the desktop, so {name} went without it.", named));
    }
    // For a pet the household no longer has the brain only lets the farewell go.
    ended(
        brain::GreatFarewellReport{.pet = farewell.pet, .outcome = brain::GreatFarewellOutcome::left});
}

// Only sets the wish and tries at once; if the stage refuses, later calls of retry carry on from
// there.
void GreatFarewells::sayGoodbyeAgain(const core::Uuid& pet) {
    if (!isLeaving(pet)) return;
    wanted_ = true;
    retry();
}

// Clears the wish first, so that no later retry starts the scene for a pet that is to stay. There
// are two ways on: a running scene that can be called off makes the report itself, and in every
// other case the brain is told directly. Sending a report as well after a successful call-off
// would end the same farewell twice.
void GreatFarewells::letThemStay(const core::Uuid& pet) {
    if (!isLeaving(pet)) return;
    wanted_ = false;
    // A running scene reports the pet stays itself, and plays the comeback.
    if (stage_.farewell().farewellRunning() && stage_.farewell().callOffFarewell()) return;
    // Once the plane has left the brain holds no farewell any more, and this changes nothing.
    changes_.act(brain::BrainInput{brain::input::EndFarewell{
        brain::GreatFarewellReport{.pet = pet, .outcome = brain::GreatFarewellOutcome::stayed}}});
}

// Takes the report for both outcomes. The mark is cleared before the brain is told, so that retry
// does not take this scene for one that stopped without a word. The report is captured by value,
// as the farewell it was made from may be gone once the brain has handled it.
void GreatFarewells::ended(const brain::GreatFarewellReport& result) {
    sceneUnreported_ = false;
    changes_.perform(
        [result](episodes::HouseholdEngine& engine) {
            return engine.handle(episodes::EngineInput{
                episodes::input::Brain{brain::BrainInput{brain::input::EndFarewell{result}}}});
        },
        [this, alive = guard_.token(), pet = result.pet](const episodes::EngineEvents& events) {
            if (!alive.lock()) return;
            // Looks for the brain's own event and not at the outcome in the report. A report for a
            // pet that had already gone can thus end the farewell without running the clean-up in
            // petDeparted.
            const bool departed = std::ranges::any_of(events, [](const episodes::EngineEvent& event) {
                const auto* brainEvent = event.as<episodes::event::Brain>();
                return brainEvent != nullptr && brainEvent->event.is<brain::event::PetDeparted>();
            });
            if (departed) petDeparted(pet);
        });
}

// A pet that is not leaving gets only the row to send it away. The leaver always gets the row to
// let it stay, and the row to play the goodbye again only while no scene is running.
std::vector<scene::PetMenuItem> GreatFarewells::menuItems(const core::Uuid& id) {
    using Tone = scene::PetMenuItem::Tone;
    std::vector<scene::PetMenuItem> rows;
    if (!isLeaving(id)) {
        rows.emplace_back("farewell.send", content::L("Send away for good…"), "airplane", Tone::quiet,
                          guard_.guarded([this, id] { sendAwayForGood(id); }));
        return rows;
    }
    if (!stage_.farewell().farewellRunning())
        rows.emplace_back("farewell.again", content::L("Say the goodbye again"), "airplane.departure", Tone::quiet,
                          guard_.guarded([this, id] { sayGoodbyeAgain(id); }));
    rows.emplace_back("farewell.stay", content::L("Let them stay"), "heart", Tone::quiet,
                      guard_.guarded([this, id] { letThemStay(id); }));
    return rows;
}

} // namespace kobble::app
