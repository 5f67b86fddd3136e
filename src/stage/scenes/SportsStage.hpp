#pragma once

#include "core/PCG32.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/matchday/NameStrip.hpp"
#include "stage/types/PartyMoment.hpp"
#include "scene/graph/Action.hpp"
#include "stage/motions/ScriptedMotions.hpp"
#include "stage/scenes/TrampolineBanner.hpp"

#include <functional>
#include <map>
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
class StageClock;
class StageController;
class StageHooks;
class StageWorld;
class WorldRandom;

// Sports moments acted out by the pets on a floor: a goal re-enacted, a celebration with the
// team's routine, reactions, commentary, a sign with the score, the team's goal board. One scene
// at a time; its steps are scheduled when it starts and fall silent when it ends. The show
// engine's scenes hold the stage's floor too: while one plays, moments wait in the live queue.
class SportsStage final : public StageScenes {
public:
    using Colours = std::pair<std::string, std::string>; // "#RRGGBB" first and second
    // A scoreline longer than this, in characters, is left off the sign.
    static constexpr std::int64_t longestScoreline = 64;

    struct Parts {
        StageController& stage;
        StageWorld& world;
        StageHooks& hooks;
        StageClock& clock;
        WorldRandom& random;
        StageArt art;
        // The show engine's own answers for its scenes.
        const StageScenes& shows;
    };
    SportsStage(Parts parts, scene::ViewContext context, std::function<void(const std::string&, int)> announce);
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

    const SportsScene* scene() const { return scene_.get(); }
    const std::map<core::Uuid, std::unique_ptr<PetActor>>& stageActors() const;
    const std::vector<DisplayInfo>& stageDisplays() const;

    // The set: the widest floor of at least six pet lengths on the display where most of the
    // cast stands.
    std::optional<Surface> sportsStage(const std::vector<PetActor*>& cast) const;
    // The scoreboard sign, its origin where the post meets the board.
    static std::shared_ptr<scene::Node> signNode(const std::string& caption, const std::string& scoreline,
                                                 double size);
    void holdSign(PetActor& actor, const SportsMoment& moment, SportsScene& scene);

    // The plays.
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
    static std::shared_ptr<scene::Node> goalNode(double width, double height, std::string_view posts);
    static std::shared_ptr<scene::Node> ballNode(double radius);
    static std::shared_ptr<scene::Node> footballNode(double length);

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

    // The board over the alert display, or the club's own panel when it has a motif; it lives on
    // its own timer, not the scene's.
    void showGoalBoard(const TeamLook& team, const SportsMoment& moment);

    // Runs `action` `seconds` from now while the scene lasts.
    void later(double seconds, SportsScene& scene, std::function<void(SportsScene&)> action);
    void finishSports(SportsScene& scene, double after);
    // A scene of another feature takes the floor: it holds the slot until `finishSports` ends it.
    // None while a scene runs.
    SportsScene* openScene(bool isPrivate);
    // The pets free to be taken into a scene, in the stage's order.
    std::vector<PetActor*> eligibleCast() const;
    // Takes the pet over and stands it at `x` (kept inside the floor) facing that way, in a puff.
    void standOn(PetActor& actor, const Surface& surface, double x, bool facingLeft);

