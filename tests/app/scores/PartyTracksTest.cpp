/*
 * Feeds sequences of match alerts to PartyTracks and checks which moment, if any, each one earns.
 * A case is a list of steps, and the outcome of a step depends on what the tracker remembers of
 * the earlier ones in the same game.
 */
#include "app/scores/PartyTracks.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Kind = stage::SportsMoment::Kind;

// One alert, `after` seconds from the one before it.
struct Step {
    // An empty moment means the alert must earn nothing.
    PartyTracks::Alert alert;
    double after = 0;
    std::optional<std::string_view> moment;
};

PartyTracks::Alert goal(const std::string& game, int ours, int theirs, bool oursScored) {
    return {.game = game, .kind = Kind::goal, .ours = ours, .theirs = theirs, .oursScored = oursScored};
}

PartyTracks::Alert finalWhistle(int ours, int theirs, bool againstRival) {
    return {.game = "g", .kind = Kind::final, .ours = ours, .theirs = theirs, .againstRival = againstRival};
}

TEST(PartyTracks, AlertsEarnTheirMomentsGameByGame) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a win over the rival is a derby, however big", {{finalWhistle(5, 0, true), 0, "derby"}}},
        {"a loss to the rival earns nothing", {{finalWhistle(0, 1, true), 0, std::nullopt}}},
        {"a win from behind is a comeback at the final too",
         {{goal("g", 0, 1, false), 0, std::nullopt}, {finalWhistle(2, 1, false), 60, "comeback"}}},
        {"only the team's own goals count towards a quick second",
         {{goal("g", 1, 0, true), 0, std::nullopt},
          {goal("g", 1, 1, false), 500, std::nullopt},
          {goal("g", 2, 1, true), 200, std::nullopt}}},
        {"a second goal within ten minutes is a streak, once",
         {{goal("g", 1, 0, true), 0, std::nullopt},
          {goal("g", 2, 0, true), 599, "streak"},
          {goal("g", 3, 0, true), 10, std::nullopt}}},
        {"one game's deficit is no other game's comeback",
         {{goal("a", 0, 1, false), 0, std::nullopt}, {goal("b", 1, 0, true), 900, std::nullopt}}},
    };
    for (const auto& c : cases) {
        // Most cases use game "g", so each needs its own tracker, or one case's deficit and goals
        // would leak into the next.
        PartyTracks tracks;
        core::Date at{1'000'000};
        for (const Step& step : c.steps) {
            at = at.adding(step.after);
            EXPECT_EQ(tracks.note(step.alert, at), step.moment)
                << c.name << ", at " << step.alert.ours << "-" << step.alert.theirs;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
