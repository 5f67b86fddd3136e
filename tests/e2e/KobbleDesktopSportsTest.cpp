#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

TEST_F(KobbleDesktop, aDebugGoalIsActedOutOnTheFloorAndItsBoardDropsInAtTheTop) {
    BusRun run("debug");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "sports-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [unknown, named] = verb({"goal", "--style", "dance"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("reenact, celebrate"), std::string::npos) << named;
    // The play's moments pass on the stage's time, which the test moves on.
    ASSERT_EQ(verb({"hold"}).first, 0);

    const QImage alone = desktop->screenshot();
    const int petsAlone = drawnPixels(alone, bottom());
    // The sign's board is the one large white shape of the play.
    const auto white = [&](const QImage& shot) {
        int count = 0;
        const QRect band = bottom();
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) count += shot.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        return count;
    };
    const int whiteAlone = white(alone);
    const auto [played, said] = verb({"goal", "--style", "reenact"});
    ASSERT_EQ(played, 0) << said;
    EXPECT_NE(said.find("A sports moment plays"), std::string::npos) << said;
    // The board: a panel in the team's colours under the top of the screen.
    const QRect top(0, 0, screen().width(), 200);
    EXPECT_TRUE(steppedToScreen(verb, "sports-2-board", [&](const QImage& shot) { return screenPets.flatPixels(shot, top) > 3000; }))
        << kobble.session.output();
    // The play: the goal, its net and the ball among the pets, then the score held up on a sign.
    EXPECT_TRUE(steppedToScreen(verb, "sports-3-play", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > petsAlone + 6000; }))
        << kobble.session.output();
    EXPECT_TRUE(steppedToScreen(verb, "sports-4-sign", [&](const QImage& shot) { return white(shot) > whiteAlone + 4000; }))
        << kobble.session.output();
    const auto [bannered, told] = verb({"banner", "GO", "TEAM", "GO"});
    EXPECT_EQ(bannered, 0) << told;
    // The jumpers hang with their boards a little under the top of the screen, below the board.
    const QRect air(0, 90, screen().width(), 240);
    EXPECT_TRUE(steppedToScreen(verb, "sports-5-banner", [&](const QImage& shot) { return drawnPixels(shot, air) > 3000; }))
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aDebugCardIsShownByTheRefereeUnderItsNameStripAndAClubsPanelSpellsTheGoal) {
    BusRun run("matchday");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "matchday-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto count = [](const QImage& shot, const QRect& area, QRgb colour) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) found += shot.pixel(x, y) == colour ? 1 : 0;
        return found;
    };
    // A card the score service names no colour for: a red one, under a red "RED CARD" strip.
    const QRgb red = qRgb(0xD7, 0x26, 0x3D);
    const QRect lower(0, screen().height() - 420, screen().width(), 420);
    // The card's moments pass on the stage's time, which the test moves on.
    ASSERT_EQ(verb({"hold"}).first, 0);
    const int redAlone = count(desktop->screenshot(), lower, red);
    const auto [booked, said] = verb({"goal", "--kind", "card"});
    ASSERT_EQ(booked, 0) << said;
    int withStrip = 0;
    EXPECT_TRUE(steppedToScreen(verb, "matchday-2-strip", [&](const QImage& shot) {
        withStrip = count(shot, lower, red);
        return withStrip > redAlone + 1500;
    })) << kobble.session.output();
    // Then the card itself, held up by the referee.
    EXPECT_TRUE(steppedToScreen(verb, "matchday-3-card", [&](const QImage& shot) { return count(shot, lower, red) > withStrip + 150; }))
        << kobble.session.output();
    const auto [refused, told] = verb({"club-goal", "rocket", "#EF0107", "#FFFFFF"});
    EXPECT_EQ(refused, 1);
    EXPECT_NE(told.find("cannon, seagulls"), std::string::npos) << told;
    const auto [shown, answer] = verb({"club-goal", "cannon", "#EF0107", "#FFFFFF"});
    ASSERT_EQ(shown, 0) << answer;
    const QRect top(0, 0, screen().width(), 260);
    EXPECT_TRUE(steppedToScreen(verb, "matchday-4-club-goal", [&](const QImage& shot) { return count(shot, top, qRgb(0xEF, 0x01, 0x07)) > 8000; }))
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aDebugPartyLinesTheFansUpWithTheirPropsUnderTheGoalBoard) {
    BusRun run("party");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "party-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [unknown, named] = verb({"party", "no.such.piece"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("puddle.conga"), std::string::npos) << named;
    // The piece's moments pass on the stage's time, which the test moves on.
    ASSERT_EQ(verb({"hold"}).first, 0);
    const int petsAlone = drawnPixels(desktop->screenshot(), bottom());
    const auto [played, said] = verb({"party", "puddle.conga"});
    ASSERT_EQ(played, 0) << said;
    const QRect top(0, 0, screen().width(), 200);
    EXPECT_TRUE(steppedToScreen(verb, "party-2-board", [&](const QImage& shot) { return screenPets.flatPixels(shot, top) > 3000; }))
        << kobble.session.output();
    // The fans with their props and clothes, dancing; then the score held up on a sign.
    EXPECT_TRUE(steppedToScreen(verb, "party-3-dance", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > petsAlone + 1500; }))
        << kobble.session.output();
    // The sign's orange stripe, raised 4.8 s into the piece.
    const auto stripe = [&](const QImage& shot) {
        int found = 0;
        const QRect lower(0, screen().height() - 420, screen().width(), 420);
        for (int y = lower.top(); y <= lower.bottom(); ++y)
            for (int x = lower.left(); x <= lower.right(); ++x) found += shot.pixel(x, y) == qRgb(0xFF, 0x9A, 0x62) ? 1 : 0;
        return found;
    };
    EXPECT_TRUE(steppedToScreen(verb, "party-4-sign", [&](const QImage& shot) { return stripe(shot) > 300; })) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aFollowedTeamsGoalIsPlayedByItsFansWithTheScoreBugInTheCorner) {
    BusRun run("scores");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "scores-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const QRect corner(0, 0, 420, 140);
    const QImage alone = desktop->screenshot();
    const int petsAlone = drawnPixels(alone, bottom());
    const int cornerAlone = screenPets.flatPixels(alone, corner);
    const auto [played, said] = verb({"score", "goal", "style=Reenactments"});
    ASSERT_EQ(played, 0) << said;
    // The bug: the teams, their colours and the score, in the display's top corner, looked for
    // while the stage is held with it up.
    EXPECT_TRUE(scoreBugShown(verb, "scores-2-bug", corner, cornerAlone + 2000)) << kobble.session.output();
    // The goal acted out among the pets, where no card comes.
    std::string status;
    EXPECT_TRUE(pollUntil([&] { return (status = verb({"sports-status"}).second).starts_with("A sports scene plays"); },
                          patience))
        << status;
    EXPECT_TRUE(waitForScreen(
        "scores-3-goal", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > petsAlone + 6000; }))
        << kobble.session.output();
    const auto [unread, told] = verb({"score"});
    EXPECT_EQ(unread, 1) << told;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The scores service's answer to a poll of the Premier League: Harbour City at home to Hill Rovers,
