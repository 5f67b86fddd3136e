/*
 * Drives SportsModel through a SportsWorld and checks the maps and lists it hands to the screens.
 * The rig holds the followed teams and the known games, while the model's load calls send requests
 * to a scripted service whose replies the tests supply themselves, so a page can be read both
 * before and after an answer. A reply needs a request to land on, so the load call comes before
 * its answer. The maps are snapshots: after a change the page has to be asked for again. Between
 * them the tests cover the games page, the match page, a game's card and the teams page.
 */
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/fixtures/SportsWorld.hpp"
#include "ui/sports/TeamsScreenState.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using signals::ScoreEvent;
using signals::ScoreGame;
using Status = ScoreGame::Status;
using test::team;

// Harbour is followed; games are made around the rig's clock, minutes from now.
struct SportsPages : ::testing::Test {
    // Declared first because the two members below are initialised from it, and members are
    // initialised in declaration order.
    test::SportsWorld world;
    SportsModel& sports = world.sports;
    // Read once, so all the times in a test are offsets from the same instant, in seconds.
    double now = world.rig.now().secondsSince1970;

    // With Harbour followed, a game() with its default sides counts as the team's own; tests that
    // need a stranger's game pass Berg and Tal instead.
    SportsPages() { world.rig.follow({{.id = "Harbour-id", .tla = "HAR", .name = "Harbour", .league = "PL"}}); }
    // Negative minutes put the start in the past: -30 is a game that began half an hour ago, 60
    // one that starts 3600 seconds from now.
    ScoreGame game(const std::string& id, double minutes, Status status = Status::scheduled, std::string home = "Harbour",
                   std::string away = "Hill") const {
        return app::test::scoreGame(id, now + minutes * 60, status, std::move(home), std::move(away));
    }
    // Flattens the day groups into one list of game ids, keeping the order of days and of games
    // within a day. The grouping itself is lost, so a comparison checks which games show and in
    // what order, not under which day.
    static std::vector<std::string> ids(const QVariantList& days) {
        std::vector<std::string> found;
        for (const QVariant& day : days)
            for (const QVariant& row : day.toMap()["games"].toList()) found.push_back(row.toMap()["id"].toString().toStdString());
        return found;
    }
};

TEST_F(SportsPages, AGameOnNowIsACardAndLeavesComingUpOnlyWhereLiveShows) {
    // The same game goes into rig.games and into the answered list, so it could turn up in both
    // sections. The flag passed to games() decides: with true it is a card only, with false there
    // are no cards and it goes back to the head of the coming list.
    ScoreGame live = game("live", -30, Status::live);
    world.rig.games = {live};
    sports.loadComing();
    world.answerGames({live, game("next", 600)});
    const QVariantMap withLive = sports.games(true, "PL");
    // An assertion that stops the test, since the next line indexes the first card.
    ASSERT_EQ(withLive["onNow"].toList().size(), 1);
    EXPECT_EQ(withLive["onNow"].toList()[0].toMap()["id"].toString(), "live");
    EXPECT_EQ(ids(withLive["coming"].toList()), std::vector<std::string>{"next"});
    const QVariantMap without = sports.games(false, "PL");
    EXPECT_TRUE(without["onNow"].toList().isEmpty());
    EXPECT_EQ(ids(without["coming"].toList()), (std::vector<std::string>{"live", "next"}));
}

TEST_F(SportsPages, ComingUpSaysWhyItIsEmpty) {
    sports.loadComing();
    // One followed team means one league to ask for, hence a single request. The page counts as
    // loading until that request is answered.
    ASSERT_EQ(world.rig.service.asked.size(), 1U);
    EXPECT_TRUE(sports.games(true, "PL")["comingLoading"].toBool());
    // A failed reply ends the loading state and puts a sentence in its place, so the page tells an
    // error apart from a league that simply has no games.
    world.rig.service.answer(app::ScoresReply{500, ""});
    QVariantMap page = sports.games(true, "PL");
    EXPECT_FALSE(page["comingLoading"].toBool());
    EXPECT_EQ(page["comingProblem"].toString(), "The next games can't load right now. Your teams are still followed.");

    sports.retryComing();
    world.answerGames({game("g1", 60)});
    // The first retry followed a failure and this one follows a success. Both must ask: the
    // initial load plus two retries make three requests, and the last is left unanswered so the
    // page can be read in the middle of a reload.
    sports.retryComing();
    EXPECT_EQ(world.rig.service.asked.size(), 3U) << "a retry reloads leagues loaded already";
    EXPECT_TRUE(sports.games(true, "PL")["comingLoading"].toBool());
    EXPECT_EQ(ids(sports.games(true, "PL")["coming"].toList()), std::vector<std::string>{"g1"}) << "the games stay while they reload";

    // Following nobody is reported apart from an empty list, through hasTeams.
    world.rig.follow({});
    EXPECT_FALSE(sports.games(true, "PL")["hasTeams"].toBool());
}

