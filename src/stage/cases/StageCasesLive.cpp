#include "stage/cases/StageCasesLive.hpp"

namespace kobble::stage {

StageCasesLive::StageCasesLive(Parts parts)
    : parts_(std::move(parts)),
      timeOuts_(parts_.stage, parts_.view,
                [announce = parts_.announce](const std::string& text) { announce(text, announcePriority); }),
      phones_(parts_.stage.controller, parts_.stage.hooks, parts_.stage.clock),
      steps_(parts_.stage.controller, parts_.stage.hooks, parts_.stage.clock, parts_.surprises, phones_) {}

StageCasesLive::~StageCasesLive() = default;

void StageCasesLive::endCaseScene(const brain::SurpriseInstance& instance) { steps_.endCaseScene(instance); }

void StageCasesLive::redrawPolice() {
    clearCrews();
    clearCourt();
    timeOuts_.redraw();
}

} // namespace kobble::stage
