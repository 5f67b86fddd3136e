#pragma once

#include "content/text/TextValues.hpp"
#include "core/PCG32.hpp"
#include "stage/shows/ShowRun.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/ShowTimeline.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::render {
class Theme;
}

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;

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

    ShowDirector(StageController& stage, StageHooks& hooks, StageClock& clock, const render::Theme& theme, ShowRun& run,
                 Schedule schedule, End end);

    ShowTimeline& timeline() { return timeline_; }
    // What a piece reads: the plan and its place, the stage it plays on, the show's own draws.
    const ShowRun& run() const { return run_; }
    StageController& stage() { return stage_; }
    StageClock& clock() { return clock_; }
    core::PCG32& random() { return rng_; }
    // The pet size in points: every length of a show is a multiple of it.
    double size() const { return size_; }
    const ShowProps& props() const { return props_; }

    // The frame of a show: the opening as the first beat, the piece, the curtain call.
    void layOut();

    // Only pets on the stage and not hidden are ever answered.
    PetActor* actor(const std::optional<core::Uuid>& pet) const;
    std::vector<PetActor*> everyone() const;
    std::vector<PetActor*> audience() const;
    std::vector<PetActor*> contestants() const;
    // The pet the plan gave the role, when it is on the stage.
    PetActor* role(std::string_view key) const;
    // The display-local point of strip fraction `x`, `up` pet heights above the floor.
    QPointF point(double x, double up) const;
    double stageX(double fraction) const { return run_.left + (run_.right - run_.left) * fraction; }
    std::optional<double> fraction(const PetActor& actor) const;

    void enter(PetActor* actor, double x, double facing);
    // Show seconds the walk takes, at `speed` pet lengths a second and at least 0.3.
    double walk(PetActor* actor, double x, double speed);
    void hop(PetActor* actor, int times, double height);
    // Tips towards the side it faces for a moment, forward or back.
    void lean(PetActor* actor, bool forward);
    void wiggle(PetActor* actor, int times, double angle);
    void gasp(const std::vector<PetActor*>& actors);
    void cheer(const std::vector<PetActor*>& actors, bool sound);
    void panel(std::optional<std::string> caption, std::optional<std::string> body);
    // Crowns at the cursor while laying out; at once inside a running action.
    void crown(std::vector<core::Uuid> winners, std::optional<std::string> caption = std::nullopt);
    std::string names(const std::vector<core::Uuid>& pets) const;
    // Who the piece names the show's winners, reported when it ends, without a crowning.
    void setWinners(std::vector<core::Uuid> winners) { run_.winners = std::move(winners); }

    // A line in the pet's bubble, long enough to read at the show's speed.
    void say(PetActor* actor, const std::optional<std::string>& text);
    // One of the show's lines under the key, drawn from the show's stream, in the pets' language.
    void sayAny(PetActor* actor, std::string_view key, const content::TextValues& values = {});
    // The line of the show's list under the key that the plan's pick at `index` names, else a
    // drawn one; none for an empty list.
    std::optional<std::string> picked(std::string_view key, std::size_t index);
    void sound(audio::SoundEffect effect);
    // The panel's score rows in this order, the highest score above 0 marked as leading.
    void scoreboard(const std::vector<std::pair<core::Uuid, int>>& scores);

    // Puts a prop on the show's display among the pets (or in the effects above them), fading in
    // the first time; the show takes it away when it ends. A prop already up is only moved.
    void place(const std::shared_ptr<scene::Node>& prop, QPointF at, double z, bool effects = false);
    void remove(const std::shared_ptr<scene::Node>& prop);
    // The prop in the pet's paws (over its head as "heldProp", replacing the one held there), popping in.
    std::shared_ptr<scene::Node> hold(PetActor* actor, std::shared_ptr<scene::Node> prop, double up, bool overHead);
    void sparkle(double x, double up);
    void hearts(PetActor* actor);
    // `count` notes rising from the point, one after another; none under reduced motion.
    void notes(double x, double up, int count, std::string_view colour);

    void openCurtains();
    void seatAudience();
    void playPiece();
    void curtainCall();

private:
    void bow(PetActor& actor);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    ShowRun& run_;
    ShowTimeline timeline_;
    End end_;
    double size_;
    ShowProps props_;
    core::PCG32 rng_;
};

} // namespace kobble::stage
