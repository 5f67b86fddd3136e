/*
 * Compares two settings records and lists the follow-up steps in the order the checks run, which
 * is the order the steps are to be performed in. Nothing is carried out here, so a new check has
 * to stand where its step belongs.
 */
#include "app/settings/SettingsReactions.hpp"

#include "app/settings/SettingsForStage.hpp"

namespace kobble::app {

std::vector<SettingsReaction> reactions(const AppSettings& old, const AppSettings& now) {
    using R = SettingsReaction;
    std::vector<R> out;
    const auto when = [&](bool condition, R reaction) {
        if (condition) out.push_back(reaction);
    };
    const auto changed = [&](auto AppSettings::*member) { return old.*member != now.*member; };

    // Looks at the new value alone, so the step is listed on every call while sharing is off.
    when(!now.shareUsage, R::cancelUsagePing);
    // Compares the mapped stage settings, so an edit that the mapping drops lists nothing.
    when(forStage(old) != forStage(now), R::applyStageSettings);
    when(changed(&AppSettings::stepInOnDrama) || changed(&AppSettings::petPhones), R::syncStepIn);
    when(changed(&AppSettings::comfortScarf), R::refreshStagePets);
    when(changed(&AppSettings::buildRate) && now.buildRate == brain::BuildRate::off, R::clearAllProjects);
    when(changed(&AppSettings::fetchDownloads) || changed(&AppSettings::sitUp) ||
             changed(&AppSettings::screenshotsFolder),
         R::updateSources);
    when(changed(&AppSettings::petWorksAlongside) && !now.petWorksAlongside, R::stopDeskEarly);
    when(changed(&AppSettings::hotkeys) || changed(&AppSettings::hotkeysOff), R::registerHotkeys);
    when(changed(&AppSettings::soundsOn), R::setSoundsEnabled);
    // Switching sounds off lists setSoundsEnabled and then stopSounds; switching them on lists the
    // first alone.
    when(changed(&AppSettings::soundsOn) && !now.soundsOn, R::stopSounds);
    out.push_back(R::setVolume);
    when(changed(&AppSettings::zidaCanTalk), R::askDialogueAI);
    when(changed(&AppSettings::hideDuringCalls) || changed(&AppSettings::hideInFullScreen), R::applyHiding);
    when(changed(&AppSettings::networkMode) || changed(&AppSettings::connectionChosen),
         R::networkModeChanged);
    when(changed(&AppSettings::onScreenAtOnce), R::applyOnScreenLimit);
    return out;
}

} // namespace kobble::app
