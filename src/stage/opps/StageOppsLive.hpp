#pragma once

#include "stage/hooks/StageOpps.hpp"
#include "stage/opps/OppRun.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/StageScare.hpp"

#include <QPointF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;

// Wild visitors on a running stage: one animal at a time walks in with a gait of its own, plays
// its trick on a pet (a stolen snack, a push off a window top, a chase, a taken spot, a trail of
// paw prints, or a pet's costume), lingers and leaves, or flees when the user shoos or sprays it
// or calls everyone over. Its end is reported once, as `report::OppEnded`. A visit with the brain's
// scare plan plays its scare (`StageScare`). Main thread only.
class StageOppsLive final : public StageOpps, private OppExits {
public:
    static constexpr int arrivalPriority = 90;

    // `views` draw the visitors' bubbles.
    StageOppsLive(StageParts parts, OverlayViews& views);
    ~StageOppsLive() override;
    StageOppsLive(const StageOppsLive&) = delete;
    StageOppsLive& operator=(const StageOppsLive&) = delete;

    bool oppArrives(const OppPlan& plan) override;
    std::optional<content::OppKind> oppOnScreen() const override;
    void respondToOpp(OppResponse response) override;
    void endVisit() override;
    std::optional<OppHit> oppUnder(QPointF point) const override;
    std::vector<QRectF> oppFrames(DisplayID display) const override;
    void shooOpp() override { respondToOpp(OppResponse::shoo); }
    bool showOppMenu(DisplayID display) override;
    bool oppRunning() const override { return visitors_.run.has_value() || visitors_.scare != nullptr; }
    void runOpp(core::Date now) override;

    void finishOpp(std::string outcome) override;
    const std::optional<OppRun>& run() const { return visitors_.run; }
    // "lion snack approaching": kind, trick and phase; none without a visit.
    std::optional<std::string> debugOpp() const;
    const std::shared_ptr<OppScare>& scare() const { return visitors_.scare; }
    const std::vector<OppRun>& followers() const { return visitors_.followers; }

private:
    // The frame.
    void runVisit(core::Date now);
    void walkDisguised(OppRun& run, core::Date now, double dt);
    void checkArrival(OppRun& run, core::Date now);
    void arrived(OppRun& run, core::Date now);
    void leaveOpp(OppRun& run, const std::optional<std::string>& line, bool fast,
                  std::optional<double> exit) override;
    void followTarget(OppRun& run);

    // The tricks and the pets' reactions.
    void actOpp(OppRun& run, core::Date now);
    void actSnack(OppRun& run, double t, PetActor* target);
    void actLedge(OppRun& run, double t, PetActor* target, core::Date now);
    void actChase(OppRun& run, double t, PetActor* target);
    void actSpot(OppRun& run, double t, PetActor* target, core::Date now);
    void reactToOpp(OppRun& run, core::Date now);
    void giveSnack(PetActor& pet, OppRun& run);
    void grabSnack(OppRun& run);
    void flee(OppRun& run, const std::optional<std::string>& line);
    void getaway(OppRun& run, PetActor& target);

    // The user's answers.
    void callEveryone(OppRun& run, core::Date now);
    void fleeLater(double seconds);

    // The imposter.
    void actImposter(OppRun& run, double t, PetActor* target, core::Date now);
    void revealImposter(OppRun& run, bool unmasked);
    void panicAtImposter(OppRun& run, core::Date now);

    // Pets.
    PetActor* target(const OppRun& run) const;
    // On the visitor's display, shown, free of held items, stations and an apart simmer.
    bool takesPart(const PetActor& pet, const OppRun& run, core::Date now) const;
    bool onItsFloor(const PetActor& pet, const DisplayInfo& display) const;
    void turnToward(PetActor& pet, double x);
    void runStart(PetActor& pet, core::Date now);

    // Where a visitor takes clicks, in stage points: none while it fades or is off every display.
    std::optional<QRectF> clickFrame(const OppRun& run) const;
    double size() const;
    core::Date now() const;

    StageParts parts_;
    OppVisitors visitors_;
    OppStaging staging_;
    StageScare stageScare_;
};

} // namespace kobble::stage
