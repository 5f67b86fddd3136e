/*
 * Builds the stage's features out of one Parts bundle and passes hot keys and a call to stir
 * things up on to them. The constructor makes the named features first, all from parts_, then
 * hands the unnamed ones to keep, which owns them and installs those that fill a stage hook. What
 * Parts refers to must outlive this struct.
 */
#include "app/glue/StageFeatures.hpp"

#include "app/glue/bystanders/Bystanders.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/chases/PetChases.hpp"
#include "app/glue/play/StagePlay.hpp"
#include "app/glue/shows/ShowGlue.hpp"
#include "app/glue/visitors/VisitorCards.hpp"
#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageSurprises.hpp"

namespace kobble::app {

// Members are made in the order the header declares them, so parts_ is ready before the first
// feature reads it; moving it below them would break that. The show nights get a generator of
// their own, seeded with two draws that advance the app's shared one.
StageFeatures::StageFeatures(Parts parts)
    : parts_(std::move(parts)),
      opps(parts_.model.doors(), parts_.hooks.opps(), parts_.stage.reports, parts_.play.behaviorRNG(), parts_.cast,
           UniformDraw(parts_.model.doors().draws), parts_.around),
      moments(parts_.model.doors(), parts_.stage.reports, parts_.hooks.moments(), parts_.around),
      studio(parts_.model.doors(), parts_.hooks.extras(), parts_.stage.reports, *parts_.model.services().shell,
             parts_.around),
      laser(parts_.model.doors(), parts_.hooks.chases(), parts_.stage.reports, *parts_.model.services().shell,
            parts_.cast),
      cases(std::make_shared<CaseDesk>(parts_.model.doors(), parts_.hooks, parts_.stage.reports,
                                       *parts_.model.services().shell)),
      zidaReturn(parts_.stage, *parts_.model.clock(), parts_.glue, *parts_.model.services().shell),
      showNights(parts_.model.doors(), parts_.model.services().helpers, parts_.cast,
                 core::PCG32::seeded(parts_.model.doors().draws.next(), parts_.model.doors().draws.next())),
      scores(parts_.model.doors(), parts_.scores, parts_.cast) {
    // The references keep returns are not needed here: kept_ owns these features, and since it is
    // declared last, they are destroyed while the named features and parts_ still live.
    keep(std::make_unique<Bystanders>(parts_.model.doors(), parts_.stage.reports, parts_.play.behaviorRNG()));
    keep(std::make_unique<ShowGlue>(parts_.model.doors(), parts_.around, parts_.stage.reports));
    keep(std::make_unique<VisitorCards>(parts_.model.doors(), parts_.cast, parts_.stage.reports,
                                        parts_.model.services().friends));
}

bool StageFeatures::stirThingsUp() { return parts_.chases.stirThingsUp(); }

// True means the key belongs to the stage, whatever the feature then made of it.
bool StageFeatures::hotkeyPressed(HotkeyAction action) {
    switch (action) {
    case HotkeyAction::studio:
        studio.toggleStudio(std::nullopt);
        return true;
    case HotkeyAction::laser:
        // This only turns the laser on; the key's release has to reach laserReleased, or it stays
        // held.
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
