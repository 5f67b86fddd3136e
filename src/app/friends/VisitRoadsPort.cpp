/*
 * Builds the functions of VisitRoads over the model, each looking up its service when called and
 * not when built.
 */
#include "app/friends/VisitRoads.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/services/stage/Cast.hpp"
#include "core/time/ClockTexts.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

// The functions hold the model by reference, so it has to outlive the returned value.
VisitRoads VisitRoads::of(AppModel& model) {
    return {
        .onErrand = [&model](const core::Uuid& pet) { return model.services().life->onErrand(pet); },
        .shortTime =
            [&model](core::Date at) {
                return core::ClockTexts{.calendar = model.clock()->calendar()}.time(at);
            },
        .guestOnStage = [&model](const std::string& visitID) -> std::optional<core::Uuid> {
            // The stage id is derived from the visit's, so visit 42 is looked up as "visit.42".
            // The id can be worked out for any visit, so the cast's names decide whether the guest
            // is really there.
            const core::Uuid guest = StageCast::guestID("visit." + visitID);
            if (!model.services().cast->allNames().contains(guest)) return std::nullopt;
            return guest;
        },
        .say =
            [&model](const core::Uuid& pet, const std::string& text, double seconds) {
                (void)model.services().stageHooks->bubbles().say(pet, text, seconds, true, 0);
            },
        .announce = [&model](const std::string& text) { model.services().shell->announce(text); },
    };
}

} // namespace kobble::app
