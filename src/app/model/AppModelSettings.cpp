/*
 * Takes in new settings and brings the rest of the app in line with them. setSettings swaps the
 * settings, settingsChanged stores them and works through the reactions that the difference calls
 * for, and the watchers are told last. Several reactions lead to updateSources, which works out
 * afresh which signals are needed and hands them to the hub. applyHiding also serves the regular
 * tick, since hiding depends on the current signals as well as the settings.
 */
#include "app/model/AppModel.hpp"

#include "app/settings/SettingsForStage.hpp"
#include "app/settings/SettingsReactions.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/options/ExportTypes.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageProjects.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace kobble::app {

void AppModel::setSettings(AppSettings settings) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // The new settings are in place before the reactions run, because those read settings_ and use
    // old only for the comparison.
    const AppSettings old = std::exchange(settings_, std::move(settings));
    settingsChanged(old);
    settingsWatchers_.tell();
}

// A watcher is told after the reactions to a change, and also when settingsChanged returned early.
void AppModel::watchSettings(const core::Watch& watcher) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    settingsWatchers_.watch(watcher);
}

// While writes are refused, the settings are neither stored nor reacted to, though settings_
// already holds the new values.
void AppModel::settingsChanged(const AppSettings& old) {
    if (saver_.writesRefused()) return;
    saver_.storeSettings();
    using R = SettingsReaction;
    // Only what differs between old and new leads to work here, so setting equal values does not
    // by itself call for a restart of anything.
    for (const R reaction : reactions(old, settings_)) {
        switch (reaction) {
        case R::cancelUsagePing:
            usage_.cancelPing();
            break;
        case R::networkModeChanged:
            networkModeChanged();
            break;
        case R::applyStageSettings:
            services_.stageHooks->controls().apply(forStage(settings_));
            break;
        case R::syncStepIn:
            syncStepIn();
            break;
        case R::refreshStagePets:
            services_.cast->refreshStageZida();
            break;
        case R::clearAllProjects:
            services_.stageHooks->projects().clearAllProjects();
            break;
        case R::updateSources:
            updateSources();
            break;
        case R::stopDeskEarly:
            services_.life->stopDesk(true);
            break;
        case R::registerHotkeys:
            // There may be no desktop, and then there are no hotkeys to register.
            if (desktop_) desktop_->registerHotkeys();
            break;
        case R::setSoundsEnabled:
            services_.sounds->setEnabled(settings_.soundsOn);
            break;
        case R::stopSounds:
            services_.sounds->stop();
            break;
        case R::setVolume:
            services_.sounds->setVolume(static_cast<float>(settings_.volume));
            break;
        case R::askDialogueAI:
            services_.dialogue->setAIEnabled(settings_.zidaCanTalk);
            // Asked again after the switch, so the kept answer belongs to the new setting.
            aiAvailable_ = services_.dialogue->aiAvailable();
            break;
        case R::applyHiding:
            applyHiding();
            break;
        case R::applyOnScreenLimit:
            services_.cast->applyOnScreenLimit();
            break;
        }
    }
}

void AppModel::networkModeChanged() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    using S = NetworkModeStep;
    // Read once, so the whole list of steps is chosen for one mode even if a step has effects on
    // others.
    const bool online = isOnline();
    for (const S step : networkModeSteps(online, headless_)) {
        switch (step) {
        case S::updateSources:
            updateSources();
            break;
        case S::cancelNetworkTasks:
            usage_.cancelPing();
            tellRounds(&ModelRounds::wentOffline);
            break;
        case S::refreshFriends:
            // Handed to soon instead of being called here, so the remaining steps do not wait for
            // the refresh.
            soon([this] { services_.friends->refresh(); });
            break;
        case S::checkVersion:
            verdicts_.checks().checkNow(now());
            break;
        case S::usageTick:
            usage_.pingTick(false);
            break;
        case S::partsOnline:
            tellRounds(&ModelRounds::wentOnline);
            break;
        case S::stopLookAround:
            services_.lookAround->stopLook();
            break;
        }
    }
}

