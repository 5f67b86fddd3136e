#include "stage/cases/StageCasesLive.hpp"

namespace kobble::stage {

namespace {

// The scenes announce at the one priority the stage's scenes use.
std::function<void(const std::string&)> atMedium(StageCasesLive::Announce announce) {
    return [announce = std::move(announce)](const std::string& text) {
        announce(text, StageCasesLive::announcePriority);
    };
}

} // namespace

StageCasesLive::StageCasesLive(Parts parts)
    : parts_(std::move(parts)),
      timeOuts_(parts_.stage, parts_.view, atMedium(parts_.announce)),
      phones_(parts_.stage.controller, parts_.stage.hooks, parts_.stage.clock),
      steps_(parts_.stage.controller, parts_.stage.hooks, parts_.stage.clock, parts_.surprises, phones_),
      auditor_(parts_.stage, parts_.surprises, phones_, atMedium(parts_.announce)) {}

StageCasesLive::~StageCasesLive() = default;

void StageCasesLive::surpriseSceneEnded(const brain::SurpriseInstance& instance) {
    steps_.endCaseScene(instance);
    auditor_.endPhoneScene(instance);
}

void StageCasesLive::redrawPolice() {
    clearCrews();
    clearCourt();
    timeOuts_.redraw();
}

} // namespace kobble::stage
