#pragma once

#include "audio/names/SoundEffect.hpp"
#include "content/text/TextValues.hpp"
#include "core/PCG32.hpp"
#include "scene/graph/Node.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/shows/ShowRun.hpp"
#include "stage/shows/ShowTimeline.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::stage {

class PetActor;
class ShowProps;
class StageClock;
class StageController;
class StageHooks;

// The run a director plays: its clock, which runs nothing once the run has ended, and its end,
// finished or stopped.
class ShowHost : public ShowClock {
public:
    virtual void end(bool finished) = 0;
};

// Lays out one show's whole timeline when it starts, in the staging every piece is written in:
// beats, pets coming on and walking, cheers, lines, the panel and the crowning. It plays what the
// plan decided; its own generator, seeded from the plan, only picks among interchangeable lines.
// Places on the strip are fractions: 0 its left end, 1 its right end.
class ShowDirector {
public:
    // A pick in the panel: the picked option's id.
    using Pick = std::function<void(const std::string& id)>;

    ShowDirector(StageController& stage, StageHooks& hooks, StageClock& clock, const ShowProps& props, ShowRun& run,
                 ShowHost& host);

    ShowTimeline& timeline() { return timeline_; }
    // What a piece reads: the plan and its place, the stage it plays on, the show's own draws.
    const ShowRun& run() const { return run_; }
    // What the piece settles as it plays: winners, the viewer's answers.
    ShowRun& run() { return run_; }
    StageController& stage() { return stage_; }
    StageClock& clock() { return clock_; }
    core::PCG32& random() { return rng_; }
    // Draws that need not follow the plan: they never shift the show's own sequence.
    core::PCG32& drift() { return drift_; }
    const ShowProps& props() const { return props_; }
    // The show's size unit: the pets' size in points.
    double size() const { return size_; }
    // Expires with the director: a panel's pick handler, which the panel may keep longer, holds it.
    Later::Alive lifetime() const { return later_.alive(); }

    // The frame of a show: the opening as the first beat, the piece, the curtain call.
    void layOut();

    // Only pets on the stage and not hidden are ever answered.
    PetActor* actor(const std::optional<core::Uuid>& pet) const;
    std::vector<PetActor*> everyone() const;
    std::vector<PetActor*> audience() const;
    std::vector<PetActor*> contestants() const;
    // The plan's teams, team by team; a team with nobody on stage stays, empty, so each keeps
    // its place in the plan.
    std::vector<std::vector<PetActor*>> teams() const;
    PetActor* role(std::string_view name) const;
    // The line of the show's list `key` the plan picked at `index`, else one the show's generator
    // draws; none for an empty list.
    std::optional<std::string> picked(std::string_view key, int index);
    // The display-local point of strip fraction `x`, `up` pet heights above the floor.
    QPointF point(double x, double up) const;
    double stageX(double fraction) const { return run_.left + (run_.right - run_.left) * fraction; }
    std::optional<double> fraction(const PetActor& actor) const;

    void enter(PetActor* actor, double x, double facing);
    // Show seconds the walk takes, at `speed` pet lengths a second and at least 0.3; with a time
    // limit at 1.2 pet lengths a second, never longer than the limit.
    double walk(PetActor* actor, double x, double speed, std::optional<double> within = std::nullopt);
    // A beat of `seconds` + 0.3 walking the pet to `x` within `seconds`, then `then`.
    void walkBeat(std::optional<core::Uuid> pet, double x, double seconds, std::function<void()> then = {});
    void walkBeat(const PetActor* actor, double x, double seconds, std::function<void()> then = {});
    void hop(PetActor* actor, int times, double height);
    void lean(PetActor* actor, bool forward);
    void wiggle(PetActor* actor, int times, double angle);
    void spin(PetActor* actor);
    void gasp(const std::vector<PetActor*>& actors);
    void cheer(const std::vector<PetActor*>& actors, bool sound);

    void say(PetActor* actor, const std::string& text);
    // A line of the show's list `key`; the draw is made whoever is on stage, so the show's
    // generator runs the same way.
    void sayAny(PetActor* actor, std::string_view key, const content::TextValues& params = {});
    void scoreboard(const std::vector<std::pair<core::Uuid, int>>& scores);

    // Where a prop goes: among the pets, or over them with the effects.
    enum class Layer { pets, effects };
    // Puts a prop of the show at a display-local point, fading it in when new; the end of the
    // show takes it away. Nothing when the show's display has no scene.
    void place(const std::shared_ptr<scene::Node>& prop, QPointF at, double z, Layer layer = Layer::pets);
    // The pet holds the prop over its head or in front of it, `up` pet heights up.
    void hold(PetActor* actor, const std::shared_ptr<scene::Node>& prop, double up, bool overHead);
    // Fades the prop out `after` show seconds from now and takes it off the stage.
    void remove(const std::shared_ptr<scene::Node>& prop, double after = 0);
    void sparkle(double x, double up);
    void hearts(PetActor* actor);
    void notes(double x, double up, int count, std::string_view colour);
    // A word popping up over strip fraction `x`, `up` pet heights high, as the pets' effects show them.
    void label(std::string text, double x, double up, std::string_view colour);
    void sound(audio::SoundEffect effect);
    // The panel's words; with options and `onPick` the viewer may pick one, which the panel
    // marks and `onPick` hears.
    void panel(std::optional<std::string> caption, std::optional<std::string> body,
               std::vector<scene::ShowPanelOption> options = {},
               Pick onPick = {});
    // Crowns at the cursor while laying out; at once inside a running action.
    void crown(std::vector<core::Uuid> winners, std::optional<std::string> caption = std::nullopt);
    std::string names(const std::vector<core::Uuid>& pets) const;

    void openCurtains();
    // A beat of a host's piece: the host comes on at `x`, the panel shows the show's intro and the
    // host greets.
    void welcome(PetActor* host, double x);
    void seatAudience();
    // A piece nobody stages plays nothing for a second.
    void playPiece();
    void curtainCall();
    // Outtakes of the cast after a story piece: takes that go wrong, then a wrap.
    void bloopers();

private:
    void bow(PetActor& actor);
    void blooper(int take, core::Uuid a, std::optional<core::Uuid> b);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    const ShowProps& props_;
    ShowRun& run_;
    ShowHost& host_;
    ShowTimeline timeline_;
    double size_;
    core::PCG32 rng_;
    core::PCG32 drift_;
    Later later_{clock_};
};

} // namespace kobble::stage