TEST_F(SportsPages, ASkippedGameIsDimmedAndItsSwitchSaysFollow) {
    sports.loadComing();
    world.answerGames({game("g1", 60)});
    // Builds the page anew on each call, because a map fetched before setSkipped would still hold
    // the old values. It indexes the first game of the first day without a check, so the answer
    // above has to contain a game.
    const auto row = [&] { return sports.games(true, "PL")["coming"].toList()[0].toMap()["games"].toList()[0].toMap(); };
    // The label names what the switch would do next, not the present state: a followed game offers
    // Skip, a skipped one offers Follow.
    EXPECT_EQ(row()["switchLabel"].toString(), "Skip Harbour vs Hill");
    EXPECT_FALSE(row()["dimmed"].toBool());
    sports.setSkipped("g1", true);
    EXPECT_EQ(row()["switchLabel"].toString(), "Follow Harbour vs Hill");
    EXPECT_TRUE(row()["dimmed"].toBool());
    EXPECT_FALSE(row()["switchOn"].toBool());
    // Undoing the skip brings the switch back on. The highlight belongs to the side whose team is
    // followed, here the home side.
    sports.setSkipped("g1", false);
    EXPECT_TRUE(row()["switchOn"].toBool());
    EXPECT_TRUE(row()["home"].toMap()["highlighted"].toBool()) << "the followed side";
    EXPECT_FALSE(row()["away"].toMap()["highlighted"].toBool());
}

TEST_F(SportsPages, MoreGamesLeavesOutTheTeamsOwnAndShowsThirtyAtMost) {
    sports.loadComing();
    world.answerGames({game("mine", 60)});
    sports.loadMore("BL1");
    // The league's answer holds 46 games: the one already in coming up and 45 between strangers.
    // Leaving out the first gives 45, and the cap brings that down to 30. With 30 strangers or
    // fewer the cap would go untested.
    std::vector<ScoreGame> league{game("mine", 60)};
    for (int i = 0; i < 45; ++i) league.push_back(game("other" + std::to_string(i), 100 + i, Status::scheduled, "Berg", "Tal"));
    world.answerGames(league);
    const QVariantMap page = sports.games(true, "BL1");
    const auto shown = ids(page["more"].toList());
    EXPECT_EQ(shown.size(), 30U);
    EXPECT_EQ(std::ranges::count(shown, "mine"), 0);
    // The two requests are the one from loadComing and the first loadMore. This second loadMore
    // finds the league held and sends nothing, unlike retryComing, which asks again.
    sports.loadMore("BL1");
    EXPECT_EQ(world.rig.service.asked.size(), 2U) << "a league held already is not asked again";
}

