#pragma once

#include "core/PCG32.hpp"
#include "scene/graph/Action.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/motions/ScriptedMotions.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/scenes/TrampolineBanner.hpp"
#include "stage/scenes/matchday/NameStrip.hpp"
#include "stage/types/PartyMoment.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::audio {
enum class SoundEffect;
}
namespace kobble::scene {
class StageScene;
}

namespace kobble::stage {

class PetActor;

// Sports moments acted out by the pets on a floor: a goal re-enacted, a celebration with the
// team's routine, reactions, commentary, a sign with the score, the team's goal board. One scene
// at a time; its steps are scheduled when it starts and fall silent when it ends. The show
// engine's scenes hold the stage's floor too: while one plays, moments wait in the live queue.
// The app reaches it through its hook; the scenes' own parts and other features' scenes through
// the floor (`SceneFloor`) and the set pieces (`SportsSetPieces`).
class SportsStage final : public StageScenes, public SceneFloor, public SportsSetPieces {
public:
    using Colours = TeamColours;
    // The score bug's node in a display's overlay.
    static constexpr std::string_view scoreBugName = "scoreBug";

    // `shows` are the show engine's own answers for its scenes.
    SportsStage(StageParts parts, const StageScenes& shows);
    SportsStage(const SportsStage&) = delete;
    SportsStage& operator=(const SportsStage&) = delete;

    bool sportsSceneRunning() const override;
    bool inSportsCast(const core::Uuid& pet) const override;
    bool sportsScenePrivate() const override;
    void holdSceneSlot(std::shared_ptr<SportsScene> scene) override;
    void releaseSceneSlot(const SportsScene& scene) override;
    bool playSportsMoment(const SportsMoment& moment) override;
    bool startSportsMoment(const SportsMoment& moment) override;
    void endSportsMoment() override;
    std::shared_ptr<scene::Node> cornerFlag(double size, std::string_view colour,
                                            std::string_view colour2) const override;
    bool trampolineBanner(std::string_view text, const std::optional<StagePet>& pet, const DisplayInfo& display,
                          const std::optional<std::string>& accent) override {
        return banner_.play(text, pet, display, accent);
    }
    // Up to four free pets (every pet when none are named) gather on the first one's floor and
    // dance `routine`, or one other than the last; false when nobody is free.
    bool dance(std::optional<DanceRoutine> routine,
               const std::optional<std::vector<core::Uuid>>& pets) override;
    // A club's fans' party of a celebration piece; false when it cannot play now (Reduce Motion, a
    // hidden stage, a surprise or another scene running, nobody free, no floor).
    bool playParty(const PartyMoment& moment) override;

    // The scene on the floor now: a sports moment's or one another feature opened.
    const SportsScene* scene() const { return scene_.get(); }

private:
    // The floor.
    SportsScene* openScene(bool isPrivate) override;
    void later(double seconds, SportsScene& scene, std::function<void(SportsScene&)> action) override;
    void finishSports(SportsScene& scene, double after) override;
    std::vector<PetActor*> eligibleCast() const override;
    std::optional<Surface> sportsStage(const std::vector<PetActor*>& cast) const override;
    void standOn(PetActor& actor, const Surface& surface, double x, bool facingLeft) override;

    // The set pieces.
    PetActor* summonReferee(const Surface& surface, double x, double facing, SportsScene& scene) override;
    void moveReferee(PetActor& referee, double x, std::function<void()> then = {}) override;
    void refereeSign(PetActor& referee, const std::string& caption, const std::string& scoreline,
                     SportsScene& scene) override;
    void refereeScreen(PetActor& referee, SportsScene& scene) override;
    void showNameStrip(const NameStrip& strip, const Surface* over) override;
    void showGoalBoard(const TeamLook& team, const SportsMoment& moment) override;
    void showScoreBug(const scene::ScoreBug& bug) override;
    void showClubGoal(ClubMotif motif, const TeamLook& team, const SportsMoment& moment) override;
    DanceRoutine nextDance() override;
    void performDance(DanceRoutine routine, const std::vector<core::Uuid>& dancers) override;
    std::optional<DanceRoutine> lastDance() const override { return lastDance_; }

    void holdSign(PetActor& actor, const SportsMoment& moment, SportsScene& scene);

