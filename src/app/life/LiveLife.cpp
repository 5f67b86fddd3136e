/*
 * Builds the parts of the household life and drives them from one tick. The guard, surroundings,
 * draw and content are set up before the parts that borrow them, and breathing before the comfort
 * pet that uses it, so the members' declaration order matters. Stage reports come in through the
 * hearings kept here.
 */
#include "app/life/LiveLife.hpp"

#include "app/life/ComfortCards.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

LiveLife::LiveLife(const Doors& doors, std::unique_ptr<LifeSurroundings> surroundings,
                   std::shared_ptr<const content::ContentBundle> content, stage::StageReports& reports, std::optional<UniformDraw> draw)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), stage_(doors.stage), around_(std::move(surroundings)),
      draw_(UniformDraw::givenOr(std::move(draw), doors.draws)), content_(std::move(content)),
      breathing_(doors, guard_), comfort_(doors, *around_, content_, breathing_, draw_, guard_),
      errands_(doors, *around_, draw_, guard_), desk_(doors, *around_, draw_, guard_),
      wardrobe_(doors, *around_, draw_, guard_), farewells_(doors, *around_, draw_, guard_) {
    // Both the helper and the key's prefix must match, so other cards that close leave the
    // breathing alone.
    hearings_.push_back(reports.on<stage::report::CardClosed>([this](const stage::report::CardClosed& closed) {
        // Dismissed, expired or replaced: the run it guided is over.
        if (closed.alert.helper == comfortHelper && closed.alert.dedupeKey.starts_with(breatheCardPrefix))
            breathing_.finish(false);
    }));
    hearings_.push_back(reports.on<stage::report::FarewellEnded>(
        [this](const stage::report::FarewellEnded& ended) { farewells_.ended(ended.result); }));
}

void LiveLife::secondTick(int tick, const signals::SignalSnapshot& snapshot) {
    farewells_.retry();
    farewells_.announcePostcardIfDue();
    comfort_.tick(snapshot);
    // Tick 5 steps the errands and the desk; tick 60 passes both tests and steps the wardrobe
    // after them.
    if (tick % errandEvery == 0) {
        errands_.tick(clock_.now());
        desk_.tick(snapshot);
    }
    if (tick % minuteTicks == 0) {
        wardrobe_.tick();
        wardrobe_.occasionTick();
    }
}

} // namespace kobble::app
