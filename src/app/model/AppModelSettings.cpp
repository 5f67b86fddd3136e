#include "app/model/AppModel.hpp"

#include "app/settings/SettingsForStage.hpp"
#include "app/settings/SettingsReactions.hpp"
#include "core/codec/EnumIds.hpp"

#include <set>
#include <string>

namespace kobble::app {

void AppModel::settingsChanged(const AppSettings& old) {
    if (suppressSaves_ || storageRecoveryRequired_) return;
    storeSettings();
    using R = SettingsReaction;
    auto& stage = *services_.stage;
    for (const R reaction : reactions(old, settings_)) {
        switch (reaction) {
        case R::cancelUsagePing:
            if (usagePingSender_) usagePingSender_->cancel();
            break;
        case R::networkModeChanged:
            networkModeChanged();
            break;
        case R::applyStageSettings:
            stage.applySettings(forStage(settings_));
            break;
        case R::syncStepIn:
            syncStepIn();
            break;
        case R::refreshStagePets:
            stage.refreshStageZida();
            break;
        case R::clearAllProjects:
            stage.clearAllProjects();
            break;
        case R::updateSources:
            updateSources();
            break;
        case R::stopDeskEarly:
            services_.life->stopDesk(true);
            break;
        case R::dropSavedMoment:
            stage.dropSavedMoment();
            break;
        case R::registerHotkeys:
            if (registerHotkeys_) registerHotkeys_();
            break;
        case R::setSoundsEnabled:
            stage.setSoundsEnabled(settings_.soundsOn);
            break;
        case R::stopSounds:
            stage.stopSounds();
            break;
        case R::setVolume:
            stage.setVolume(static_cast<float>(settings_.volume));
            break;
        case R::askDialogueAI:
            services_.dialogue->setAIEnabled(settings_.zidaCanTalk);
            aiAvailable_ = services_.dialogue->aiAvailable();
            break;
        case R::applyHiding:
            applyHiding();
            break;
        case R::applyOnScreenLimit:
            stage.applyOnScreenLimit();
            break;
        }
    }
}

void AppModel::updateSources() {
    if (headless_ || storageRecoveryRequired_ || suppressSaves_) return;
    std::set<std::string> needed = services_.helpers->neededSources();
    // What the pets themselves follow, whatever the helpers read.
    needed.insert({"idle", "fullScreen", "windowCount", "frontApp", "call", "power", "thermal"});
    // A finished download can become a fetch, and the pets sit up at one.
    if (settings_.fetchDownloads || settings_.sitUp) needed.insert("downloads");
    // Offline nothing reaches the network, and a service switched off stays stopped whoever reads it.
    if (!isOnline()) {
        for (const auto& kind : NetworkUses::networkSources()) needed.erase(kind);
    }
    for (const auto& kind : pausedSourceKinds()) needed.erase(kind);
    signals::SignalKinds kinds;
    for (const auto& name : needed) {
        if (const auto kind = core::enumFromId<signals::SignalKind>(name)) kinds.insert(*kind);
    }
    services_.hub->setNeeded(kinds, services_.helpers->sourceConfig());
}

void AppModel::applyHiding() {
    const SignalSnapshot snapshot = services_.hub->snapshot();
    auto& stage = *services_.stage;
    stage.setHidden(settings_.hideInFullScreen && snapshot.fullScreen, stage::HideReason::fullScreen);
    stage.setHidden(settings_.hideDuringCalls && snapshot.call, stage::HideReason::call);
}

} // namespace kobble::app
