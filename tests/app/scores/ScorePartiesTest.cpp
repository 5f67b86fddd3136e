/*
 * Runs alerts through partyMoment of the scores model and checks the word of the party each one
 * earns. The model keeps a track for each game with its worst margin and what it has already
 * celebrated, so the order of alerts and the time between them decide the outcome. The helpers
 * build alerts for one game, g1, with the home side as the team followed.
 */
#include "app/fixtures/ScoresRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Kind = stage::SportsMoment::Kind;

ScoresModel::Params alert(const std::string& kind, int home, int away, const std::string& side) {
    return {{"kind", kind},         {"scoreline", std::to_string(home) + "–" + std::to_string(away)},
            {"yours", "home"},      {"side", side},
            {"home", "Harbour"},    {"away", "Hill"},
            {"homeID", "h1"},       {"awayID", "a1"},
            {"homeTLA", "HAR"},     {"awayTLA", "HIL"},
            {"homeScore", std::to_string(home)}, {"awayScore", std::to_string(away)},
            {"game", "g1"}};
}

// Asking is not free of effects: partyMoment notes the alert in the game's track, so calling this
// twice for one alert would count it twice.
std::optional<std::string> word(test::ScoresRig& rig, const ScoresModel::Params& params, Kind kind) {
    const auto party = rig.scores.partyMoment(params, kind, {}, {});
    return party ? std::optional(party->word) : std::nullopt;
}

TEST(ScoreParties, AComebackThenAStreakButNeverASecondComeback) {
    test::ScoresRig rig;
    rig.follow({});
    // The steps lie 900 seconds apart, too far for two quick goals to make a streak. "ON FIRE!" at
    // 3–1 therefore comes from the third goal, and it is not repeated at 4–1. The final would be a
    // comeback from 0–1, but that was spent at 2–1, so the three-goal margin decides.
    const struct {
        ScoresModel::Params params;
        Kind kind;
        std::optional<std::string> word;
    } steps[] = {{alert("goal", 0, 1, "away"), Kind::goal, std::nullopt},
                 {alert("goal", 1, 1, "home"), Kind::goal, std::nullopt},
                 {alert("goal", 2, 1, "home"), Kind::goal, "COMEBACK!"},
                 {alert("goal", 3, 1, "home"), Kind::goal, "ON FIRE!"},
                 {alert("goal", 4, 1, "home"), Kind::goal, std::nullopt},
                 {alert("final", 4, 1, "home"), Kind::final, "BIG WIN!"}};
    for (const auto& step : steps) {
        EXPECT_EQ(word(rig, step.params, step.kind), step.word) << step.params.at("scoreline");
        rig.f.clock->set(core::Date{rig.now().secondsSince1970 + 900});
    }
    EXPECT_EQ(rig.scores.partyTracks().at("g1").worstMargin, -1);
}

TEST(ScoreParties, FinalsAndQuickGoalsOfAFreshGame) {
    // The two pairs of goals differ only in the gap: 300 seconds earn a streak, while exactly 600
    // is already too long. A draw and a defeat earn nothing.
    const struct {
        std::vector<std::pair<ScoresModel::Params, Kind>> alerts;
        double apart;
        std::optional<std::string> last;
    } cases[] = {
        {{{alert("final", 3, 0, "home"), Kind::final}}, 0, "BIG WIN!"},
        {{{alert("final", 1, 0, "home"), Kind::final}}, 0, "WIN!"},
        {{{alert("goal", 0, 1, "away"), Kind::goal}, {alert("final", 2, 1, "home"), Kind::final}}, 60, "COMEBACK!"},
        {{{alert("goal", 3, 0, "home"), Kind::goal}}, 0, "ON FIRE!"},
        {{{alert("goal", 1, 0, "home"), Kind::goal}, {alert("goal", 2, 0, "home"), Kind::goal}}, 300, "ON FIRE!"},
        {{{alert("goal", 1, 0, "home"), Kind::goal}, {alert("goal", 2, 0, "home"), Kind::goal}}, 600, std::nullopt},
        {{{alert("final", 1, 1, ""), Kind::final}}, 0, std::nullopt},
        {{{alert("final", 0, 2, "away"), Kind::final}}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        test::ScoresRig rig;
        rig.follow({});
        std::optional<std::string> last;
        for (const auto& [params, kind] : c.alerts) {
            last = word(rig, params, kind);
            // The clock moves after the alert, so the gap counts only between alerts and a single
            // one is not affected by it.
            rig.f.clock->set(core::Date{rig.now().secondsSince1970 + c.apart});
        }
        EXPECT_EQ(last, c.last) << c.alerts.back().first.at("scoreline") << " after " << c.alerts.size();
    }
}

TEST(ScoreParties, KeepsNoRecordOfWhatIsNoFollowedSoccerGame) {
    test::ScoresRig rig;
    auto hockey = alert("final", 3, 0, "home");
    hockey["sport"] = "hockey";
    auto neither = alert("final", 3, 0, "home");
    neither["yours"] = "";
    auto noScore = alert("final", 3, 0, "home");
    // The scoreline still reads 3–0, but the party relies on the separate score fields, so one
    // missing field is enough to drop the alert.
    noScore.erase("awayScore");
    for (const auto& params : {hockey, neither, noScore}) EXPECT_FALSE(rig.scores.partyMoment(params, Kind::final, {}, {}));
    // Nothing may be stored either, or a later alert for the same game would be judged against a
    // record that should not exist.
    EXPECT_TRUE(rig.scores.partyTracks().empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
