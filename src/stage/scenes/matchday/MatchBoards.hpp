#pragma once

#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/matchday/ClubMotif.hpp"
#include "stage/scenes/matchday/NameStrip.hpp"
#include "stage/world/StageParts.hpp"

#include <string_view>

namespace kobble::scene {
struct ScoreBug;
}

namespace kobble::stage {

struct Surface;

// The boards a match puts over the displays: the score bug, the goal board or a club's own
// panel, the name strip. Each lives on its own timer, not a scene's.
class MatchBoards {
public:
    // The score bug's node in a display's overlay.
    static constexpr std::string_view scoreBugName = "scoreBug";

    explicit MatchBoards(StageParts parts) : parts_(std::move(parts)) {}

    // The board over the alert display, or the club's own panel when it has a motif.
    void showGoalBoard(const TeamLook& team, const SportsMoment& moment);
    // The score strip in the alert display's top left for 8 s, in place of the one there.
    void showScoreBug(const scene::ScoreBug& bug);
    // The panel of a club with a goal motif, near the top of the alert display.
    void showClubGoal(ClubMotif motif, const TeamLook& team, const SportsMoment& moment);
    // The strip over `over`'s display, or the alert display's without one.
    void showNameStrip(const NameStrip& strip, const Surface* over);
    // The caption over the floor for a goal or a card; other kinds show none.
    void nameStrip(const SportsMoment& moment, const Surface& surface);

private:
    StageParts parts_;
};

} // namespace kobble::stage
