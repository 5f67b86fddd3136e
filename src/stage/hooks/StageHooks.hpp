#pragma once

#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/hooks/StageTrouble.hpp"

namespace kobble::stage {

// The one seam where the stage's later features plug into the controller. Every operation does
// nothing until its feature overrides it.
class StageHooks : public StageMotion,
                   public StagePointer,
                   public StageMoments,
                   public StageHeldItems,
                   public StageProjects,
                   public StageExtras,
                   public StageCases,
                   public StageAlertReactions,
                   public StageChases,
                   public ShowEngine,
                   public StageOpps,
                   public StageSurprises,
                   public StageFarewell,
                   public StageTrouble {};

} // namespace kobble::stage
