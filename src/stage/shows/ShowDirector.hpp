#pragma once

#include "content/text/TextValues.hpp"
#include "core/PCG32.hpp"
#include "stage/shows/ShowRun.hpp"
#include "stage/shows/ShowTimeline.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

class PetActor;
class StageBubbles;
class StageClock;
class StageController;

// Lays out one show's whole timeline when it starts, in the staging every piece is written in:
// beats, pets coming on and walking, cheers, lines, the panel and the crowning. It plays what the
// plan decided; its own generator, seeded from the plan, only picks among interchangeable lines.
// Places on the strip are fractions: 0 its left end, 1 its right end.
class ShowDirector {
public:
    // Runs the action that many real seconds from now, unless the run has ended by then.
    using Schedule = ShowTimeline::Schedule;
    // Ends the run, finished or stopped.
    using End = std::function<void(bool finished)>;

    // A pick in the panel: the picked option's id.
    using Pick = std::function<void(const std::string& id)>;

    ShowDirector(StageController& stage, StageClock& clock, StageBubbles& bubbles, ShowRun& run, Schedule schedule,
                 End end);

    ShowTimeline& timeline() { return timeline_; }
    // What a piece reads: the plan and its place, the stage it plays on, the show's own draws.
    const ShowRun& run() const { return run_; }
    // What a piece settles: the user's answers, its props.
    ShowRun& run() { return run_; }
    StageController& stage() { return stage_; }
    StageClock& clock() { return clock_; }
    core::PCG32& random() { return rng_; }
    // Points of one pet length: props and heights are measured in it.
    double size() const { return size_; }
    // Expires with the director: a panel's pick handler, which the panel may keep longer, holds it.
    std::weak_ptr<int> lifetime() const { return alive_; }

    // The frame of a show: the opening as the first beat, the piece, the curtain call.
    void layOut();

    // Only pets on the stage and not hidden are ever answered.
    PetActor* actor(const std::optional<core::Uuid>& pet) const;
    std::vector<PetActor*> everyone() const;
    std::vector<PetActor*> audience() const;
    // The display-local point of strip fraction `x`, `up` pet heights above the floor.
    QPointF point(double x, double up) const;
    double stageX(double fraction) const { return run_.left + (run_.right - run_.left) * fraction; }
    std::optional<double> fraction(const PetActor& actor) const;

    void enter(PetActor* actor, double x, double facing);
    // Show seconds the walk takes, at `speed` pet lengths a second and at least 0.3.
    double walk(PetActor* actor, double x, double speed);
    void hop(PetActor* actor, int times, double height);
    void cheer(const std::vector<PetActor*>& actors, bool sound);
    void panel(std::optional<std::string> caption, std::optional<std::string> body,
               std::vector<scene::ShowPanelOption> options = {}, Pick onPick = {});
    // A line in a bubble over the actor, for as long as it takes to read.
    void say(PetActor* actor, const std::string& text);
    // One line drawn from the show's list under `key`, filled in the pets' language; the draw is
    // made even when the actor is away, so the lines after it stay the same.
    void sayAny(PetActor* actor, std::string_view key, const content::TextValues& values = {});
    void sound(audio::SoundEffect effect);
    // Crowns at the cursor while laying out; at once inside a running action.
    void crown(std::vector<core::Uuid> winners, std::optional<std::string> caption = std::nullopt);
    std::string names(const std::vector<core::Uuid>& pets) const;

    void openCurtains();
    void seatAudience();
    void playPiece();
    void curtainCall();

private:
    void bow(PetActor& actor);

    StageController& stage_;
    StageClock& clock_;
    StageBubbles& bubbles_;
    ShowRun& run_;
    ShowTimeline timeline_;
    End end_;
    double size_;
    core::PCG32 rng_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace kobble::stage
