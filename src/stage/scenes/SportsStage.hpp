#pragma once

#include "core/PCG32.hpp"
#include "scene/graph/Action.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/motions/ScriptedMotions.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/scenes/TeamRoutines.hpp"
#include "stage/scenes/TrampolineBanner.hpp"
#include "stage/scenes/matchday/Bookings.hpp"
#include "stage/scenes/matchday/DanceFloor.hpp"
#include "stage/scenes/matchday/FansParty.hpp"
#include "stage/scenes/matchday/KeeperGoal.hpp"
#include "stage/scenes/matchday/MatchBoards.hpp"
#include "stage/scenes/matchday/MatchReferee.hpp"
#include "stage/scenes/matchday/NameStrip.hpp"
#include "stage/types/PartyMoment.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// the floor (`SceneFloor`) and the set pieces (`SportsSetPieces`). The stage holds the scene slot
// and the plays; the boards, the referee, the dances, the team routines, the bookings, the
// keeper's goal and the fans' party are parts of their own.
class SportsStage final : public StageScenes, public SceneFloor, public SportsSetPieces {
public:
    using Colours = TeamColours;
    // The score bug's node in a display's overlay.
    static constexpr std::string_view scoreBugName = MatchBoards::scoreBugName;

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
                                            std::string_view colour2) const override {
        return TeamRoutines::cornerFlag(size, colour, colour2);
    }
    bool trampolineBanner(std::string_view text, const std::optional<StagePet>& pet, const DisplayInfo& display,
                          const std::optional<std::string>& accent) override {
        return banner_.play(text, pet, display, accent);
    }
    // Up to four free pets (every pet when none are named) gather on the first one's floor and
    // dance `routine`, or one other than the last; false when nobody is free.
    bool dance(std::optional<DanceRoutine> routine,
               const std::optional<std::vector<core::Uuid>>& pets) override {
        return dances_.dance(routine, pets);
    }
    // A club's fans' party of a celebration piece; false when it cannot play now (Reduce Motion, a
    // hidden stage, a surprise or another scene running, nobody free, no floor).
    bool playParty(const PartyMoment& moment) override { return party_.playParty(moment); }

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
    PetActor* still(const core::Uuid& pet) const override;
    std::weak_ptr<SportsScene> live(SportsScene& scene) const override;

    // The set pieces.
    PetActor* summonReferee(const Surface& surface, double x, double facing, SportsScene& scene) override {
        return referee_.summonReferee(surface, x, facing, scene);
    }
    void moveReferee(PetActor& referee, double x, std::function<void()> then = {}) override {
        referee_.moveReferee(referee, x, std::move(then));
    }
    void refereeSign(PetActor& referee, const std::string& caption, const std::string& scoreline,
                     SportsScene& scene) override {
        referee_.refereeSign(referee, caption, scoreline, scene);
    }
    void refereeScreen(PetActor& referee, SportsScene& scene) override {
        referee_.refereeScreen(referee, scene);
    }
    void holdSign(PetActor& actor, const SportsMoment& moment, SportsScene& scene) override;
    void showNameStrip(const NameStrip& strip, const Surface* over) override {
        boards_.showNameStrip(strip, over);
    }
    void showGoalBoard(const TeamLook& team, const SportsMoment& moment) override {
        boards_.showGoalBoard(team, moment);
    }
    void showScoreBug(const scene::ScoreBug& bug) override { boards_.showScoreBug(bug); }
    void showClubGoal(ClubMotif motif, const TeamLook& team, const SportsMoment& moment) override {
        boards_.showClubGoal(motif, team, moment);
    }
    DanceRoutine nextDance() override { return dances_.nextDance(); }
    void performDance(DanceRoutine routine, const std::vector<core::Uuid>& dancers) override {
        dances_.performDance(routine, dancers);
    }
    std::optional<DanceRoutine> lastDance() const override { return dances_.lastDance(); }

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
    struct Play {
        LineUp team;
        std::shared_ptr<scene::StageScene> shown;
    };
    Play linedUp(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene, double gap);
    // The common tail of the plays that line up: cheers, the sign, the end.
    void afterPlay(const SportsMoment& moment, const std::vector<PetActor*>& cast, PetActor& scorer,
                   PetActor* referee, double at, SportsScene& scene);

    // Both sides' fans tease each other, the referee checks the goal and may book the first
    // celebrant; too few of either side or a narrow floor celebrate instead.
    void banter(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                SportsScene& scene);

    void takeOver(PetActor& actor, SportsScene& scene);
    void confetti(const PetActor& actor, QPointF stagePoint, double width);
    void endNow(SportsScene& scene);

    StageParts parts_;
    const StageScenes& shows_;
    core::PCG32 confetti_;
    std::shared_ptr<SportsScene> scene_;
    // A scene another feature plays in the slot: that feature ends it, not this stage.
    std::shared_ptr<SportsScene> held_;
    TrampolineBanner banner_;
    ScriptedMotions motions_;
    MatchBoards boards_{parts_};
    MatchReferee referee_{parts_, *this};
    DanceFloor dances_{parts_, *this};
    TeamRoutines routines_{parts_, *this};
    Bookings bookings_{parts_, *this, *this};
    KeeperGoal keeper_{parts_, *this, *this};
    FansParty party_{parts_, *this, *this, *this, confetti_};
};

} // namespace kobble::stage