// The household inside the engine keeps its own copy of the two choices; the stage has its copy of
// the first with its other settings.
void AppModel::syncStepIn() {
    const bool askUser = settings_.stepInOnDrama;
    const bool phones = settings_.petPhones;
    // Switching phones back on brings no basket by itself.
    if (!phones) services_.stageHooks->cases().setPhoneJar(false);
    // An empty household gets no change. The phone jar has already been put away above, since that
    // belongs to the stage.
    if (engine()->brain.household.zida.empty()) return;
    // The two values are captured as they are now, so the change does not read settings_ while it
    // runs in the engine.
    perform([askUser, phones](episodes::HouseholdEngine& engine) {
        engine.brain.household.zidaAskUser = askUser;
        engine.brain.household.petPhones = phones;
        return episodes::EngineEvents{};
    });
}

// Builds the set in two stages: first the wishes of helpers, pets and settings are added, then the
// offline and paused kinds are taken out. The removals must come last, or a later wish would bring
// a stopped source back. For example, downloads added for sitUp are dropped again when their kind
// is paused.
void AppModel::updateSources() {
    if (headless_ || saver_.writesRefused()) return;
    using signals::SignalKind;
    signals::SignalKinds needed = services_.helpers->neededSources();
    // What the pets themselves follow, whatever the helpers read.
    for (const SignalKind kind : {SignalKind::idle, SignalKind::fullScreen, SignalKind::windowCount, SignalKind::frontApp,
                                  SignalKind::call, SignalKind::power, SignalKind::thermal})
        needed.insert(kind);
    // A finished download can become a fetch, and the pets sit up at one.
    if (settings_.fetchDownloads || settings_.sitUp) needed.insert(SignalKind::downloads);
    // A chosen screenshots folder is watched for the pets to fetch what lands there.
    if (settings_.screenshotsFolder) needed.insert(SignalKind::screenshots);
    // Offline nothing reaches the network, and a service switched off stays stopped whoever reads it.
    const auto drop = [&needed](const std::string& name) {
        // A name that matches no signal kind is passed over, and erasing a kind that is not in the
        // set changes nothing.
        if (const auto kind = core::enumFromId<SignalKind>(name)) needed.erase(*kind);
    };
    if (!isOnline()) std::ranges::for_each(NetworkUses::networkSources(), drop);
    // Applies online too, since a service can be switched off while the network is up.
    std::ranges::for_each(pausedSourceKinds(), drop);
    signals::SourceConfig config = services_.helpers->sourceConfig();
    // The folders the user chose, by the paths kept when they chose them.
    if (settings_.screenshotsFolder)
        config.screenshotsBookmark = folders_.bookmarkedPath(ChosenFolders::screenshotsBookmark);
    // Looked up on each call, whereas the screenshots path is filled in only when a folder is set.
    config.folderBookmark = folders_.bookmarkedPath(ChosenFolders::exportBookmark);
    // Without this helper in the catalogue, or without extensions for its chosen types, the file
    // types keep their default.
    if (const auto* exportHelper = helperCatalog().helper("export")) {
        const helpers::HelperOptions options(*exportHelper, services_.helpers->preferences().setting("export").options);
        if (const auto* extensions = helpers::exportExtensions(options.string("types")))
            config.folderFileTypes = {extensions->begin(), extensions->end()};
    }
    // Set and configuration go over together, so the hub gets the kinds along with the folders
    // they watch.
    services_.hub->setNeeded(needed, config);
}

// Sets both reasons on each call, true or false, so hiding is lifted as well as started. With
// hideInFullScreen on, leaving full screen passes false at the next call; switching the setting
// off does the same during full screen.
void AppModel::applyHiding() {
    const SignalSnapshot snapshot = services_.hub->snapshot();
    auto& stage = services_.stageHooks->controls();
    stage.setHidden(settings_.hideInFullScreen && snapshot.fullScreen, stage::HideReason::fullScreen);
    stage.setHidden(settings_.hideDuringCalls && snapshot.call, stage::HideReason::call);
    // Comes after both reasons are set, so a delivery is considered with the current hiding in
    // place.
    services_.deliveries->showNextDelivery(now());
}

} // namespace kobble::app
