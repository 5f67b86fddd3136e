/*
 * Exercises `ScoresFollows`, which answers questions about a stored `HelperSetting` and returns
 * changed copies of it. A change yields an optional setting, empty when it is refused, and the
 * next step must build a new `ScoresFollows` over that result to see it. The helpers below build
 * feed games and stored entries around one fixed `now`, so whether a game is still current depends
 * on the start passed in. Several tests decode the stored option text again to check what was
 * really written.
 */
#include "helpers/scores/ScoresFollows.hpp"

#include "signals/scores/ScoreGame.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// All ages are measured from this instant, so the results do not depend on the day the tests run.
const core::Date now{1'800'000'000};

signals::ScoreGame feedGame(const std::string& id, double start = now.secondsSince1970 + 3600) {
    signals::ScoreGame game;
    game.id = id;
    game.league = "PL";
    game.start = start;
    game.home = {.id = "h", .name = "Harbour City", .shortName = "Harbour", .tla = "HAR"};
    game.away = {.id = "a", .name = "Hill Rovers", .shortName = "Hill", .tla = "HIL"};
    return game;
}

// Differs from a featured follow by its `picked` flag, which is what `picked(now)` selects on.
FollowedGame picked(const std::string& id, double start = now.secondsSince1970) {
    return {.id = id, .league = "PL", .title = "", .start = start, .picked = true};
}

std::vector<std::string> ids(const std::vector<FollowedGame>& games) {
    std::vector<std::string> ids;
    for (const auto& game : games) ids.push_back(game.id);
    return ids;
}

// Leaves `on` unset, so a test can tell whether a change touched the switch.
HelperSetting withGames(const std::vector<FollowedGame>& games) { return {.options = {{"games", FollowedGame::encode(games)}}}; }

TEST(ScoresFollows, UsesTheFirstTenTeamsAndKeepsEveryTeamStored) {
    std::vector<FollowedTeam> teams;
    for (int i = 0; i < 12; ++i) teams.push_back({.id = "t" + std::to_string(i), .tla = "T", .name = "N", .league = "PL"});
    const ScoresFollows follows({.options = {{"teams", FollowedTeam::encode(teams)}}});
    EXPECT_EQ(follows.teamsNow().size(), 10U);
    EXPECT_EQ(follows.teamsNow().back().id, "t9");
    // The limit applies to use, not storage: t10 and t11 are still there.
    EXPECT_EQ(follows.allTeams().size(), 12U);
    EXPECT_TRUE(ScoresFollows(HelperSetting{}).allTeams().empty());
}

TEST(ScoresFollows, RefusesAnEleventhPickUntilAnOldOneLeavesTheWindow) {
    std::vector<FollowedGame> games;
    for (int i = 0; i < 10; ++i) games.push_back(picked("p" + std::to_string(i)));
    // All ten picks start at `now` and are current, so there is no room and no setting comes back.
    EXPECT_EQ(ScoresFollows(withGames(games)).picking(feedGame("new"), now), std::nullopt);

    // The age equals `currentFor` exactly, which already counts as outside the window. That leaves
    // nine current picks, and the new one makes ten again.
    games.front().start = now.secondsSince1970 - FollowedGame::currentFor; // 30 hours past its kick-off
    const auto setting = ScoresFollows(withGames(games)).picking(feedGame("new"), now);
    ASSERT_TRUE(setting);
    const auto stored = FollowedGame::decode(setting->options.at("games"));
    EXPECT_EQ(stored.size(), 10U) << "the old entry is dropped";
    // The title is made from the short names of the two teams, not their full names.
    EXPECT_EQ(stored.back(), (FollowedGame{.id = "new", .league = "PL", .title = "Harbour vs Hill",
                                           .start = now.secondsSince1970 + 3600, .picked = true}));
}

TEST(ScoresFollows, PicksTwiceAndUnpicksEveryEntryOfTheGame) {
    auto setting = ScoresFollows(HelperSetting{}).picking(feedGame("g"), now);
    setting = ScoresFollows(*setting).picking(feedGame("g"), now);
    // Picking does not look for an existing entry, so the id is stored twice; this is why
    // unpicking has to remove all entries with the id, not just the first.
    EXPECT_EQ(ids(ScoresFollows(*setting).picked(now)), (std::vector<std::string>{"g", "g"}));
    setting = ScoresFollows(*setting).unpicking("g", now);
    EXPECT_TRUE(ScoresFollows(*setting).picked(now).empty());
    EXPECT_EQ(setting->on, std::nullopt) << "live scores stay as they are";
}

TEST(ScoresFollows, TogglesAFeaturedFollowAndSwitchesAnOffHelperOn) {
    const FeaturedGame featured{.id = "f", .league = "CL", .title = "A vs B", .start = now.secondsSince1970};
    const HelperSetting start = withGames({picked("p")});

    // With `false` as the second argument, following also sets `on` to true.
    const auto followed = ScoresFollows(start).togglingFollow(featured, false, now);
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->on, true);
    const auto games = FollowedGame::decode(followed->options.at("games"));
    EXPECT_EQ(games.back(), (FollowedGame{.id = "f", .league = "CL", .title = "A vs B", .start = now.secondsSince1970}));
    EXPECT_TRUE(ScoresFollows(*followed).isFollowing(featured));

    const auto unfollowed = ScoresFollows(*followed).togglingFollow(featured, true, now);
    // Only the featured entry goes; the picked game stored beside it must survive the toggle.
    EXPECT_EQ(ids(FollowedGame::decode(unfollowed->options.at("games"))), (std::vector<std::string>{"p"}));
    EXPECT_FALSE(ScoresFollows(*unfollowed).isFollowing(featured));

    // Unfollowing the only game never switches the helper.
    const auto only = ScoresFollows(withGames({{.id = "f", .league = "CL", .title = "", .start = now.secondsSince1970}}))
                          .togglingFollow(featured, false, now);
    // Same `false` argument as in the follow above, but this call removes a game, so `on` stays
    // unset.
    EXPECT_EQ(only->on, std::nullopt);
}

