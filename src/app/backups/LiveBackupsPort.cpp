/*
 * Builds the set of callbacks through which the backups reach the running application. Most of
 * them forward to the model at the moment they are called, so nothing about the household is
 * cached here; the rest are moved out of the given program. The lambdas hold the model by
 * reference, so it must outlive the port.
 */
#include "app/backups/LiveBackups.hpp"
#include "app/model/AppModel.hpp"
#include "app/secrets/MemorySecretStore.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/backups/Backups.hpp"
#include "signals/SourceConfig.hpp"

namespace kobble::app {

// Without a password keeper in the program, a MemorySecretStore takes its place, so the port's
// keeper is not null.
LiveBackups::Port LiveBackups::portOf(AppModel& model, core::MainQueue& main, Program program) {
    return {
        .main = &main,
        .database = [&model] { return model.database(); },
        .settings = [&model]() -> const AppSettings& { return model.settings(); },
        .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
        .online = [&model] { return model.isOnline(); },
        .recovery = [&model] { return model.storageRecoveryRequired(); },
        .hasPets = [&model] { return !model.engine()->brain.household.zida.empty(); },
        .suppressSaves = [&model] { return model.suppressSaves(); },
        .setSuppressSaves = [&model](bool on) { model.setSuppressSaves(on); },
        .now = [&model] { return model.clock()->now(); },
        .passwords = program.passwords ? std::move(program.passwords) : std::make_shared<MemorySecretStore>(),
        .localFolder = []() -> std::optional<std::filesystem::path> {
            auto folder = persistence::Backups::folder();
            if (!folder) return std::nullopt;
            return *folder;
        },
        .ask = std::move(program.ask),
        .setStorageError =
            [&model](std::optional<std::string> text) { model.setStorageError(std::move(text)); },
        .storageError = [&model] { return model.storageError(); },
        .saveNow =
            [&model] {
                // Success is read from the model afterwards: still dirty means not saved, and a
                // restore or import then stops before replacing anything.
                model.save(true);
                return !model.dirty();
            },
        .drainSaves = [&model] { model.drainBackground(); },
        .stopTicks = std::move(program.stopTicks),
        .startTicks =
            [&model, start = std::move(program.startTicks)] {
                // Nothing starts ticking before the model itself has started.
                if (model.started()) start();
            },
        .stopSources = [&model] { model.services().hub->setNeeded({}, signals::SourceConfig{}); },
        .relaunch = std::move(program.relaunch),
    };
}

} // namespace kobble::app
