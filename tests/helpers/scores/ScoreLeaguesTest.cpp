#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <variant>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// Learnt names are process-wide: each test that learns forgets again.
struct Forgetting {
    ~Forgetting() { ScoreLeagues::learn({}); }
};

TEST(ScoreLeagues, StartsWithTheSoccerLeaguesAndTheirRegions) {
    const auto bundled = ScoreLeagues::bundled();
    ASSERT_EQ(bundled.size(), 12U);
    EXPECT_EQ(bundled.front().code, "PL");
    EXPECT_EQ(bundled.back().code, "WC");
    for (const auto& league : bundled) {
        EXPECT_EQ(league.sport, "soccer") << league.code;
        EXPECT_EQ(league.featured, std::nullopt) << league.code;
    }
    const auto ded = std::ranges::find(bundled, "DED", &ScoreLeague::code);
    EXPECT_EQ(ded->region, "Rest of Europe");
    EXPECT_EQ(ded->country, "Netherlands");
    const auto cl = std::ranges::find(bundled, "CL", &ScoreLeague::code);
    EXPECT_EQ(cl->region, "European cups");
    EXPECT_EQ(cl->country, std::nullopt);
    EXPECT_EQ(ScoreLeagues::all().size(), 17U);
}

// A picker opens on a league the service lists, so its teams can load.
TEST(ScoreLeagues, PickersOpenOnALeagueTheServiceLists) {
    const auto league = [](std::string code, std::optional<bool> featured = std::nullopt) {
        return ScoreLeague{.code = std::move(code), .name = "", .sport = "soccer", .featured = featured};
    };
    struct Case {
        std::vector<ScoreLeague> listed;
        std::string first;
    };
    const Case cases[] = {
        {{}, "PL"},
        {{league("BL1"), league("PL")}, "PL"},
        {{league("BL1"), league("BL2", true)}, "BL2"},
        {{league("BL1"), league("BL2")}, "BL1"},
    };
    for (const auto& [listed, first] : cases) EXPECT_EQ(ScoreLeagues::firstOf(listed), first) << listed.size();
}

TEST(ScoreLeagues, NamesACodeByWhatTheFeedTaughtFirst) {
    Forgetting forget;
    EXPECT_EQ(ScoreLeagues::name("PL"), "Premier League");
    EXPECT_EQ(ScoreLeagues::name("XYZ"), "XYZ");
    ScoreLeagues::learn({{.code = "PL", .name = "The Premier", .sport = "soccer"},
                         {.code = "CL", .name = "First cup", .sport = "soccer"},
                         {.code = "CL", .name = "Second cup", .sport = "soccer"}});
    EXPECT_EQ(ScoreLeagues::name("PL"), "The Premier");
    EXPECT_EQ(ScoreLeagues::name("CL"), "First cup");
    ScoreLeagues::learn({});
    EXPECT_EQ(ScoreLeagues::name("PL"), "Premier League");
}

TEST(ScoreLeagues, KnowsEachSportsWords) {
    const struct {
        std::string code, sport;
    } sports[] = {{"NBA", "basketball"}, {"nba", "soccer"}, {"WNBA", "basketball"}, {"NFL", "americanFootball"},
                  {"NHL", "hockey"},     {"MLB", "baseball"}, {"PL", "soccer"}};
    for (const auto& s : sports) EXPECT_EQ(ScoreLeagues::sport(s.code), s.sport) << s.code;
    const struct {
        std::string code, symbol;
    } symbols[] = {{"NBA", "basketball.fill"}, {"NFL", "football.fill"}, {"NHL", "hockey.puck.fill"},
                   {"MLB", "baseball.fill"},   {"PL", "soccerball"}};
    for (const auto& s : symbols) EXPECT_EQ(ScoreLeagues::symbol(ScoreLeagues::sport(s.code)), s.symbol) << s.code;

    const struct {
        std::string sport;
        std::int64_t points;
        std::string word;
    } words[] = {{"americanFootball", 7, "TOUCHDOWN!"}, {"americanFootball", 6, "TOUCHDOWN!"},
                 {"americanFootball", 3, "FIELD GOAL!"}, {"americanFootball", 2, "SAFETY!"},
                 {"americanFootball", 1, "EXTRA POINT"}, {"americanFootball", 0, "EXTRA POINT"},
                 {"baseball", 1, "RUN!"},               {"baseball", 3, "3 RUNS!"},
                 {"hockey", 1, "GOAL!"},                {"soccer", 2, "GOAL!"}};
    for (const auto& w : words) EXPECT_EQ(ScoreLeagues::scoreWord(w.sport, w.points), w.word) << w.sport << w.points;
    EXPECT_EQ(ScoreLeagues::start("soccer"), "Kick-off");
    EXPECT_EQ(ScoreLeagues::start("curling"), "Kick-off");
    EXPECT_EQ(ScoreLeagues::start("basketball"), "Tip-off");
    EXPECT_EQ(ScoreLeagues::start("hockey"), "Puck drop");
    EXPECT_EQ(ScoreLeagues::start("baseball"), "First pitch");
}

