/*
 * Wires the held items to the running model by building one port of callbacks. Nearly all of them
 * capture the model by reference and look up a service when called, so they follow whatever
 * service the model has then. The model must therefore outlive the port and its copies. Only a few
 * members, such as the doors, the clipboard and the store, get their values while the port is
 * built.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/signals/SignalSources.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::app {

// Takes over both `clipboard` and `secrets`: each is moved into the port once, so the caller
// passes them by value and keeps no use of what it moved in.
LiveHeldItems::Port LiveHeldItems::portOf(AppModel& model, std::shared_ptr<HeldClipboard> clipboard,
                                          HeldItemsStore::Secrets secrets) {
    // `model.doors()`, `model.database()` and the help port are evaluated right here and must be
    // ready by now, while the services may come later, as long as they exist before a callback
    // runs. The written-out reference return types matter: without them a lambda would return a
    // copy of the service.
    return Port{.doors = model.doors(),
                .stage = [&model]() -> StageGlue& { return *model.services().stage; },
                .held = [&model]() -> stage::StageHeldItems& { return model.services().stageHooks->heldItems(); },
                .passing = [&model]() -> stage::StagePassing& { return model.services().stageHooks->passing(); },
                .desks = [&model]() -> stage::StageStations& { return model.services().stageHooks->stations(); },
                .controls = [&model]() -> stage::StageControls& { return model.services().stageHooks->controls(); },
                .bubbles = [&model]() -> stage::StageBubbles& { return model.services().stageHooks->bubbles(); },
                .onErrand = [&model](const core::Uuid& pet) { return model.services().life->onErrand(pet); },
                .shell = [&model]() -> AppShell& { return *model.services().shell; },
                .keepQuiet = [&model] { return model.blocked(model.services().hub->snapshot()); },
                .draw = UniformDraw(),
                .clipboard = std::move(clipboard),
                .store = HeldItemsStore(model.database(), std::move(secrets)),
                .peek = [&model](const core::Uuid& held) { model.services().windows->open(windows::HeldPeek{held}); },
                .help = heldHelpPortOf(model),
                .features = {.focusActive = [&model] { return model.services().helpers->focusRunning(); },
                          .events = [&model] { return model.services().hub->snapshot().events; },
                          .deliverCard =
                              [&model](const helpers::HelperAlert& alert) {
                                  model.services().helpersGlue->deliverStraight(alert, false);
                              },
                          .locale = [] { return brain::DisplayLocale::current(); },
                          .completeStarter = [&model](StarterTask task) { model.services().life->completeStarter(task); },
                          .mayShow = [&model] {
                              // One obstacle is enough for a no: with a desktop and sound storage,
                              // but saves suppressed, the answer is still false.
                              return !model.headless() && !model.storageRecoveryRequired() && !model.suppressSaves();
                          },
                          .previews = {},
                          .fetchDownloads = [&model] { return model.settings().fetchDownloads; },
                          .fetchScreenshots = [&model] { return model.settings().screenshotsFolder.has_value(); },
                          .ask = [&model](const Question& question, std::function<void(QuestionAnswer)> answered) {
                              // The call itself returns nothing; the answer comes through
                              // `answered`, which is moved into the window request.
                              model.services().windows->open(windows::Question{question, std::move(answered)});
                          },
                          .apps = [&model] {
                              // Asks for the installed applications and the running ones at each
                              // call, so the port itself holds no list that could grow old.
                              return applicationChoices(installedApplications(xdgDataDirs()),
                                                        model.services().hub->snapshot().runningApps, "kobble");
                          }}};
}

} // namespace kobble::app