    // The referee: the scene's own (on no table of the stage), called on at `x` on the floor; it
    // walks in from the nearer end and faces right (`facing` > 0) or left (< 0). The scene's
    // referee when it has one; none where the floor's display has no scene.
    PetActor* summonReferee(const Surface& surface, double x, double facing, SportsScene& scene);
    void moveReferee(PetActor& referee, double x, std::function<void()> then = {});
    // A sign held over the referee's head, in place of any it holds.
    void refereeSign(PetActor& referee, const std::string& caption, const std::string& scoreline,
                     SportsScene& scene);
    // The video review drawn in the air, gone 1.55 s later.
    void refereeScreen(PetActor& referee, SportsScene& scene);
    // The caption over the floor for a goal or a card; other kinds show none.
    void nameStrip(const SportsMoment& moment, const Surface& surface);
    void showNameStrip(const NameStrip& strip, const Surface* over);
    // Both sides' fans tease each other, the referee checks the goal and may book the first
    // celebrant; too few of either side or a narrow floor celebrate instead.
    void banter(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                SportsScene& scene);
    // A named effect over a group in its display's effects layer; fireworks for a name it does
    // not know.
    void partyEffect(std::string_view name, const std::vector<PetActor*>& group, const Colours& colours,
                     const Surface& surface);
    // The panel of a club with a goal motif, near the top of the alert display; a newer one
    // takes its place at once.
    void showClubGoal(ClubMotif motif, const TeamLook& team, const SportsMoment& moment);
    // Up to four free pets (every pet when none are named) gather on the first one's floor and
    // dance `routine`, or one other than the last; false when nobody is free.
    bool dance(std::optional<DanceRoutine> routine, const std::optional<std::vector<core::Uuid>>& pets) override;
    DanceRoutine nextDance();
    void performDance(DanceRoutine routine, const std::vector<core::Uuid>& dancers);
    void finishDance(PetActor& actor, bool said);
    std::optional<DanceRoutine> lastDance() const { return lastDance_; }
    // The score strip in the alert display's top left for 8 s, in place of the one there.
    void showScoreBug(const scene::ScoreBug& bug);
    // The referee shows a carded pet its card; a sending-off walks the pet off for a while. False
    // without a cast.
    bool booking(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene);
    // A club's fans' party of a celebration piece; false when it cannot play now (Reduce Motion, a
    // hidden stage, a surprise or another scene running, nobody free, no floor).
    bool playParty(const PartyMoment& moment) override;
    static std::shared_ptr<scene::Node> partyProp(std::string_view name, const Colours& colours, double size);
    void partyHold(PetActor& actor, const std::shared_ptr<scene::Node>& node, std::string_view prop, SportsScene& scene);
    void partyWear(PetActor& actor, std::string_view name, const Colours& colours, double size, SportsScene& scene);
    // The fans (leader first) dance the piece's formation between `left` and `right` until `until`.
    void partyFormation(const content::PartyPiece& piece, const std::vector<PetActor*>& members, const Surface& floor,
                        double left, double right, double beat, double until, SportsScene& scene);
    scene::Action partyGroove(PetActor& actor, std::string_view move, double beat) const;
    static void resetGroove(PetActor& actor);
    void partyFinale(std::string_view name, const std::vector<PetActor*>& fans, const Colours& colours,
                     const Surface& surface);
    // A goal past a wild visitor keeping goal in the rival kit; the plain re-enactment when no
    // pet of the scoring side is on a shown display.
    bool oppKeeperGoal(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                       SportsScene& scene);

private:
    void dispatch(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                  SportsScene& scene);
    void reenact(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene);
    void refereeScoreboard(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                           SportsScene& scene);
    struct Play {
        LineUp team;
        std::shared_ptr<scene::StageScene> shown;
    };
    Play linedUp(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene, double gap);
    // The common tail of the plays that line up: cheers, the sign, the end.
    void afterPlay(const SportsMoment& moment, const std::vector<PetActor*>& cast, PetActor& scorer,
                   PetActor* referee, double at, SportsScene& scene);
    void takeOver(PetActor& actor, SportsScene& scene);
    void confetti(const PetActor& actor, QPointF stagePoint, double width);
    void sound(audio::SoundEffect effect);
    void speak(const core::Uuid& pet, const std::string& key);
    // The actor of a pet still on the stage, looked up when a step runs.
    PetActor* still(const core::Uuid& pet) const;
    double size() const;
    void endNow(SportsScene& scene);

    Parts parts_;
    scene::ViewContext context_;
    std::function<void(const std::string&, int)> announce_;
    core::PCG32 confetti_;
    std::shared_ptr<SportsScene> scene_;
    // A scene another feature plays in the slot: that feature ends it, not this stage.
    std::shared_ptr<SportsScene> held_;
    TrampolineBanner banner_;
    ScriptedMotions motions_;
    std::optional<DanceRoutine> lastDance_;
    // What delayed steps off a scene's timeline (dances, a sent-off pet's dust) hold: once it is
    // gone, they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace kobble::stage