// kicked off ten minutes ago, with the goals scored so far; the teams go by the ids of the
// recorded league table.
QByteArray harbourPlaying(std::int64_t harbourGoals, signals::ScoreGame::Status status = signals::ScoreGame::Status::live) {
    using signals::ScoreGame;
    ScoreGame game{.id = "g1",
                   .league = "PL",
                   .start = core::Date::now().secondsSince1970 - 600,
                   .status = status,
                   .minute = 10,
                   .home = {"57", "Harbour City", "Harbour", "HAR"},
                   .away = {"61", "Hill Rovers", "Rovers", "HIL"},
                   .score = {harbourGoals, 0},
                   .events = std::vector<signals::ScoreEvent>{}};
    for (std::int64_t goal = 1; goal <= harbourGoals; ++goal)
        game.events->push_back({.type = "goal", .side = "home", .player = "Ada", .minute = 8 + goal});
    return QByteArray::fromStdString(*core::encodeText(signals::ScoresResponse{{game}}));
}

// Kobble configured with the service on loopback, following Harbour City: a poll sets the game
// as it stands, the next one, a goal later, brings the score bug to the display's corner, and
// after the final the league table comes as a card (asked for at once, not 240 s later).
TEST_F(KobbleDesktop, aFollowedTeamsGoalAndFinalFromTheServicePlayWithTheScoreBugAndTheTable) {
    LoopbackService service;
    const std::string poll = "/api/v1/scores?leagues=PL";
    service.answer(poll, {.body = harbourPlaying(0)});
    service.answer("/api/v1/scores/standings?league=PL", {.body = platform::test::recorded("score-standings-pl.json")});
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("scores", [](helpers::HelperSetting& setting) {
        setting.on = true;
        setting.options["teams"] =
            helpers::FollowedTeam::encode({{.id = "57", .tla = "HAR", .name = "Harbour City", .league = "PL"}});
    });
    BusRun run = servedRun("served-scores", service, preferences);
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "served-scores-1-pets"));
    const auto polled = [&] { return std::ranges::count(service.requests(), "GET " + poll + " HTTP/1.1"); };
    const auto asked = [&] {
        std::string lines;
        for (const std::string& line : service.requests()) lines += line + "\n";
        return lines;
    };
    ASSERT_TRUE(pollUntil([&] { return polled() >= 1; }, startSeconds)) << asked() << kobble.session.output();

    const QRect corner(0, 0, 420, 140);
    const int cornerBefore = screenPets.flatPixels(desktop->screenshot(), corner);
    service.answer(poll, {.body = harbourPlaying(1)});
    // Polled every 20 s while the game is on; the goal is told from the next one.
    ASSERT_TRUE(pollUntil([&] { return polled() >= 2; }, 3 * startSeconds)) << asked();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    EXPECT_TRUE(scoreBugShown(verb, "served-scores-2-bug", corner, cornerBefore + 2000)) << home.diagnosticsLog();
    keepScreen("served-scores-3-goal");

    service.answer(poll, {.body = harbourPlaying(1, signals::ScoreGame::Status::final)});
    std::string said;
    ASSERT_TRUE(saysUntil(verb, {"score-table"}, "The league table is asked for.", 4 * startSeconds, said)) << said << asked();
    keepScreen("served-scores-4-final");
    EXPECT_TRUE(saysUntil(verb, {"helper-card"}, "scores: Harbour are 2nd in the Premier League", 2 * startSeconds, said))
        << said << asked();
    QImage card;
    EXPECT_TRUE(restingCard(verb, "served-scores-5-table", card)) << said;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// How many pixels of `area` are within a few steps of `colour`.