TEST_F(SportsPages, TenPickedGamesFillTheCount) {
    sports.loadMore("BL1");
    std::vector<ScoreGame> league;
    // Eleven games, one more than can be picked. They start 100 to 110 minutes from now, close
    // enough to share a day, which the lookup of row 10 in the first day below depends on.
    for (int i = 0; i < 11; ++i) league.push_back(game("g" + std::to_string(i), 100 + i, Status::scheduled, "Berg", "Tal"));
    world.answerGames(league);
    // Picks g0 to g10 in order. The first ten are taken and g10 is refused, so the count stops at
    // 10 and g10's button still offers Follow.
    for (int i = 0; i < 11; ++i) sports.togglePick(QString("g%1").arg(i));
    const QVariantMap page = sports.games(true, "BL1");
    EXPECT_EQ(page["picked"].toInt(), 10);
    const QVariantMap last = page["more"].toList()[0].toMap()["games"].toList()[10].toMap();
    EXPECT_FALSE(last["follow"].toMap()["following"].toBool()) << "the eleventh pick is refused";
    EXPECT_EQ(last["follow"].toMap()["accessible"].toString(), "Follow Berg vs Tal");
    // The order matters. Dropping g0 first takes the count to 9 and lets g10 in, back to 10. The
    // other way round g10 would be refused again and the count would end at 9.
    sports.togglePick("g0");
    sports.togglePick("g10");
    EXPECT_EQ(sports.games(true, "BL1")["picked"].toInt(), 10) << "unpicking one makes room";
}

TEST_F(SportsPages, FollowingABigGameLeavesThePickedCountAlone) {
    // The catalogue refresh takes two replies, the leagues and then the games, and they are
    // supplied in that order. The leagues come back empty, yet the game's league still has its
    // full name on the page.
    world.rig.scores.refreshScoreCatalog();
    world.rig.service.answer(app::ScoresReply{200, R"({"leagues":[]})"});
    world.rig.service.answer(app::ScoresReply{200, R"({"games":[{"id":"cl-1","league":"CL","title":"Harbour vs Fen","start":1.8e9}]})"});
    // Reads the first big game afresh each time, so the checks after a toggle see the new button.
    const auto big = [&] { return sports.games(true, "PL")["big"].toList()[0].toMap(); };
    EXPECT_EQ(big()["follow"].toMap()["label"].toString(), "Follow");
    EXPECT_EQ(big()["league"].toMap()["name"].toString(), "Champions League");
    // A big game is followed through toggleBig rather than togglePick, and does not use up one of
    // the ten picks. A second call with the same id undoes the first.
    sports.toggleBig("cl-1");
    EXPECT_EQ(big()["follow"].toMap()["label"].toString(), "Following");
    EXPECT_EQ(big()["follow"].toMap()["kind"].toString(), "primary");
    EXPECT_EQ(sports.games(true, "PL")["picked"].toInt(), 0);
    sports.toggleBig("cl-1");
    EXPECT_FALSE(big()["follow"].toMap()["following"].toBool());
}

