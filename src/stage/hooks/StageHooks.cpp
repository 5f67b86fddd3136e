#include "stage/hooks/StageHooks.hpp"

#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageAirport.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageGiggles.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StagePassing.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/hooks/StageTrouble.hpp"

namespace kobble::stage {

namespace {

// The interface's own do-nothing defaults. They keep no state, so every registry shares one.
template <class Hook>
Hook& doNothingHook() {
    static Hook hook;
    return hook;
}

} // namespace

StageHooks::StageHooks() {
    std::apply([](auto*&... slot) { ((slot = &doNothingHook<std::remove_reference_t<decltype(*slot)>>()), ...); },
               none_);
    clear();
}

void StageHooks::clear() { slots_ = none_; }

} // namespace kobble::stage
