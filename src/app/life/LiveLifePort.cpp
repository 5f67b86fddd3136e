/*
 * Builds the set of callbacks through which LiveLife reaches the application model, so that its
 * own code can ask for settings, stage actions, windows and notices without naming the services
 * behind them. The lambdas hold the model by reference and look up the service they need at the
 * moment of the call, not when the port is made. Reads such as the calendar, the snapshot and the
 * settings therefore give the state at that moment. Changes to the brain go through the roads or
 * perform, while windows, sounds and stage effects go straight to their service.
 */
#include "app/life/LiveLife.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageStations.hpp"

namespace kobble::app {

// The model has to outlive the returned port and its copies: the lambdas capture it by reference,
// so a callback run after the model is gone would read a dead object. The services used inside the
// lambdas need to be in place by the first call, not yet when the port is built.
LiveLife::Port LiveLife::portOf(AppModel& model) {
    // The roads are made here at once, unlike the lambdas below, which do their work later. C++
    // requires designated initializers to follow the order in which Port declares its members, so
    // a new callback goes at the matching place in both.
    return {.roads = roadsOf(model),
            .perform =
                [&model](BrainActor::Change change, std::function<void(episodes::EngineEvents)> done) {
                    // Both arguments arrive by value and are moved on, so a change or a callback
                    // with large captures is not copied a second time here.
                    model.perform(std::move(change), std::move(done));
                },
            .calendar = [&model] { return model.clock()->calendar(); },
            .settings = [&model]() -> const AppSettings& { return model.settings(); },
            .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
            .gentleDayOn = [&model] { return model.gentleDayOn(); },
            .database = [&model] { return model.database(); },
            .snapshot = [&model] { return model.services().hub->snapshot(); },
            .updateBrainContext = [&model](const signals::SignalSnapshot& snapshot) { model.updateBrainContext(snapshot); },
            .keepQuiet =
                [&model](const signals::SignalSnapshot& snapshot) {
                    // Any one of three reasons is enough: a locked screen, a hidden stage, or a
                    // block judged from the snapshot. The caller passes in the snapshot it already
                    // took, so its own idle check and this answer rest on the same reading. The
                    // block test runs last and is skipped when one of the cheaper-to-state reasons
                    // already holds.
                    return model.screenLocked() || model.services().stageHooks->controls().isHidden() || model.blocked(snapshot);
                },
            .stageHidden = [&model] { return model.services().stageHooks->controls().isHidden(); },
            .showingCard = [&model] { return model.services().helpersGlue->showingCard(); },
            .closeCard = [&model] { model.services().helpersGlue->closeCard(); },
            .setBreathing = [&model](const core::Uuid& pet, bool on) { model.services().stageHooks->stations().setBreathing(pet, on); },
            .groups = [&model] { return model.services().helpers->preferences().groups; },
            .schoolPlan = [&model] { return !model.services().planner->plan().isEmpty(); },
            .changeClothes = [&model](const core::Uuid& pet,
                                      std::function<void()> swap) { return model.services().stageHooks->stations().changeClothes(pet, std::move(swap)); },
            .phoneMoment = [&model](const core::Uuid& pet,
                                    double seconds) { return model.services().stageHooks->stations().phoneMoment(pet, seconds); },
            .setPhoneJar = [&model](bool shown) { model.services().stageHooks->cases().setPhoneJar(shown); },
            .putAway = [&model] { return model.services().stageHooks->controls().isPutAway(); },
            .alertSound = [&model](audio::SoundEffect effect) {
                // The alert reason travels with the sound, where speakLine below gives the ambient
                // one, so the stage can tell a sound that wants attention from background chatter.
                model.services().stage->recordAndPlay(effect, SoundReason::alert);
            },
            .holding = [&model](const core::Uuid& pet) { return model.services().heldItems->holds(pet); },
            .speak = [&model](const core::Uuid& pet, std::string_view key) { model.services().stage->speak(pet, key); },
            .speakLine = [&model](const core::Uuid& pet, const brain::LineRequest& line) {
                // Takes a whole line request rather than a text key as `speak` does, and marks it
                // as ambient.
                model.services().stage->speak(pet, line, 0, std::nullopt, SoundReason::ambient);
            },
            .notify =
                [&model](const std::string& title, const std::string& body, const std::string& action,
                         std::function<void()> chosen) {
                    // An empty callback means there is nothing to run when the notice is chosen,
                    // so the action title is dropped and a plain notice goes out. Calling an empty
                    // std::function would throw, which is why this is settled before the callback
                    // is handed over.
                    if (!chosen) return model.services().shell->post(title, body);
                    // Reached only with a callback that can be called; it is moved, so `chosen`
                    // must not be used after this.
                    model.services().shell->postWithAction(title, body, action, std::move(chosen));
                },
            .effect = [&model](const core::Uuid& pet,
                               brain::StageEffect effect) { model.services().stageHooks->bubbles().effect(pet, effect); },
            .deliverCard = [&model](const helpers::HelperAlert& alert,
                                    bool nearPet) { model.services().helpersGlue->deliverStraight(alert, nearPet); },
            .started = [&model] { return model.started(); },
            .setBorrowed = [&model](const std::map<core::Uuid, stage::BelongingProp>&
                                        borrowed) { model.services().stageHooks->projects().setBorrowed(borrowed); },
            .focus = [&model] { return model.services().helpers->focus(); },
            .awakePet = [&model] { return model.services().helpers->awakePet(); },
            .setDesk = [&model](const core::Uuid& pet, bool on) { model.services().stageHooks->stations().setDesk(pet, on); },
            .deskMode = [&model](const core::Uuid& pet, stage::StageStations::DeskMode mode,
                                 double progress) { model.services().stageHooks->stations().setDesk(pet, mode, progress); },
            .deskProgress = [&model](const core::Uuid& pet) { return model.services().stageHooks->stations().deskProgress(pet); },
            .position = [&model](const core::Uuid& pet) { return model.services().stageHooks->controls().position(pet); },
            .refreshStageZida = [&model] { model.services().cast->refreshStageZida(); },
            .playFarewell = [&model](const stage::FarewellScript& script) { return model.services().stageHooks->farewell().playFarewell(script); },
            .callOffFarewell = [&model] { return model.services().stageHooks->farewell().callOffFarewell(); },
            .playingFarewell = [&model] { return model.services().stageHooks->farewell().farewellRunning(); },
            .allNames = [&model] { return model.services().cast->allNames(); },
            .ask = [&model](const Question& question,
                            std::function<void(QuestionAnswer)> answered) { model.services().windows->open(windows::Question{question, std::move(answered)}); },
            .forgetPet =
                [&model](const core::Uuid& pet) {
                    // The window is addressed by the prefix joined to the pet's id text, so this
                    // string has to stay equal to the id under which a profile window is known.
                    model.services().windows->close("profile-" + pet.text());
                    // The held items go before the stage forgets the pet, so this step still runs
                    // while the stage knows whose items they are.
                    model.services().heldItems->dropHeldBy(pet);
                    model.services().stage->forgetPet(pet);
                },
            .showAdopt =
                [&model] {
                    // The panel is closed first, so the adoption window does not open while the
                    // panel is still up.
                    model.services().shell->closePanel();
                    model.services().windows->open(windows::Adopt{});
                },
            .refreshStatusIcon = [&model] { model.services().shell->refreshStatusIcon(); },
            .showPostcard = [&model](const core::Uuid& postcard) { model.services().windows->open(windows::Postcard{postcard}); },
            .save = [&model] { model.save(false); },
            .later = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); },
            .draw = UniformDraw()};
}

} // namespace kobble::app