TEST_F(SportsPages, TheMatchPageSaysWhatTheFeedHoldsAndHowOldItIs) {
    const auto events = [](std::vector<ScoreEvent> list) { return std::optional(std::move(list)); };
    // Takes the game by value and fills in the optional parts. A missing event list and an empty
    // one mean different things: no list says the feed carries no events for this game, an empty
    // list says that nothing has happened yet. Without fetchedMinutesAgo the fetch time stays as
    // game() left it, and the page then has no line for the score's age.
    const auto with = [&](ScoreGame g, std::optional<std::vector<ScoreEvent>> list, std::optional<std::string> sport = {},
                          std::optional<double> fetchedMinutesAgo = {}) {
        g.events = std::move(list);
        g.sport = std::move(sport);
        if (fetchedMinutesAgo) g.fetchedAt = now - *fetchedMinutesAgo * 60;
        return g;
    };
    const ScoreEvent goal{.type = "goal", .side = "home", .player = "Ana", .minute = 12};
    // One row for each state of a game. The upcoming row starts in 60 minutes and reads 10:00, so
    // the rig's clock stands at 9:00. A live game with no sport set gets the football notice when
    // its list is missing, while basketball gets the plain sentence.
    const struct {
        const char* what;
        ScoreGame game;
        // The note's kind and text joined by a colon, or empty when the page has no note. A final
        // game with an empty list gets none, because nothing more is to be expected.
        const char* note;
        // The heading that marks a break or the end: set for half time and for a final game, empty
        // in the other rows.
        const char* marker;
        // True when the score can't be relied on to be current. For a live game it turns on at
        // five minutes: 4 gives false, 5 gives true. It is also true when the start has passed but
        // the feed still says scheduled, even with a score fetched half a minute ago. A final game
        // an hour old isn't lagging, nor is a scheduled one whose start is a day gone.
        bool lag;
        // The age in whole minutes, with half a minute reading as just now.
        const char* updated;
    } cases[] = {
        {"live football without an event list", with(game("a", -30, Status::live), std::nullopt),
         "notice:Goal scorers and cards aren't in this score feed. The score and the clock still update.", "", false, ""},
        {"live with an empty list", with(game("b", -30, Status::live), events({})), "text:No goals or cards yet.", "", false, ""},
        {"live basketball without a list", with(game("c", -30, Status::live), std::nullopt, "basketball"),
         "text:No goals or cards yet.", "", false, ""},
        {"upcoming", with(game("d", 60), std::nullopt), "text:Nothing yet. It starts at 10:00\u202fAM.", "", false, ""},
        {"under way", with(game("e", -10), std::nullopt, {}, 0.5), "text:Waiting for the score feed to start this game.", "",
         true, "just now"},
        {"half time", with(game("f", -50, Status::halftime), events({goal})), "", "Half-time", false, ""},
        {"final without a list", with(game("g", -120, Status::final), std::nullopt),
         "notice:Goal scorers and cards aren't in this score feed. The score and the clock still update.", "Full time", false, ""},
        {"final with an empty list", with(game("h", -120, Status::final), events({}), {}, 60), "", "Full time", false, "60 min ago"},
        {"postponed", with(game("i", -10, Status::postponed), std::nullopt), "", "", false, ""},
        {"long past its length", with(game("j", -24 * 60), std::nullopt), "", "", false, ""},
        {"live, four minutes old", with(game("k", -30, Status::live), events({goal}), {}, 4), "", "", false, "4 min ago"},
        {"live, five minutes old", with(game("l", -30, Status::live), events({goal}), {}, 5), "", "", true, "5 min ago"},
    };
    for (const auto& c : cases) {
        // Replaces the list, so the game of the row before is gone and can't affect this one.
        world.rig.games = {c.game};
        const QVariantMap page = sports.match(QString::fromStdString(c.game.id));
        const QVariantMap note = page["note"].toMap();
        EXPECT_EQ(note.isEmpty() ? "" : (note["kind"].toString() + ":" + note["text"].toString()).toStdString(), c.note) << c.what;
        EXPECT_EQ(page["marker"].toMap()["title"].toString(), c.marker) << c.what;
        EXPECT_EQ(page["lag"].toBool(), c.lag) << c.what;
        // Stays empty when the page has no fact with this label, which is what the rows without a
        // fetch time expect.
        QString updated;
        for (const QVariant& fact : page["facts"].toList())
            if (fact.toMap()["label"] == "Score updated") updated = fact.toMap()["value"].toString();
        EXPECT_EQ(updated, c.updated) << c.what;
    }
    // An unknown id still yields a page, one that says the game is missing.
    EXPECT_TRUE(sports.match("gone")["missing"].toBool());
}

// How old the score is reads as one phrase, so each language puts the number where it belongs.
TEST_F(SportsPages, TheScoresAgeReadsInTheChosenLanguage) {
    ScoreGame g = game("g", -30, Status::live);
    g.fetchedAt = now - 5 * 60;
    world.rig.games = {g};
    // The number sits in the middle in German, leads in Japanese, and in Arabic is written with
    // that script's own digits. Gluing a number to a translated unit could not give all three.
    const struct {
        const char* language;
        const char* updated;
    } cases[] = {{"de", "vor 5 Min."}, {"ja", "5分前"}, {"ar", "قبل ٥ د"}};
    for (const auto& c : cases) {
        // Made before match() is called and kept in scope until the text is compared, because the
        // words are chosen while the facts are being built.
        const content::test::ShippedLanguage shown(c.language);
        const QVariantList facts = sports.match("g")["facts"].toList();
        ASSERT_FALSE(facts.isEmpty()) << c.language;
        // The age has to be the last fact. Looking it up by label would not work here, since the
        // label is translated as well.
        EXPECT_EQ(facts.back().toMap()["value"].toString().toStdString(), c.updated) << c.language;
    }
}

