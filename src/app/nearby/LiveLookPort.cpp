/*
 * Builds a port: a set of closures through which look around reads the app model without knowing
 * it. The closures hold the model by reference and read it when called, so answers follow the
 * current state and the model must outlive the port.
 */
#include "app/model/AppModel.hpp"
#include "app/nearby/LiveLook.hpp"
#include "app/nearby/NearbyModelReads.hpp"
#include "app/nearby/ShownPet.hpp"
#include "brain/household/Household.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {
namespace {

// The kind leaves as its text id, and the pet's name is not passed on.
std::optional<LookPet> carrierPetOf(AppModel& model) {
    const auto pet = shownPet(model);
    if (!pet) return std::nullopt;
    return LookPet{.kind = std::string(core::enumId(pet->kind)), .coat = pet->coat, .outfit = pet->outfit};
}

// Prefers the first of `outZida` and falls back to the first of the household, so a name is found
// even when none is out. An empty household gives none. The engine must exist, as it is
// dereferenced unchecked.
std::optional<std::string> firstPetNameOf(AppModel& model) {
    const brain::Household& household = model.engine()->brain.household;
    if (const auto out = household.outZida(); !out.empty()) return out.front().name;
    if (!household.zida.empty()) return household.zida.front().name;
    return std::nullopt;
}

} // namespace

LiveLook::Port LiveLook::portOf(AppModel& model) {
    Port port{
        .passKey = {},
        .carrierPet = [&model] { return carrierPetOf(model); },
        .firstPetName = [&model] { return firstPetNameOf(model); },
        .kindName = [&model](const std::string& kind) -> std::optional<std::string> {
            if (const auto* definition = model.content().species.kind(kind)) return definition->name;
            return std::nullopt;
        },
        .mustHide =
            [&model](const signals::SignalSnapshot& snapshot) {
                const auto& hooks = *model.services().stageHooks;
                // One reason is enough to hide: a blocked snapshot, a hidden stage or a running
                // studio.
                return model.blocked(snapshot) || hooks.controls().isHidden() || hooks.extras().studioRunning();
            },
        .snapshot = [&model] { return model.services().hub->snapshot(); },
        .checkVersion = [&model](std::function<void()> done) {
            // `done` runs whatever the verdict is.
            model.services().verdicts->check([done = std::move(done)](VersionVerdict) { done(); });
        },
        .lookRevoked = [&model](std::span<const std::uint8_t> weekly) {
            return model.services().verdicts->cachedLookRevoked().contains(weekly);
        },
        .makeRun = {},
        .calls = {},
    };
    // Comes last, when the closures above are already in place.
    readModelInto(port, model);
    return port;
}

} // namespace kobble::app
