/*
 * Joins six helper parts behind the single StageExtras interface, so that callers need not know
 * which part does the work. The inline overrides keep no state and add no checks: they hand their
 * arguments to a part and return its answer, so rules about hidden stages or missing runs belong
 * in the parts. Edge and landing play belongs to Tumbles, filming to StudioMode. The parts are
 * held by value and live exactly as long as this object.
 */
#pragma once

#include "stage/extras/SimmerSteering.hpp"
#include "stage/extras/Tumbles.hpp"
#include "stage/extras/studio/StudioMode.hpp"
#include "stage/extras/vehicles/Riding.hpp"
#include "stage/extras/visitors/VisitorHover.hpp"
#include "stage/extras/visitors/VisitorMarks.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/world/StageParts.hpp"

namespace kobble::stage {

class OverlayViews;
class StageBelongings;

// The stage's small mechanisms around the pets, each kept by a part of its own. Main thread only.
class StageExtrasLive final : public StageExtras {
public:
    // `belongings`: the pets' things, whose parked vehicles the pets ride; `views`: the overlay's.
    StageExtrasLive(const StageParts& parts, StageBelongings& belongings, OverlayViews& views);
    ~StageExtrasLive() override;
    // Not copyable: StudioMode forbids copying too, because its timers capture `this` and would go
    // on pointing at the first object.
    StageExtrasLive(const StageExtrasLive&) = delete;
    StageExtrasLive& operator=(const StageExtrasLive&) = delete;

    bool startTeeter(PetActor& actor, double outward) override;
    void stepTeeter(PetActor& actor, const mode::Teetering& teeter, core::Date now) override;
    void letGoOfEdge(PetActor& actor, double outward) override;
    void rescue(PetActor& actor) override;
    bool landed(PetActor& actor, const Surface& surface, double impact, double rawX, core::Date now) override;

    void startStudio(scene::Backdrop backdrop, const std::string& hint, bool countdown,
                     std::function<void()> then) override;
    bool studioRunning() const override { return studio_.running(); }
    // Empty while no studio run is on, as is studioUntil, so callers can test the answer itself
    // instead of asking studioRunning first.
    std::optional<scene::Backdrop> studioBackdrop() const override { return studio_.backdrop(); }
    std::optional<core::Date> studioUntil() const override { return studio_.until(); }
    void layoutStudio() override { studio_.layout(); }
    void endStudio() override { studio_.end(); }
    void showStudioHint() override { studio_.showHint(); }

    std::optional<double> calmSpeed(const PetActor& actor) const override { return simmer_.calmSpeed(actor); }
    std::vector<PetActor*> rivals(const PetActor& actor) const override { return simmer_.rivals(actor); }
    bool keepsAway(const PetActor& a, const PetActor& from, core::Date at) const override {
        return SimmerSteering::keepsAway(a, from, at);
    }
    bool retreatIfCrowded(PetActor& actor) override { return simmer_.retreatIfCrowded(actor); }
    void sulk(PetActor& actor, PetActor* awayFrom) override { simmer_.sulk(actor, awayFrom); }
    bool drive(PetActor& actor, const DriveRun& run) override { return riding_.drive(actor, run); }

    void updateVisitorHover(QPointF pointer, core::Date now) override { hover_.update(pointer, now); }
    void removeVisitorHover() override { hover_.remove(); }
    std::optional<core::Uuid> visitorHoverPet() const override { return hover_.pet(); }
    const OverlayItem* visitorHoverItem() const override { return hover_.item(); }
    void syncVisitorMarks() override { marks_.sync(); }
    void tickVisitorMarks(core::Date now) override { marks_.tick(now); }
    void waveGoodbye(const core::Uuid& pet) override { marks_.waveGoodbye(pet); }

    // Handed out const, so runs start and end through the overrides above and callers can only
    // look.
    const StudioMode& studio() const { return studio_; }
    // Mutable, because the debug verbs start a teeter on it directly.
    Tumbles& tumbles() { return tumbles_; }

private:
    Tumbles tumbles_;
    SimmerSteering simmer_;
    StudioMode studio_;
    VisitorHover hover_;
    VisitorMarks marks_;
    Riding riding_;
};

} // namespace kobble::stage
