#pragma once

#include "core/Uuid.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/matchday/ClubMotif.hpp"
#include "stage/scenes/matchday/NameStrip.hpp"
#include "stage/types/DanceRoutine.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;
struct SportsScene;

// The set pieces the sports scenes' parts call on one another: the referee, the strips and boards
// over the alert display, and the dances.
class SportsSetPieces {
public:
    // The referee: the scene's own (on no table of the stage), called on at `x` on the floor; it
    // walks in from the nearer end and faces right (`facing` > 0) or left (< 0). The scene's
    // referee when it has one; none where the floor's display has no scene.
    virtual PetActor* summonReferee(const Surface& surface, double x, double facing, SportsScene& scene) = 0;
    virtual void moveReferee(PetActor& referee, double x, std::function<void()> then = {}) = 0;
    // A sign held over the referee's head, in place of any it holds.
    virtual void refereeSign(PetActor& referee, const std::string& caption, const std::string& scoreline,
                             SportsScene& scene) = 0;
    // A sign with the moment's caption and score held up over a pet's head, in place of any it holds.
    virtual void holdSign(PetActor& actor, const SportsMoment& moment, SportsScene& scene) = 0;
    // The video review drawn in the air, gone 1.55 s later.
    virtual void refereeScreen(PetActor& referee, SportsScene& scene) = 0;
    virtual void showNameStrip(const NameStrip& strip, const Surface* over) = 0;
    // The board over the alert display, or the club's own panel when it has a motif; it lives on
    // its own timer, not the scene's.
    virtual void showGoalBoard(const TeamLook& team, const SportsMoment& moment) = 0;
    // The score strip in the alert display's top left for 8 s, in place of the one there.
    virtual void showScoreBug(const scene::ScoreBug& bug) = 0;
    // The panel of a club with a goal motif, near the top of the alert display; a newer one
    // takes its place at once.
    virtual void showClubGoal(ClubMotif motif, const TeamLook& team, const SportsMoment& moment) = 0;
    // A routine other than the last one danced.
    virtual DanceRoutine nextDance() = 0;
    virtual void performDance(DanceRoutine routine, const std::vector<core::Uuid>& dancers) = 0;
    virtual std::optional<DanceRoutine> lastDance() const = 0;

protected:
    ~SportsSetPieces() = default;
};

} // namespace kobble::stage
