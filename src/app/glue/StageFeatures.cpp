#include "app/glue/StageFeatures.hpp"

#include "app/glue/bystanders/Bystanders.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/chases/PetChases.hpp"
#include "app/glue/life/DropIns.hpp"
#include "app/glue/play/StagePlay.hpp"
#include "app/glue/shows/ShowGlue.hpp"
#include "app/glue/visitors/VisitorCards.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "dialogue/DialogueService.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <random>

namespace kobble::app {

namespace {
std::mt19937_64& systemRandom() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

// One of the model's settings, read when the feature asks.
template <class Value>
std::function<Value()> setting(const AppModel& model, Value AppSettings::*field) {
    return [&model, field] { return model.settings().*field; };
}

} // namespace

StageFeatures::StageFeatures(Parts parts)
    : parts_(std::move(parts)),
      opps(parts_.model.doors(), parts_.hooks.opps(), parts_.stage.reports, parts_.play.behaviorRNG(), parts_.cast,
           UniformDraw(),
           std::make_unique<StageOppSurroundings>(parts_.dropIns, parts_.dialogue, parts_.cast, *parts_.model.clock(),
                                                  parts_.roar, parts_.clock)),
      moments(parts_.stage.reports, parts_.hooks.moments(), *parts_.model.clock(),
              {.offerMoments = setting(parts_.model, &AppSettings::offerMoments),
               .mayShowToast = [this] {
                   const AppModel& model = parts_.model;
                   return !model.blocked(model.services().hub->snapshot()) && !parts_.stage.isHidden() &&
                          !studio.studioOn();
               },
               .showMoment = [this](const SavedMoment& kept) {
                   parts_.model.services().windows->open(windows::KeptMoment{kept.moment, kept.reel});
               }}),
      studio(parts_.model.doors(), parts_.hooks.extras(), parts_.stage.reports, *parts_.model.services().shell,
             std::make_unique<StageStudioSurroundings>(parts_.model, parts_.hooks, parts_.chases, parts_.clock)),
      laser(parts_.model.doors(), parts_.hooks.chases(), parts_.stage.reports, *parts_.model.services().shell,
            parts_.cast),
      cases(std::make_shared<CaseDesk>(parts_.model.doors(), parts_.hooks, parts_.stage.reports,
                                       *parts_.model.services().shell)),
      zidaReturn(parts_.stage, *parts_.model.clock(), parts_.glue, *parts_.model.services().shell),
      showNights(parts_.model.doors(),
                 std::make_unique<ModelShowNightSurroundings>(parts_.model, parts_.model.services().helpers,
                                                              parts_.model.services().hub),
                 parts_.cast,
                 core::PCG32::seeded(systemRandom()(), systemRandom()())),
      scores(parts_.model.doors(), parts_.scores, parts_.cast) {
    keep(std::make_unique<Bystanders>(parts_.model.doors(), parts_.stage.reports, parts_.play.behaviorRNG()));
    keep(std::make_unique<ShowGlue>(
        parts_.model.doors(), std::make_unique<StageShowSurroundings>(showNights, parts_.cast, parts_.clock),
        parts_.stage.reports));
    keep(std::make_unique<VisitorCards>(parts_.model.doors(), parts_.cast, parts_.stage.reports,
                                        std::make_unique<ModelVisitorSurroundings>(parts_.model)));
}

bool StageFeatures::stirThingsUp() { return parts_.chases.stirThingsUp(); }

bool StageFeatures::hotkeyPressed(HotkeyAction action) {
    switch (action) {
    case HotkeyAction::studio:
        studio.toggleStudio(std::nullopt);
        return true;
    case HotkeyAction::laser:
        laser.laserHeld(true);
        return true;
    case HotkeyAction::pause:
        zidaReturn.togglePutAway();
        return true;
    case HotkeyAction::hideAWhile:
        zidaReturn.hideAWhile();
        return true;
    default:
        return false;
    }
}

} // namespace kobble::app
