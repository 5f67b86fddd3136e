#pragma once

#include "app/settings/AppSettings.hpp"

#include <vector>

namespace kobble::app {

// What the rest of the program must do after the settings changed, in the order it must be done.
// The model performs each step; this list only says which apply.
enum class SettingsReaction {
    cancelUsagePing, // sharing usage is off: a running usage ping is cancelled
    applyStageSettings, // a setting the stage acts on changed
    syncStepIn,
    refreshStagePets, // the comfort pet's looks changed
    clearAllProjects, // building was switched off
    updateSources,
    stopDeskEarly, // the pet no longer works alongside
    registerHotkeys,
    setSoundsEnabled,
    stopSounds,    // sounds were switched off
    setVolume,     // always
    askDialogueAI, // hand the new choice to the dialogue service and store its answer
    applyHiding,
    networkModeChanged,
    applyOnScreenLimit,
};

// The reactions to a change from `old` to `now`. An unchanged record still sets the volume, which
// every assignment re-applies.
std::vector<SettingsReaction> reactions(const AppSettings& old, const AppSettings& now);

} // namespace kobble::app
