/*
 * Answers the held items' questions from the running model: which applications can be named in a
 * promise, and whether a housemate agrees to take a load. The first is answered at once, the
 * second through a callback after an engine change.
 */
#include "app/held/HeldSurroundings.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "brain/mind/social/HoldRequests.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <iterator>
#include <memory>

namespace kobble::app {

HeldSurroundings::~HeldSurroundings() = default;

BringBackApps ModelHeldSurroundings::apps() const {
    BringBackApps apps{.installed = applicationChoices(installedApplications(xdgDataDirs()), {}, "kobble")};
    const auto& running = model_.doors().desktop.snapshot().runningApps;
    // Running applications are picked from the installed ones, so they keep that order, and a
    // running program without an installed entry is not offered.
    std::ranges::copy_if(apps.installed, std::back_inserter(apps.running),
                         [&](const AppChoice& app) { return running.contains(app.id); });
    return apps;
}

void ModelHeldSurroundings::answerHoldRequest(const core::Uuid& asker, const core::Uuid& helper, Answered answered) {
    // Written on the brain thread, read once the change is back on the main thread.
    auto decided = std::make_shared<std::optional<bool>>();
    // Both functions share ownership of `decided`, as they may run after this method returns. Its
    // value stays none unless the first one runs.
    model_.perform(
        [asker, helper, decided](episodes::HouseholdEngine& engine) {
            auto [accepted, brainEvents] = brain::hold::answer(engine.brain, asker, helper);
            *decided = accepted;
            episodes::EngineEvents events;
            episodes::appendBrainEvents(events, brainEvents);
            return events;
        },
        [decided, answered = std::move(answered)](const episodes::EngineEvents&) { answered(*decided); });
}

} // namespace kobble::app