TEST(ScoreLeagues, StoredLeaguesAndFollowsKeepTheirShape) {
    const auto league = core::decodeText<ScoreLeague>(R"({"code":"PL","name":"Premier League","sport":"soccer"})");
    ASSERT_TRUE(league.has_value());
    EXPECT_EQ(league->region, std::nullopt);
    EXPECT_EQ(*core::encodeText(*league), R"({"code":"PL","name":"Premier League","sport":"soccer"})");
    EXPECT_FALSE(core::decodeText<ScoreLeague>(R"({"code":"PL","name":"Premier League"})").has_value());

    for (const char* bad : {"", "[]", R"([{"id":"1","tla":"ARS","name":"Arsenal","league":"PL"},{"id":"2","name":"B","league":"PL"}])"})
        EXPECT_TRUE(FollowedTeam::decode(bad).empty()) << bad;
    const FollowedTeam team{.id = "57", .tla = "ARS", .name = "Arsenal", .league = "PL"};
    EXPECT_EQ(FollowedTeam::encode({team}), R"([{"id":"57","league":"PL","name":"Arsenal","tla":"ARS"}])");
    EXPECT_EQ(FollowedTeam::decode(FollowedTeam::encode({team})), std::vector{team});

    const double t = 1'800'000'000;
    const FollowedGame game{.id = "g", .league = "PL", .title = "A vs B", .start = t};
    EXPECT_TRUE(game.isCurrent(core::Date{t + 29 * 3600 + 59 * 60}));
    EXPECT_FALSE(game.isCurrent(core::Date{t + 30 * 3600}));
    EXPECT_EQ(FollowedGame::decode("not json"), std::vector<FollowedGame>{});
    EXPECT_EQ(FavoriteTeam::decode(std::nullopt), std::nullopt);
    EXPECT_EQ(FavoriteTeam::decode(R"({"id":"57"})"), std::nullopt);
    EXPECT_EQ(FavoriteTeam::decode(FavoriteTeam{"57", t}.encoded()), (FavoriteTeam{"57", t}));
}

TEST(FavoriteTeam, ChangesFreelyForTenMinutesThenOnceAWeek) {
    using Change = FavoriteTeam::Change;
    using From = FavoriteTeam::From;
    const double t = 1'800'000'000;
    const FavoriteTeam chosen{"a", t};
    const struct {
        std::string name;
        std::optional<FavoriteTeam> current;
        std::string wished;
        double at;
        FavoriteTeam::Verdict verdict;
    } cases[] = {
        {"the first choice", std::nullopt, "a", t, Change{"a", t}},
        {"a change of mind", chosen, "b", t + 599, Change{"b", t}},
        {"a change of mind from the past", chosen, "b", t - 50, Change{"b", t}},
        {"too late to change one's mind", chosen, "b", t + 600, From{core::Date{t + 604800}}},
        {"a week later", chosen, "b", t + 604800, Change{"b", t + 604800}},
        {"the same team again", chosen, "a", t + 3000, Change{"a", t}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FavoriteTeam::change(c.current, c.wished, core::Date{c.at}), c.verdict) << c.name;

    // Two changes of mind keep the first choice's time; a third after ten minutes waits.
    auto first = std::get<Change>(FavoriteTeam::change(chosen, "b", core::Date{t + 100}));
    auto second = std::get<Change>(FavoriteTeam::change(FavoriteTeam{first.id, first.since}, "c", core::Date{t + 500}));
    EXPECT_EQ(second.since, t);
    EXPECT_EQ(FavoriteTeam::change(FavoriteTeam{second.id, second.since}, "d", core::Date{t + 700}),
              FavoriteTeam::Verdict{From{core::Date{t + 604800}}});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
