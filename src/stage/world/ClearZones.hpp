#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/world/ClearZone.hpp"

#include <QPointF>
#include <QRectF>
#include <optional>
#include <set>
#include <vector>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageWorld;
struct Surface;

// The stretches of the stage scenes keep clear for their casts: while a zone lasts the other pets
// keep out of it, and those standing in it when it is claimed move aside. A cast has one zone at a
// time; one that is over goes at the next claim or release. Main thread only.
class ClearZones {
public:
    ClearZones(StageController& stage, StageClock& clock, StageWorld& world);
    ClearZones(const ClearZones&) = delete;
    ClearZones& operator=(const ClearZones&) = delete;

    // From `stageFrom` to `to` at height `y`, `padding` pet sizes wider each side.
    void keepClear(double stageFrom, double to, double y, DisplayID display, std::set<core::Uuid> cast,
                   core::Date until, double padding);
    // Round the pets of `around`, its cast.
    void keepClear(const std::vector<PetActor*>& around, core::Date until, double padding);
    // Drops the zone of `cast`, and every zone that is over.
    void releaseZone(const std::set<core::Uuid>& cast);
    // The zone `pet` is to keep out of at `at`, if any.
    std::optional<QRectF> clearZone(QPointF at, DisplayID display, const core::Uuid& pet) const;
    // `x` on `surface`, or else the nearer spot just beside the zone it lies in that is still on it.
    double outsideZones(double x, const Surface& surface, const core::Uuid& pet) const;
    // A settled pet walks out of `area`: to a free spot on its surface, else wherever it would wander.
    void moveAside(PetActor& actor, QRectF area);
    // How many pets stand still in a zone that is not theirs.
    int debugBystandersInScenes() const;
    const std::vector<ClearZone>& clearZones() const { return zones_; }

private:
    // Replaces the zone of the same cast and moves bystanders out.
    void claim(ClearZone zone);

    StageController& stage_;
    StageClock& clock_;
    StageWorld& world_;
    std::vector<ClearZone> zones_;
};

} // namespace kobble::stage