TEST(ScoresFollows, CountsAFollowByIdWhateverItsKindOrAge) {
    // 200'000 seconds are about 55 hours, well outside the 30-hour window.
    const ScoresFollows follows(withGames({picked("p"), picked("old", now.secondsSince1970 - 200'000)}));
    // The other fields are left at their defaults, which shows that the id alone decides.
    EXPECT_TRUE(follows.isFollowing({.id = "p"}));
    EXPECT_TRUE(follows.isFollowing({.id = "old"}));
    EXPECT_FALSE(follows.isFollowing({.id = "other"}));
    EXPECT_EQ(ids(follows.picked(now)), (std::vector<std::string>{"p"}));
}

TEST(ScoresFollows, SkipsAGameOnceAndUnskipsIt) {
    auto setting = ScoresFollows(HelperSetting{}).settingSkipped(feedGame("g"), true, now);
    setting = ScoresFollows(*setting).settingSkipped(feedGame("g"), true, now);
    // Skipping does look for an existing entry, unlike picking, so the second call adds nothing.
    EXPECT_EQ(ids(ScoresFollows(*setting).skipped(now)), (std::vector<std::string>{"g"}));
    setting = ScoresFollows(*setting).settingSkipped(feedGame("g"), false, now);
    EXPECT_TRUE(ScoresFollows(*setting).skipped(now).empty());
}

TEST(ScoresFollows, NeitherReadsNorWritesAListLongerThanAnOptionHolds) {
    std::vector<FollowedGame> games;
    // Counts 60 bytes an entry, less than one really takes, so the encoded list is sure to come
    // out above the limit.
    for (int i = 0; games.size() * 60 < followsMaxBytes; ++i)
        games.push_back({.id = "game-" + std::to_string(i), .league = "PL", .title = "Harbour vs Hill", .start = now.secondsSince1970});
    const std::string text = FollowedGame::encode(games);
    ASSERT_GT(text.size(), followsMaxBytes);
    // An oversized text is read as an empty list, not as its first part.
    EXPECT_TRUE(FollowedGame::decode(text).empty());

    // Dropping a tenth at once spares many rounds of the loop below, which encodes the whole list
    // again for each entry it pops. What remains ends at least 20 bytes under the limit and less
    // than one entry away from that mark.
    games.resize(games.size() * 9 / 10);
    while (FollowedGame::encode(games).size() > followsMaxBytes - 20) games.pop_back();
    const ScoresFollows nearlyFull(withGames(games));
    // The new id alone has 22 characters, more than the 20 bytes known to be free, so the result
    // could not be read back and is refused.
    EXPECT_EQ(nearlyFull.togglingFollow({.id = "one-more-featured-game", .league = "PL", .title = "Harbour vs Hill"}, true, now),
              std::nullopt);
    // Unpicking adds nothing, so even a nearly full list can still be changed this way.
    EXPECT_TRUE(nearlyFull.unpicking("game-0", now));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
