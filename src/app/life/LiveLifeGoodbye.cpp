/*
 * Carries a pet's permanent goodbye from the menu to its departure. sendAwayForGood asks two
 * questions, beginFarewell records the farewell in the brain, retryFarewell plays the scene when
 * the stage allows it, and farewellEnded reports the outcome back. The brain's household.farewell
 * is the lasting record of who is leaving. farewellWanted_ means a scene still has to be played,
 * and sceneUnreported_ means one was started whose outcome has not come back yet.
 */
#include "app/life/LiveLife.hpp"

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

// Upper limit on pets out at once when the leaver is to be fetched from home: with 9 out it may
// come, with 10 it stays where it is.
constexpr std::size_t mostOut = 10;

// The farewell record names a single pet, so at most one pet can be leaving at a time.
bool leaving(const brain::Household& household, const core::Uuid& pet) {
    return household.farewell && household.farewell->pet == pet;
}

// The leaver waits at home: it comes out where there is room, so the scene finds it on the stage.
bool shouldBringOut(const brain::Household& household, const core::Uuid& pet) {
    const brain::Pet* found = household.pet(pet);
    return found != nullptr && found->status.is<brain::PetStatus::Home>() && household.outZida().size() < mostOut;
}

} // namespace

// Turns the reason a farewell is blocked into a sentence for the user. The name is passed in
// because it is filled into most of these texts.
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
    // Reached by a value that has no case above; the caller then shows an empty detail.
    return {};
}

std::optional<brain::GreatFarewellBlock> LiveLife::farewellBlock(const core::Uuid& pet) const {
    const brain::Brain& brain = household_.brain();
    // Its own farewell may go on: "busy" is for the others.
    if (leaving(brain.household, pet)) return std::nullopt;
    return brain::travel::greatFarewellBlock(brain, pet);
}

bool LiveLife::isLeaving(const core::Uuid& pet) const { return leaving(household_.brain().household, pet); }

// Entry point for a new farewell. An unknown pet or one already leaving is ignored, a blocked one
// gets an explanation with a single button, and otherwise the two questions follow. Nothing in the
// household changes until both have been confirmed.
void LiveLife::sendAwayForGood(const core::Uuid& id) {
    const brain::Pet* pet = household_.brain().household.pet(id);
    if (pet == nullptr || isLeaving(id)) return;
    if (const auto block = farewellBlock(id)) {
        windows_.open(windows::Question{Question{.message = content::L("Not just yet"),
                                                 .detail = farewellReason(*block, pet->name),
                                                 .buttons = {content::L("OK")}},
                                        [](QuestionAnswer) {}});
        return;
    }
    // The answer can arrive after this object is gone. The weak pointer is therefore locked before
    // beginFarewell touches any member, and the pet is carried by id and not by pointer.
    confirmFarewell(*pet, [this, alive = std::weak_ptr(alive_), id](bool confirmed) {
        if (confirmed && alive.lock()) beginFarewell(id);
    });
}