    // The plays.
    void dispatch(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                  SportsScene& scene);
    void reenact(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene);
    void refereeScoreboard(const SportsMoment& moment, const std::vector<PetActor*>& cast,
                           const Surface& surface, SportsScene& scene);
    void reenactGoal(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                     SportsScene& scene, bool puck);
    void touchdown(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                   SportsScene& scene);
    void fieldGoal(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                   SportsScene& scene);
    void homeRun(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene);
    void dunk(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
              SportsScene& scene);
    // A goal past a wild visitor keeping goal in the rival kit; the plain re-enactment when no
    // pet of the scoring side is on a shown display.
    bool oppKeeperGoal(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                       SportsScene& scene);

    // The cheering.
    void celebrate(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                   SportsScene& scene);
    void react(const SportsMoment& moment, const std::vector<PetActor*>& cast, SportsScene& scene);
    void commentary(const SportsMoment& moment, const std::vector<PetActor*>& cast, SportsScene& scene);
    struct LineUp {
        PetActor* scorer = nullptr;
        PetActor* rival = nullptr;
        PetActor* referee = nullptr;
    };
    LineUp lineUp(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                  SportsScene& scene, double gap);
    void perform(TeamRoutine routine, PetActor& actor, int index, const Surface& surface,
                 const std::optional<Colours>& colours, SportsScene& scene);
    struct Play {
        LineUp team;
        std::shared_ptr<scene::StageScene> shown;
    };
    Play linedUp(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene, double gap);
    // The common tail of the plays that line up: cheers, the sign, the end.
    void afterPlay(const SportsMoment& moment, const std::vector<PetActor*>& cast, PetActor& scorer,
                   PetActor* referee, double at, SportsScene& scene);

    // The matchday.
    // The caption over the floor for a goal or a card; other kinds show none.
    void nameStrip(const SportsMoment& moment, const Surface& surface);
    // Both sides' fans tease each other, the referee checks the goal and may book the first
    // celebrant; too few of either side or a narrow floor celebrate instead.
    void banter(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                SportsScene& scene);
    // The referee shows a carded pet its card; a sending-off walks the pet off for a while. False
    // without a cast.
    bool booking(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene);
    void finishDance(PetActor& actor, bool said);

    // The fans' party.
    // A named effect over a group in its display's effects layer; fireworks for a name it does
    // not know.
    void partyEffect(std::string_view name, const std::vector<PetActor*>& group, const Colours& colours,
                     const Surface& surface);
    void partyHold(PetActor& actor, const std::shared_ptr<scene::Node>& node, std::string_view prop, SportsScene& scene);
    void partyWear(PetActor& actor, std::string_view name, const Colours& colours, double size, SportsScene& scene);
    // The fans (leader first) dance the piece's formation between `left` and `right` until `until`.
    void partyFormation(const content::PartyPiece& piece, const std::vector<PetActor*>& members, const Surface& floor,
                        double left, double right, double beat, double until, SportsScene& scene);
    scene::Action partyGroove(PetActor& actor, std::string_view move, double beat) const;
    static void resetGroove(PetActor& actor);
    void partyFinale(std::string_view name, const std::vector<PetActor*>& fans, const Colours& colours,
                     const Surface& surface);

    void takeOver(PetActor& actor, SportsScene& scene);
    void confetti(const PetActor& actor, QPointF stagePoint, double width);
    void sound(audio::SoundEffect effect);
    void speak(const core::Uuid& pet, const std::string& key);
    // The actor of a pet still on the stage, looked up when a step runs.
    PetActor* still(const core::Uuid& pet) const;
    double size() const;
    void endNow(SportsScene& scene);

    StageParts parts_;
    const StageScenes& shows_;
    core::PCG32 confetti_;
    std::shared_ptr<SportsScene> scene_;
    // A scene another feature plays in the slot: that feature ends it, not this stage.
    std::shared_ptr<SportsScene> held_;
    TrampolineBanner banner_;
    ScriptedMotions motions_;
    std::optional<DanceRoutine> lastDance_;
    // Delayed steps off a scene's timeline (dances, a sent-off pet's dust).
    Later later_{parts_.later()};
};

} // namespace kobble::stage
