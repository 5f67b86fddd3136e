/*
 * Thin calls from scene code to the stage controller: one reads its point size, the other two wrap
 * a sound or a keyed line in a report and send it.
 */
#include "stage/scenes/SceneCues.hpp"

#include "stage/controller/StageController.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageParts.hpp"

namespace kobble::stage {

double petSize(const StageParts& parts) {
    return parts.controller.pointSize();
}

void playSound(const StageParts& parts, audio::SoundEffect effect) {
    parts.controller.reports.send(report::Sound{effect});
}

void sayLine(const StageParts& parts, const core::Uuid& pet, const std::string& key) {
    parts.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = key}});
}

} // namespace kobble::stage
