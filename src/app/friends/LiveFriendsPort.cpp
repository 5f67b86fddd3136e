/*
 * Connects LiveFriends to the running app by building its Port, a set of small lambdas that
 * forward to the AppModel and its services. Each read happens when its entry is called, so
 * settings, clock and brain are those of that moment and not of the time the Port was built.
 */
#include "app/friends/FriendTrips.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/held/HeldClipboard.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

// The lambdas hold the model by reference, so it must outlive the Port and any copy of its
// entries. The clipboard and the sockets are shared pointers moved in, which the Port keeps alive
// itself.
LiveFriends::Port LiveFriends::portOf(AppModel& model, std::shared_ptr<HeldClipboard> clipboard,
                                      std::shared_ptr<friends::LiveSocketFactory> sockets) {
    // Designated initializers have to follow the order in which the members are declared, so a new
    // entry belongs at the place its member has in Port.
    return {
        .settings = [&model]() -> const AppSettings& { return model.settings(); },
        .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
        .online = [&model] { return model.isOnline(); },
        .oldEnough = [&model] { return model.ageStatus() == AgeGate::Status::oldEnough; },
        .headless = [&model] { return model.headless(); },
        .now = [&model] { return model.clock()->now(); },
        .brain = [&model]() -> const brain::Brain& { return model.engine()->brain; },
        .snapshot = [&model] { return model.services().hub->snapshot(); },
        .stageHidden = [&model] { return model.services().stageHooks->controls().isHidden(); },
        .screenLocked = [&model] { return model.screenLocked(); },
        .blocked = [&model](const signals::SignalSnapshot& snapshot) { return model.blocked(snapshot); },
        .speak =
            [&model](const core::Uuid& pet, std::string_view line, audio::VoiceCall call) {
                // This road takes a bare line with no values to fill in, together with a voice
                // call, and plays as an alert. Lines with placeholders need sayQuietly below,
                // which passes on a whole LineRequest.
                model.services().stage->speak(pet, brain::LineRequest{std::string(line), {}}, 0, call,
                                              SoundReason::alert);
            },
        .pick = [draw = UniformDraw()](std::size_t count) { return draw.pick(count); },
        .perform =
            [&model](EngineChange change, std::function<void()> done) {
                // The engine's events are dropped here, as done takes no arguments. It is called
                // without a check, and calling an empty std::function throws, so callers with
                // nothing to do afterwards pass an empty lambda.
                model.perform(std::move(change), [done = std::move(done)](const episodes::EngineEvents&) { done(); });
            },
        .refreshCast = [&model] { model.services().cast->refreshStageZida(); },
        .stampRefresh = [&model](core::Date at) { model.friendsRefreshed(at); },
        .database = [&model] { return model.database(); },
        .copyText = [clipboard = std::move(clipboard)](const std::string& text) { clipboard->writeText(text, false); },
        .after = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); },
        .sayQuietly =
            [&model](const core::Uuid& pet, brain::LineRequest line) {
                // Sent without a voice call and as ambient sound, unlike speak above.
                model.services().stage->speak(pet, line, 0, std::nullopt, SoundReason::ambient);
            },
        .effect = [&model](const core::Uuid& pet,
                           brain::StageEffect effect) { model.services().stageHooks->bubbles().effect(pet, effect); },
        .actOnEngine = [&model](episodes::EngineInput input) { model.act(std::move(input)); },
        .sendStrayAway = [&model] { model.services().cast->sendStrayAway(); },
        .visits = VisitRoads::of(model),
        .sockets = std::move(sockets),
        .later = withTrips({.forgetNotes = [&model](const std::optional<std::string>& friendID) {
                                // The argument is handed on as it comes, one friend's id or
                                // nullopt, so removeNotes has to take both.
                                model.services().lanMode->removeNotes(friendID);
                            },
                            .stopLookAround = [&model] { model.services().lookAround->stopLook(); }},
                           std::make_shared<FriendTrips>(model.doors(),
                                                         std::make_unique<ModelTripsSurroundings>(model))),
    };
}

} // namespace kobble::app