int pixelsLike(const QImage& shot, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 12) ++count;
        }
    return count;
}

// The sports app opened by its link, on the service on loopback: its Teams tab lists the Premier
// League's teams, a click follows Harbour City and the banner says so, and back on Games the
// team's coming games load and are listed.
TEST_F(KobbleDesktop, aTeamFollowedInTheSportsAppListsItsComingGamesUnderGames) {
    LoopbackService service;
    const std::string teams = "/api/v1/scores/teams?league=PL";
    const std::string fixtures = "/api/v1/scores/fixtures?league=PL";
    service.answer(teams, {.body = platform::test::recorded("score-teams-pl.json")});
    service.answer(fixtures, {.body = platform::test::recorded("score-fixtures-pl.json")});
    BusRun run = servedRun("sports-app", service, walkedInCards());
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "sports-app-1-pets"));
    const auto asked = [&](const std::string& path) {
        return std::ranges::count(service.requests(), "GET " + path + " HTTP/1.1") > 0;
    };
    Program link({KOBBLE_BINARY, "kobble://open?screen=sports"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    const QRect above(0, 0, screen().width(), 700);
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    // The sports app's page in the panel, as `kobble debug view` names it.
    const std::string sportsPage = "panelView/appPage/sportsApp";
    QImage page;
    const auto panel = restingView(debugVerb, sportsPage, above, 150'000, "sports-app-2-games", page);
    ASSERT_TRUE(panel) << kobble.session.output();
    const QImage empty = page;

    // The tabs stand at the top of the page; the first team's chip stands under the finder bar,
    // lower when a notice about live scores stands above it (the ui tests' pages of both states).
    const QPoint teamsTab = panel->topLeft() + QPoint(290, 82);
    const QPoint gamesTab = panel->topLeft() + QPoint(110, 82);
    ASSERT_TRUE(clickUntil(teamsTab, "sports-app-3-teams", [&](const QImage&) { return asked(teams); }))
        << kobble.session.output();
    ASSERT_TRUE(restingView(debugVerb, sportsPage, *panel, 150'000, "sports-app-3-teams", page)) << kobble.session.output();
    // Followed: the banner's green stands above the tab's content.
    const QRect banner(panel->left(), panel->top() + 180, panel->width(), 200);
    const QColor followedGreen(0xDF, 0xF5, 0xE6);
    const auto followed = [&](const QImage& shot) { return pixelsLike(shot, banner, followedGreen) > 5000; };
    // The notice comes and goes as the helper's state settles, so the chip is placed anew for
    // each click.
    const QColor noticeFill(0xEA, 0xF6, 0xFB);
    const auto harbour = [&] {
        const bool notice = pixelsLike(desktop->screenshot(), QRect(panel->left() + 20, panel->top() + 200, 40, 30), noticeFill) > 600;
        return panel->topLeft() + QPoint(60, notice ? 312 : 240);
    };
    QImage shot;
    const bool followedNow = press([&] { return QRect(harbour(), QSize(1, 1)); },
                                   [&] { return followed(shot = desktop->screenshot()); });
    render::test::savePicture(shot, artifacts() / "sports-app-4-followed.png");
    ASSERT_TRUE(followedNow) << kobble.session.output();

    ASSERT_TRUE(clickUntil(gamesTab, "sports-app-5-games", [&](const QImage& shot) {
        return asked(fixtures) && shot.copy(*panel) != page.copy(*panel);
    })) << kobble.session.output();
    QImage games;
    ASSERT_TRUE(restingView(debugVerb, sportsPage, *panel, 150'000, "sports-app-5-games", games)) << kobble.session.output();
    // The coming games' rows, with their switches in the toggle's green, where the empty state stood.
    const QRect coming(panel->left(), panel->top() + 100, panel->width(), 300);
    EXPECT_GT(pixelsLike(games, coming, QColor(0x3D, 0xB3, 0x6B)), 400) << "no switched-on game rows";
    EXPECT_NE(games.copy(coming), empty.copy(coming));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A copy set up with no service: the sports app says so where it would offer to turn live scores
// on, and the Teams tab, clicked, says so too rather than that the teams failed to load.
TEST_F(KobbleDesktop, withoutAServiceTheSportsAppSaysNoneIsSetUp) {
    BusRun run("sports-unserved");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "sports-unserved-1-pets"));
    Program link({KOBBLE_BINARY, "kobble://open?screen=sports"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const std::string sportsPage = "panelView/appPage/sportsApp";
    const auto shown = [&](const std::string& item) {
        return debugVerb({"view", sportsPage + "/" + item}).first == 0;
    };
    QImage page;
    const auto panel = restingView(debugVerb, sportsPage, QRect(0, 0, screen().width(), 700), 150'000,
                                   "sports-unserved-2-games", page);
    ASSERT_TRUE(panel) << kobble.session.output();
    EXPECT_TRUE(shown("scoresUnserved"));
    EXPECT_FALSE(shown("scoresOff")) << "no Turn on that would bring nothing";
    EXPECT_TRUE(pollUntil([&] { return shown("moreProblem"); }, patience));
    EXPECT_FALSE(shown("moreProblem/noticeRetry"));

    const QPoint teamsTab = panel->topLeft() + QPoint(290, 82);
    ASSERT_TRUE(clickUntil(teamsTab, "sports-unserved-3-teams", [&](const QImage&) {
        return shown("teamsProblem");
    })) << kobble.session.output();
    EXPECT_FALSE(shown("teamsProblem/noticeRetry")) << "trying again cannot help";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
