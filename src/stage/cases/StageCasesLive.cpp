#include "stage/cases/StageCasesLive.hpp"

namespace kobble::stage {

StageCasesLive::StageCasesLive(Parts parts)
    : parts_(std::move(parts)), timeOuts_(parts_.stage),
      phones_(parts_.stage.controller, parts_.stage.hooks, parts_.stage.clock),
      steps_(parts_.stage.controller, parts_.stage.hooks, parts_.stage.clock, parts_.surprises),
      auditor_(parts_.stage, parts_.surprises, phones_), crews_(parts_.stage, parts_.surprises),
      court_(parts_.stage, parts_.surprises) {}

StageCasesLive::~StageCasesLive() = default;

void StageCasesLive::setCaseCatalog(std::shared_ptr<const content::CaseCatalog> catalog) {
    if (!catalog) return;
    timeOuts_.setLooks(*catalog);
    crews_.setCatalog(catalog->police);
    court_.setBench(catalog->props.bench);
}

void StageCasesLive::surpriseSceneEnded(const brain::SurpriseInstance& instance) {
    steps_.endCaseScene(instance);
    auditor_.endPhoneScene(instance);
    // The court closes and the crew drives off with the surprise they came for.
    if (court_.scene() && court_.scene()->surprise == instance.id) court_.clearCourt();
    if (crews_.scene() && crews_.scene()->surprise == instance.id) crews_.crewLeaves();
}

void StageCasesLive::redrawPolice() {
    clearCrews();
    clearCourt();
    timeOuts_.redraw();
}

} // namespace kobble::stage
