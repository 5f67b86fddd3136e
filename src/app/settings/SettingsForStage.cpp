#include "app/settings/SettingsForStage.hpp"

#include "app/settings/AppSettings.hpp"

namespace kobble::app {

stage::StageSettings forStage(const AppSettings& settings) {
    stage::StageSettings stage{
        .petSize = settings.petSize,
        .motionQuality = settings.motionQuality,
        .speechLevel = settings.speechLevel,
        .visitorMarks = settings.visitorMarks,
        .onlyMainDisplay = settings.onlyMainDisplay,
        .activity = settings.activity,
        .buildRate = settings.buildRate,
        .offersChoices = settings.stepInOnDrama,
        .homeDisplay = settings.homeDisplay,
        .useNotch = settings.useNotch,
        .keepsReplay = settings.offerMoments,
        .showHints = settings.showHints,
    };
    // A key that is not a pet's UUID stays stored but means nothing to the stage; of two keys
    // naming one pet in different letter case, the later wins.
    for (const auto& [key, display] : settings.petHomeDisplays) {
        if (const auto pet = core::Uuid::parse(key)) stage.petHomes.insert_or_assign(*pet, display);
    }
    return stage;
}

} // namespace kobble::app
