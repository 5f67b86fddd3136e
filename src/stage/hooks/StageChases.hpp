#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/types/ChaseRun.hpp"
#include "stage/types/HeldKey.hpp"

#include <set>
#include <vector>

namespace kobble::stage {

class PetActor;

// Chases and the laser game. Without them on the stage no chase runs and the laser never starts.
class StageChases {
public:
    virtual ~StageChases() = default;
    // The laser pointer game: a dot under the pointer that `chasers` run after. It ends by itself
    // after `seconds`, and as soon as any of `holding` is let go.
    virtual void startLaser(const std::set<core::Uuid>& /*chasers*/, double /*seconds*/,
                            const std::set<HeldKey>& /*holding*/) {}
    virtual void stopLaser() {}
    virtual void startInstinctChase(PetActor& /*chaser*/, const core::Uuid& /*target*/) {}
    // True when both pets are on the stage and free, and the chase started.
    virtual bool startChase(const core::Uuid& /*chaser*/, const core::Uuid& /*target*/) { return false; }
    // Runs a chase the caller set up; at its end the chaser's `chaseEnd` is cleared and called once
    // with whether the runner was caught. False when it cannot run: `chaseEnd` is then not called.
    virtual bool runChase(PetActor& /*chaser*/, PetActor& /*runner*/, const ChaseRun&) { return false; }
    virtual bool laserRunning() const { return false; }
    virtual bool isLaserChaser(const core::Uuid&) const { return false; }
    virtual void laserTick(core::Date) {}
    // Ends every running chase quietly for a live event, setting pets caught mid-air back down.
    virtual void endChasesForLiveEvent() {}
    // The pet leaves the chase it stalks, runs or follows in, quietly, the other pets of that chase
    // standing where they are: it has somewhere to be (a card to bring).
    virtual void leaveChase(const core::Uuid& /*pet*/) {}
    // A threat rushes at the pet from `fromX`: now and then it climbs or leaps out of reach, or a
    // friend flies it to safety; otherwise it stays where its run took it.
    virtual void escapeFrom(PetActor& /*runner*/, double /*fromX*/) {}
    // The chase of that token while it runs, for the onlookers who join it, block it or calm it.
    virtual ChaseRun* runningChase(const core::Uuid& /*token*/) { return nullptr; }
    // The tokens of the chases running now.
    virtual std::vector<core::Uuid> runningChases() const { return {}; }
    // The chaser of that chase pounces on its runner, which it has run into.
    virtual void pounce(const core::Uuid& /*token*/) {}
};

} // namespace kobble::stage