// Button order matters in both farewell questions: confirmFarewell reads index 0 as going ahead
// and any other index as a refusal. Reordering the buttons would turn "Not now" into consent.
Question LiveLife::firstFarewellQuestion(const brain::Pet& pet, bool onlyPet) {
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

Question LiveLife::secondFarewellQuestion(const brain::Pet& pet) {
    const std::map<std::string, std::string> named{{"name", pet.name}};
    return Question{.message = content::L("Really send {name} away for good?", named),
                    .detail = content::L("The scene takes about three minutes. “Let them stay” stays on screen "
                                         "the whole time, until the plane has left."),
                    .buttons = {content::L("Send {name} away for good", named), content::L("Not now")},
                    .destructive = true,
                    .returnPresses = false};
}

// Asks the two questions in turn and passes the verdict to done. Declining either one gives false,
// and true needs index 0 in both. When farewellConfirmHook is set it answers in place of the
// windows, and done is called before this method returns.
void LiveLife::confirmFarewell(const brain::Pet& pet, std::function<void(bool)> done) {
    if (farewellConfirmHook) {
        done(farewellConfirmHook(pet));
        return;
    }
    const bool onlyPet = household_.brain().household.zida.size() == 1;
    // Built before the first window opens, because the pet reference may no longer be valid when
    // the first answer comes in. The callback then needs just the finished question.
    auto second = secondFarewellQuestion(pet);
    windows_.open(windows::Question{
        firstFarewellQuestion(pet, onlyPet),
        [this, alive = std::weak_ptr(alive_), second = std::move(second), done](QuestionAnswer first) {
            if (first.button != 0) return done(false);
            if (!alive.lock()) return;
            windows_.open(windows::Question{second, [done](QuestionAnswer answer) { done(answer.button == 0); }});
        }});
}

void LiveLife::beginFarewell(const core::Uuid& id) {
    // Checked again here because the household may have changed while the questions were open.
    if (household_.brain().household.pet(id) == nullptr || farewellBlock(id)) return;
    changes_.perform(
        [id](episodes::HouseholdEngine& engine) {
            using episodes::EngineInput;
            auto events = engine.handle(EngineInput{episodes::input::Brain{brain::BrainInput{brain::input::BeginFarewell{id}}}});
            // BeginFarewell has to be handled first: the leaver is brought out only if the brain
            // really recorded its farewell. Both inputs run inside one change, and their events
            // are joined in that order.
            if (shouldBringOut(engine.brain.household, id) && leaving(engine.brain.household, id)) {
                auto out = engine.handle(EngineInput{episodes::input::Brain{brain::BrainInput{brain::input::BringOut{id}}}});
                events.insert(events.end(), std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
            }
            return events;
        },
        [this, alive = std::weak_ptr(alive_), id](const episodes::EngineEvents&) {
            // The brain may have refused: a block arose after the questions.
            if (!alive.lock() || !isLeaving(id)) return;
            // The request is noted before the attempt, so if the scene can't start right now, a
            // later retryFarewell picks it up.
            farewellWanted_ = true;
            retryFarewell();
        });
}

// Moves a recorded farewell forward by one step and can be called repeatedly. It returns without
// effect while a scene is running or the desktop wants quiet, starts the scene when the stage
// accepts it, and after enough refusals ends the farewell without one.
void LiveLife::retryFarewell() {
    const brain::Household& household = household_.brain().household;
    // A scene that stopped without saying how the goodbye ended (its leaver left the stage) is
    // played again.
    if (sceneUnreported_ && !stage_.farewell().farewellRunning()) {
        sceneUnreported_ = false;
        // If the brain still holds the farewell, the interrupted scene is wanted again; if not,
        // there is nothing left to play.
        farewellWanted_ = household.farewell.has_value();
    }
    if (!farewellWanted_) {
        // The refusal count starts afresh for the next goodbye once none is wanted.
        farewellRefusals_ = 0;
        return;
    }
    if (!household.farewell) return;
    // Waiting for quiet or for a running scene returns before the counter below, so it does not
    // use up the leaver's patience.
    if (stage_.farewell().farewellRunning() || desktop_.keepQuiet(desktop_.snapshot())) return;
    const brain::GreatFarewell& farewell = *household.farewell;
    // No scene can ever play for a pet the household no longer has.
    if (household.pet(farewell.pet) == nullptr) return leaveWithoutScene(farewell);
    const stage::FarewellScript script{.leaver = farewell.pet,
                                       .friends = farewell.plan.friends,
                                       .foes = farewell.plan.foes,
                                       .attempts = farewell.plan.attempts,
                                       .filmer = farewell.plan.filmer,
                                       .lineSeed = farewell.plan.lineSeed,
                                       .names = household_.names()};
    // Once the stage accepts the script, the two flags swap: no further scene is wanted, but an
    // outcome is owed. farewellEnded clears the second flag when the report arrives.
    if (stage_.farewell().playFarewell(script)) {
        farewellWanted_ = false;
        sceneUnreported_ = true;
        voice_.alertSound(audio::SoundEffect::whoosh);
        return;
    }
    // The leaver may be in its box, away, busy on the stage or kept off it: it does not wait forever.
    if (++farewellRefusals_ >= farewellPatience) return leaveWithoutScene(farewell);
    // A leaver that is at home is sent out now, so that the next attempt can find it on the stage.
    if (shouldBringOut(household, farewell.pet)) changes_.act(brain::BrainInput{brain::input::BringOut{farewell.pet}});
}

// Ends the farewell as if the plane had left. It goes through farewellEnded like a reported
// outcome, so the clean-up after a departure is the same with or without a scene.
void LiveLife::leaveWithoutScene(const brain::GreatFarewell& farewell) {
    farewellWanted_ = false;
    // The notification is skipped for a pet that is already gone from the household.
    if (household_.brain().household.pet(farewell.pet) != nullptr) {
        const std::map<std::string, std::string> named{{"name", farewell.name}};
        voice_.notify(content::L("{name} left for good", named),
                      content::L("The goodbye could not play on the desktop, so {name} went without it.", named));
    }
    // For a pet the household no longer has the brain only lets the farewell go.
    farewellEnded(
        brain::GreatFarewellReport{.pet = farewell.pet, .outcome = brain::GreatFarewellOutcome::left});
}

// Asks for the scene again on the user's request. It needs a farewell already recorded for this
// pet and does not start a new one.
void LiveLife::sayGoodbyeAgain(const core::Uuid& pet) {
    if (!isLeaving(pet)) return;
    farewellWanted_ = true;
    retryFarewell();
}

void LiveLife::letThemStay(const core::Uuid& pet) {
    if (!isLeaving(pet)) return;
    // Cleared first, so that a later retryFarewell does not play a goodbye the user has just
    // called off. If no scene is running, or the running one can't be called off, the stay is
    // reported to the brain directly below.
    farewellWanted_ = false;
    // A running scene reports the pet stays itself, and plays the comeback.
    if (stage_.farewell().farewellRunning() && stage_.farewell().callOffFarewell()) return;
    // Once the plane has left the brain holds no farewell any more, and this changes nothing.
    changes_.act(brain::BrainInput{brain::input::EndFarewell{
        brain::GreatFarewellReport{.pet = pet, .outcome = brain::GreatFarewellOutcome::stayed}}});
}

// Hands the outcome to the brain and reacts to what the brain makes of it. The report is captured
// by value, since the caller's object may be a temporary, as in leaveWithoutScene.
void LiveLife::farewellEnded(const brain::GreatFarewellReport& result) {
    sceneUnreported_ = false;
    changes_.perform(
        [result](episodes::HouseholdEngine& engine) {
            return engine.handle(episodes::EngineInput{
                episodes::input::Brain{brain::BrainInput{brain::input::EndFarewell{result}}}});
        },
        [this, alive = std::weak_ptr(alive_), pet = result.pet](const episodes::EngineEvents& events) {
            if (!alive.lock()) return;
            // The clean-up depends on a PetDeparted event and not on the requested outcome.
            // Without that event petDeparted is not called, so the pet's display setting stays as
            // it is.
            const bool departed = std::ranges::any_of(events, [](const episodes::EngineEvent& event) {
                const auto* brainEvent = event.as<episodes::event::Brain>();
                return brainEvent != nullptr && brainEvent->event.is<brain::event::PetDeparted>();
            });
            if (departed) petDeparted(pet);
        });
}

// Offers a single row to start the farewell, or, for a pet already leaving, the ways to replay or
// cancel it. While the scene is running, just "Let them stay" remains.
std::vector<scene::PetMenuItem> LiveLife::farewellMenuItems(const core::Uuid& id) {
    using Tone = scene::PetMenuItem::Tone;
    std::vector<scene::PetMenuItem> rows;
    if (!isLeaving(id)) {
        rows.emplace_back("farewell.send", content::L("Send away for good…"), "airplane", Tone::quiet,
                          guarded([this, id] { sendAwayForGood(id); }));
        return rows;
    }
    if (!stage_.farewell().farewellRunning())
        rows.emplace_back("farewell.again", content::L("Say the goodbye again"), "airplane.departure", Tone::quiet,
                          guarded([this, id] { sayGoodbyeAgain(id); }));
    rows.emplace_back("farewell.stay", content::L("Let them stay"), "heart", Tone::quiet,
                      guarded([this, id] { letThemStay(id); }));
    return rows;
}

} // namespace kobble::app