TEST_F(SportsPages, ACardShowsTheLastThreeEventsAndSaysWhenTheScoreIsOld) {
    ScoreGame g = game("g", -60, Status::live);
    // Stored out of order on purpose. By time they run A 5, B 20, C 45, D 45+2, E 50, so the card
    // shows C, D and E and counts A and B as two more. C and D share minute 45, and only the extra
    // minutes put D after C.
    g.events = std::vector<ScoreEvent>{{.type = "goal", .side = "home", .player = "E", .minute = 50},
                                       {.type = "goal", .side = "home", .player = "A", .minute = 5},
                                       {.type = "yellow", .side = "away", .player = "D", .minute = 45, .extra = 2},
                                       {.type = "red", .side = "away", .player = "C", .minute = 45},
                                       {.type = "goal", .side = "away", .player = "B", .minute = 20}};
    // A card warns from three minutes on, sooner than the match page's lag at five. Half time
    // counts as still running, a final score doesn't go stale, and a game with no fetch time has
    // no age to show.
    const struct {
        const char* what;
        Status status;
        std::optional<double> fetchedMinutesAgo;
        const char* stale;
    } cases[] = {{"three minutes old", Status::live, 3, "Score updated 3 min ago"},
                 {"two minutes old", Status::live, 2, ""},
                 {"at half time", Status::halftime, 4, "Score updated 4 min ago"},
                 {"final an hour ago", Status::final, 60, ""},
                 {"never fetched", Status::live, std::nullopt, ""}};
    for (const auto& c : cases) {
        g.status = c.status;
        g.fetchedAt = c.fetchedMinutesAgo ? std::optional(now - *c.fetchedMinutesAgo * 60) : std::nullopt;
        world.rig.games = {g};
        const QVariantMap card = sports.card("g");
        EXPECT_EQ(card["stale"].toString(), c.stale) << c.what;
        QStringList shown;
        for (const QVariant& e : card["events"].toList()) shown.push_back(e.toMap()["words"].toString());
        EXPECT_EQ(shown.join("|"), "C, red card|D, yellow card|E") << c.what;
        EXPECT_EQ(card["more"].toString(), "+2 more") << c.what;
    }
    // With no events the card has neither rows nor a count of further ones, rather than "+0 more".
    g.events = std::vector<ScoreEvent>{};
    world.rig.games = {g};
    EXPECT_EQ(sports.card("g")["more"].toString(), "");
    EXPECT_TRUE(sports.card("g")["events"].toList().isEmpty());
}

TEST_F(SportsPages, TheMatchPageSaysHowTheGameIsFollowed) {
    ScoreGame theirs = game("theirs", 60, Status::scheduled, "Berg", "Tal");
    ScoreGame ours = game("ours", 60);
    // One game between strangers and one with the followed team, so the three answers none, picked
    // and team can all be reached.
    world.rig.games = {theirs, ours};
    EXPECT_EQ(sports.match("theirs")["follow"].toString(), "none");
    sports.togglePick("theirs");
    EXPECT_EQ(sports.match("theirs")["follow"].toString(), "picked");
    sports.togglePick("theirs");
    EXPECT_EQ(sports.match("theirs")["follow"].toString(), "none");
    // The team comes first: neither a pick nor a skip changes the word for a game the followed
    // team plays in.
    sports.togglePick("ours");
    sports.setSkipped("ours", true);
    EXPECT_EQ(sports.match("ours")["follow"].toString(), "team") << "picked and skipped, still the team's";
}

TEST_F(SportsPages, AStoredListOfTwelveCountsTenAndDimsTheRest) {
    std::vector<helpers::FollowedTeam> twelve;
    // Puts twelve in through the rig, past the limit of ten that picking on the screen keeps to.
    // The stored list is shown whole, but the count stops at 10 and only the first ten chips,
    // index 0 to 9, are current.
    for (int i = 0; i < 12; ++i) twelve.push_back(team("t" + std::to_string(i)));
    world.rig.follow(twelve);
    const QVariantMap page = sports.teams();
    EXPECT_EQ(page["followedCount"].toString(), "10 of 10 followed");
    EXPECT_TRUE(page["limitNote"].toBool());
    const QVariantList chips = page["chips"].toList();
    ASSERT_EQ(chips.size(), 12);
    EXPECT_TRUE(chips[9].toMap()["current"].toBool());
    EXPECT_FALSE(chips[10].toMap()["current"].toBool());
    sports.removeTeam("t11");
    EXPECT_EQ(sports.teams()["chips"].toList().size(), 11) << "a dimmed chip still stops following";
    // With nobody followed the two counts differ: one goes blank, the other still spells out 0 of
    // 10.
    world.rig.follow({});
    EXPECT_EQ(sports.teams()["followedCount"].toString(), "");
    EXPECT_EQ(sports.teams()["yourTeamsCount"].toString(), "0 of 10 followed");
}

