/*
 * Turns a running model into a set of callables that look their target up at the moment they are
 * called, so a service replaced on the model later is the one reached.
 */
#include "app/helpers/cards/CardActionTable.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

// Each lambda holds the model by reference, so the model must outlive the port.
CardActionTable::Port CardActionTable::Port::portOf(AppModel& model) {
    // The spelled-out reference return types matter: without them a lambda would return a copy of
    // the household or settings instead of the model's own.
    return {.now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .household = [&model]() -> const brain::Household& { return model.engine()->brain.household; },
            .lastEpisode = [&model]() -> const std::optional<episodes::Episode>& { return model.engine()->lastEpisode(); },
            .settings = [&model]() -> const AppSettings& { return model.settings(); },
            .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
            .helpers = [&model]() -> Helpers& { return *model.services().helpers; },
            .windows = [&model]() -> WindowDoor& { return *model.services().windows; },
            .life = [&model]() -> HouseholdLife& { return *model.services().life; },
            .held = [&model]() -> HeldItems& { return *model.services().heldItems; },
            .shell = [&model]() -> AppShell& { return *model.services().shell; },
            .hub = [&model]() -> SignalSources& { return *model.services().hub; },
            .stage = [&model]() -> StageGlue& { return *model.services().stage; }};
}

} // namespace kobble::app