TEST_F(SportsPages, TheTeamsProblemStandsBackWhileTheBannerOffersARetry) {
    // The league is changed before the page is shown, so this load counts as the user's choice and
    // its failure is announced in the banner.
    sports.setLeague("BL1");
    sports.showTeams();
    world.answerTeams(app::ScoresReply{500, ""});
    const QVariantMap page = sports.teams();
    EXPECT_EQ(page["outcome"].toMap()["title"].toString(), "Bundesliga teams can't load right now");
    EXPECT_FALSE(page["problem"].isValid()) << "the banner says it already";
    // The problem is held all along and only hidden by a banner that offers the retry. Dismissing
    // the banner brings it back.
    sports.dismissOutcome();
    EXPECT_EQ(sports.teams()["problem"].toMap()["text"].toString(),
              "The teams can't load right now. Check your connection and try again.");
    sports.setLeague("SA");
    EXPECT_FALSE(sports.teams()["problem"].isValid()) << "another league's problem";
    // Leaving cancels the announcement, not the load: the answer that comes afterwards still fills
    // the list, which then counts 1 of 1.
    sports.leaveTeams();
    world.answerTeams({"1:Roma"});
    EXPECT_FALSE(sports.teams()["outcome"].isValid()) << "the tab went: its load says nothing";
    EXPECT_EQ(sports.teams()["count"].toString(), "1 of 1");
}

TEST_F(SportsPages, OfflineALeagueNeverLoadedSaysWhyWithoutARetry) {
    // Set before the page is shown, so there is no answer to supply: the failure is known as soon
    // as the call returns.
    world.rig.online = false;
    sports.showTeams();
    QVariantMap page = sports.teams();
    EXPECT_EQ(page["problem"].toMap()["text"].toString(), QString::fromUtf8("Live scores need Online mode (Settings \u203A Privacy)."));
    EXPECT_FALSE(page["problem"].toMap()["online"].toBool()) << "an info notice, no retry";
    EXPECT_FALSE(page["outcome"].isValid()) << "the first load is silent";
    sports.retryTeams();
    page = sports.teams();
    EXPECT_EQ(page["outcome"].toMap()["title"].toString(), "Live scores need Online mode");
    EXPECT_FALSE(page["outcome"].toMap()["retryable"].toBool());
    // Compare the failed load above, where a banner with a retry hides the notice. This banner has
    // none, so both are shown.
    EXPECT_TRUE(page["problem"].isValid()) << "a failure that cannot be retried leaves the notice";
}

TEST_F(SportsPages, TheTeamSearchMatchesNamesAndCodesWhateverTheirCase) {
    sports.showTeams();
    world.answerTeams({"1:Harbour", "2:Hill", "3:M\u00fcnchen"});
    // Sets the query and joins the names left over, in list order. The query stays set after the
    // call, so the count at the end still belongs to the last search.
    const auto found = [&](const QString& query) {
        sports.setQuery(query);
        QStringList names;
        for (const QVariant& t : sports.teams()["matches"].toList()) names.push_back(t.toMap()["name"].toString());
        return names.join(",");
    };
    EXPECT_EQ(found(""), QString::fromUtf8("Harbour,Hill,M\u00fcnchen"));
    EXPECT_EQ(found("HAR"), "Harbour");
    // The plain u finds the one with an umlaut, so accents are ignored as well as case.
    EXPECT_EQ(found("munchen"), QString::fromUtf8("M\u00fcnchen"));
    EXPECT_EQ(found("zz"), "");
    EXPECT_EQ(sports.teams()["count"].toString(), "0 of 3");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
