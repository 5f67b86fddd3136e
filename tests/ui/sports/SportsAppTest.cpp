/*
 * Runs the sports app in the real panel and follows a user through its Games, Teams and Options
 * tabs and the page of a single match. SportsWorld holds the scores model, the household and a
 * service whose requests are recorded and answered by the test; PanelOnScreen shows the panel and
 * finds items by object name. A test usually sets the world, opens the app, clicks, answers what
 * was asked and settles before it looks. When the world changes behind an open panel,
 * sports.refresh() brings the views up to date.
 */
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/helpers/HelperViews.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SportsWorld.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using signals::ScoreGame;
using Status = ScoreGame::Status;

// The real panel at the sports app, over the sports world, in each look.
struct SportsApp : ::testing::TestWithParam<test::ScreenLook> {
    // Declared before the screen so that it is destroyed after it: the panel's views read this
    // world until they are gone.
    test::SportsWorld world;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    // Game times are set relative to the rig's own clock, so "in an hour" doesn't depend on when
    // the tests run.
    double now = world.rig.now().secondsSince1970;

    // The view is registered before the panel opens, or the sports page would have nothing to
    // show. Bo is added before Pip, and later tests count on that order: the first pet is Bo and
    // the second is Pip.
    SportsApp() {
        SportsViews::registerWith(screen.router, world.sports);
        // Closes the loop from a clicked game to its page: the world reports the opened id, and
        // the router goes there.
        world.openedThen = [this](const std::string& game) { screen.router.openSportsGame(game); };
        world.rig.addPet("Bo");
        world.rig.addPet("Pip");
    }
    std::string look() const { return GetParam().name; }

    // Returns false when the panel doesn't open or the page is absent, so a test can stop at once
    // with ASSERT_TRUE.
    bool openSports() {
        if (!screen.open()) return false;
        screen.router.openApp(PanelApp::sports);
        screen.settle();
        return screen.find("sportsApp") != nullptr;
    }
    // Scrolls the page so the item shows, as a user would, then clicks it.
    bool click(const QString& name) { return screen.press(name); }
    // The "(none)" tells an absent item from one whose text is empty. Passing under narrows the
    // search where several items share a name.
    QString textOf(const QString& name, QQuickItem* under = nullptr) const {
        const QQuickItem* item = screen.find(name, under);
        return item ? item->property("text").toString() : QStringLiteral("(none)");
    }
};

TEST_P(SportsApp, OpensOnGamesWithItsTabsAndSaysLiveScoresAreOff) {
    ASSERT_TRUE(openSports()) << "the panel shows the page once its view is registered";
    EXPECT_TRUE(screen.find("gamesView"));
    EXPECT_TRUE(screen.find("sportsTabs"));
    EXPECT_FALSE(screen.find("sportsBanner"));
    EXPECT_FALSE(screen.find("teamFinder")) << "the finder bar belongs to the Teams tab";
    EXPECT_TRUE(screen.find("scoresOff"));
    EXPECT_FALSE(screen.find("scoresJustOn"));
    EXPECT_TRUE(screen.find("noTeamPicked"));
    screen.keep("sports-games-empty-" + look());

    // Scrolled, the page slides under the tab row, which stays where it was.
    QQuickItem* tabs = screen.find("sportsTabs");
    // Positions are taken in scene coordinates before the scroll, since an item's own y stays the
    // same when its parent moves.
    const qreal tabsAt = tabs->mapToScene(QPointF()).y();
    const qreal emptyAt = screen.find("noTeamPicked")->mapToScene(QPointF()).y();
    auto* scroller = screen.find("sportsApp")->property("scroller").value<QQuickItem*>();
    ASSERT_TRUE(scroller);
    scroller->setProperty("contentY", 120);
    screen.settle();
    EXPECT_DOUBLE_EQ(tabs->mapToScene(QPointF()).y(), tabsAt);
    EXPECT_DOUBLE_EQ(screen.find("noTeamPicked")->mapToScene(QPointF()).y(), emptyAt - 120) << "the content moved";
    // Back to the top, so the clicks below start from the unscrolled page.
    scroller->setProperty("contentY", 0);
    screen.settle();

    ASSERT_TRUE(click("emptyAction"));
    EXPECT_TRUE(screen.find("teamsView")) << "Choose a team opens the Teams tab";
    EXPECT_TRUE(screen.find("teamFinder"));
    // The notices share one button name, and here the button is "Turn on" rather than a retry.
    ASSERT_TRUE(click("noticeRetry"));
    EXPECT_TRUE(world.rig.scores.scoresOn()) << "Turn on";
    EXPECT_FALSE(screen.find("scoresOff"));
}

TEST_P(SportsApp, WithoutAServiceSaysSoRatherThanOfferToTurnOnOrTryAgain) {
    // Set before the app opens, so the very first drawing already has to know that no service
    // exists.
    world.rig.service.served = false;
    ASSERT_TRUE(openSports());
    EXPECT_EQ(textOf("scoresUnserved"), QString::fromUtf8(app::ScoresModel::unservedText));
    EXPECT_FALSE(screen.find("scoresOff")) << "turning on would bring nothing";
    EXPECT_FALSE(screen.find("scoresOffline"));
    QQuickItem* more = screen.find("moreProblem");
    ASSERT_TRUE(more);
    EXPECT_EQ(more->property("text").toString(), QString::fromUtf8(app::ScoresModel::fixturesUnservedText));
    EXPECT_EQ(more->property("tone").toString(), "info") << "not a failure to retry";
    // Searched inside this notice alone, because another notice's button has the same name.
    EXPECT_FALSE(screen.find("noticeRetry", more));
    // With no service the app must not even ask; the Teams tab is held to the same below.
    EXPECT_TRUE(world.rig.service.asked.empty());
    screen.keep("sports-games-unserved-" + look());

    ASSERT_TRUE(click("segment-1"));
    EXPECT_TRUE(world.rig.service.teamsAsked.empty());
    QQuickItem* teams = screen.find("teamsProblem");
    ASSERT_TRUE(teams);
    EXPECT_EQ(teams->property("text").toString(), QString::fromUtf8(app::ScoreTeams::unservedText));
    EXPECT_EQ(teams->property("tone").toString(), "info");
    EXPECT_FALSE(screen.find("noticeRetry", teams)) << "trying again cannot help";
    screen.keep("sports-teams-unserved-" + look());
}

TEST_P(SportsApp, FollowingATeamListsItsGamesUnderGames) {
    ASSERT_TRUE(openSports());
    ASSERT_TRUE(click("segment-1"));
    // With nothing chosen yet, the tab asks for one league, "PL", and asks once.
    ASSERT_EQ(world.rig.service.teamsAsked, std::vector<std::string>{"PL"});
    EXPECT_TRUE(screen.find("teamSkeleton")) << "while the league loads";
    // Each entry is an id and a name joined by a colon; the id is what the chips and rows are
    // named by.
    world.answerTeams({"57:Harbour", "61:Hill Rovers", "62:Dock United"});
    screen.settle();
    EXPECT_EQ(textOf("sportsBanner"), "(none)") << "the first load says nothing";

    // A QPointer turns null when its item is destroyed. Checking it for null as well as for
    // equality tells a kept chip from a rebuilt one that bears the same name.
    const QPointer<QQuickItem> chip = screen.find("team:57");
    world.sports.refresh();
    screen.settle();
    EXPECT_TRUE(chip && chip == screen.find("team:57")) << "an unchanged list keeps its chips";
    ASSERT_TRUE(click("team:57"));
    const auto followed = world.rig.scores.allFollowedTeams();
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(followed.size(), 1U);
    EXPECT_EQ(followed[0].zida->size(), 1U) << "one cheering pet";
    ASSERT_TRUE(screen.find("sportsBanner"));
    EXPECT_TRUE(screen.find("chip:57"));
    EXPECT_TRUE(screen.find("teamRow:57"));
    EXPECT_EQ(textOf("cheerersSentence"), "Bo cheers for it.");
    screen.keep("sports-teams-" + look());

    ASSERT_TRUE(click("segment-0"));
    EXPECT_FALSE(screen.find("sportsBanner")) << "the banner is the Teams tab's";
    ASSERT_EQ(world.rig.service.asked.size(), 1U) << "the team's league loads";
    // The second game is 26 hours from now, more than the longest local day, so it falls on
    // another date and needs a second day heading.
    world.answerGames({app::test::scoreGame("g1", now + 3600, Status::scheduled, "Harbour", "Hill"),
                       app::test::scoreGame("g2", now + 26 * 3600, Status::scheduled, "Dock", "Harbour")});
    // The scores part names its test teams "<name>-id": these games are the followed team's by name.
    screen.settle();
    ASSERT_TRUE(screen.find("gameRow:g1"));
    EXPECT_TRUE(screen.find("gameRow:g2"));
    EXPECT_TRUE(screen.find("day:1")) << "two local days";
    screen.keep("sports-games-" + look());

    ASSERT_TRUE(click("segment-1"));
    EXPECT_TRUE(screen.find("sportsBanner")) << "back on Teams, the banner shows again";
    // Pressing the chip of a followed team lets the team go again.
    ASSERT_TRUE(click("chip:57"));
    EXPECT_TRUE(world.rig.scores.allFollowedTeams().empty());
}

TEST_P(SportsApp, ALiveMatchOpensInFullAndBackReturnsToTheGames) {
    world.rig.follow({{.id = "Harbour-id", .tla = "HAR", .name = "Harbour", .league = "PL"}});
    // Kicked off 40 minutes before now and given its minute and score by hand, so the card has a
    // match under way to show.
    ScoreGame live = app::test::scoreGame("live", now - 40 * 60, Status::live, "Harbour", "Hill");
    live.minute = 38;
    live.score = {2, 1};
    live.fetchedAt = now;
    // Four events against a card that lists three, which is where "+1 more" comes from. Ana Lima
    // scores twice, so the minute is needed to tell her goals apart.
    live.events = std::vector<signals::ScoreEvent>{{.type = "goal", .side = "home", .player = "Ana Lima", .minute = 12},
                                                   {.type = "yellow", .side = "away", .player = "Bo Ek", .minute = 30},
                                                   {.type = "goal", .side = "away", .player = "Cy Dahl", .minute = 33, .detail = "penalty"},
                                                   {.type = "goal", .side = "home", .player = "Ana Lima", .minute = 36}};
    // The games are placed in the rig directly, so this test has no request to answer.
    world.rig.games = {live};
    ASSERT_TRUE(openSports());
    ASSERT_TRUE(screen.find("matchCard:live"));
    EXPECT_EQ(textOf("moreEvents"), "+1 more");
    screen.keep("sports-on-now-" + look());

    // The household moves on every second; a refresh that changed nothing rebuilds no row.
    const QPointer<QQuickItem> card = screen.find("matchCard:live");
    // The row's name is put together from the event's type, side, player and minute, so the same
    // event keeps the same name over a refresh.
    const QPointer<QQuickItem> row = screen.find("event:goal-home-Ana Lima-36-0");
    world.sports.refresh();
    screen.settle();
    EXPECT_TRUE(card && card == screen.find("matchCard:live"));
    EXPECT_TRUE(row && row == screen.find("event:goal-home-Ana Lima-36-0"));

    ASSERT_TRUE(click("matchCard:live"));
    // One click, one opened id: the page below came through the world's callback to the router.
    EXPECT_EQ(world.opened, std::vector<std::string>{"live"});
    ASSERT_TRUE(screen.find("matchDetail"));
    EXPECT_FALSE(screen.find("sportsTabs")) << "the detail stands alone";
    EXPECT_EQ(textOf("boardCentre"), QString::fromUtf8("2 \u2013 1"));
    EXPECT_TRUE(screen.find("event:goal-away-Cy Dahl-33-0"));
    EXPECT_TRUE(screen.find("followedNote")) << "through the team";
    screen.keep("sports-match-" + look());

    ASSERT_TRUE(click("allGames"));
    EXPECT_FALSE(screen.find("matchDetail"));
    EXPECT_TRUE(screen.find("gamesView"));
    EXPECT_TRUE(screen.find("sportsTabs"));
}

TEST_P(SportsApp, OfflineTheNoticeOpensThePrivacySettings) {
    world.rig.online = false;
    ASSERT_TRUE(openSports());
    QQuickItem* offline = screen.find("scoresOffline");
    ASSERT_TRUE(offline);
    EXPECT_FALSE(screen.find("scoresOff"));
    // Clicked inside the offline notice, since the other notices' buttons bear the same name.
    ASSERT_TRUE(screen.click("noticeRetry", Qt::LeftButton, offline));
    EXPECT_EQ(world.privacyOpened, 1);
}

TEST_P(SportsApp, WhileTheScoresServiceIsPausedItsCardStandsAboveTheTabsAndTheMatch) {
    // The key differs from "scores" by one letter, so a loose match of the names would wrongly
    // show the card.
    world.switches.services["score"] = {.enabled = false};
    world.rig.games = {app::test::scoreGame("live", now - 40 * 60, Status::live, "Harbour", "Hill")};
    ASSERT_TRUE(openSports());
    EXPECT_FALSE(screen.find("serviceNotice")) << "another service's switch";

    world.switches.services["scores"] = {.enabled = false, .message = "Back after the weekend."};
    // Changing the switch alone doesn't redraw the open page; the refresh makes it read the
    // switches again.
    world.sports.refresh();
    screen.settle();
    EXPECT_EQ(textOf("noticeMessage"), "Back after the weekend.");
    EXPECT_FALSE(screen.find("scoresOff")) << "no \"Turn on\" beside \"Paused\"";
    QQuickItem* notice = screen.find("serviceNotice");
    ASSERT_TRUE(notice);
    // Scene y grows downwards, so the smaller value is the higher item.
    EXPECT_LT(notice->mapToScene(QPointF()).y(), screen.find("sportsTabs")->mapToScene(QPointF()).y());
    screen.keep("sports-paused-" + look());

    screen.router.openSportsGame("live");
    screen.settle();
    ASSERT_TRUE(screen.find("matchDetail"));
    EXPECT_TRUE(screen.find("serviceNotice")) << "the match page keeps it";

    // The message is still set, so this shows that enabled alone decides whether the card stands.
    world.switches.services["scores"].enabled = true;
    world.sports.refresh();
    screen.settle();
    EXPECT_FALSE(screen.find("serviceNotice"));
}

TEST_P(SportsApp, ALeaguePickedInTheMenuListsItsGamesToFollow) {
    // "PL" is both featured and in a region, so it is listed twice, under popular and under
    // England. "BL1" is in a region alone, so it stays hidden until that region opens.
    world.rig.store({
        {.code = "PL", .name = "Premier League", .sport = "soccer", .featured = true, .region = "England", .country = "England"},
        {.code = "BL1", .name = "Bundesliga", .sport = "soccer", .region = "Germany", .country = "Germany"},
        {.code = "CL", .name = "Champions League", .sport = "soccer", .featured = true, .region = "European cups"}});
    world.rig.scores.refreshScoreCatalog();
    // Answers the leagues and games requests still pending from the refresh, then clears the
    // record so that the counts below start with the opening of the app.
    world.rig.service.answer(app::ScoresReply{200, R"({"leagues":[]})"});
    world.rig.service.answer(app::ScoresReply{200, R"({"games":[]})"});
    world.rig.service.asked.clear();
    ASSERT_TRUE(openSports());
    EXPECT_TRUE(screen.find("moreSkeleton")) << "the chosen league loads";
    world.answerGames({});
    ASSERT_TRUE(click("leagueMenu"));
    ASSERT_TRUE(screen.find("leaguePicker"));
    EXPECT_TRUE(screen.find("league:popular/PL"));
    EXPECT_TRUE(screen.find("league:England/PL")) << "the selected league's region is open";
    EXPECT_FALSE(screen.find("league:Germany/BL1"));
    screen.keep("sports-leagues-" + look());

    // The keys go to the window and not to a field, so the menu must have put the focus in its
    // search by itself.
    for (const char c : std::string("bundes")) QTest::keyClick(screen.window, c);
    screen.settle();
    EXPECT_TRUE(screen.find("league:Germany/BL1")) << "a match opens its section";
    EXPECT_FALSE(screen.find("league:England/PL"));
    screen.key(Qt::Key_Return);
    EXPECT_FALSE(screen.find("leaguePicker")) << "a pick closes the menu";
    EXPECT_EQ(textOf("leagueName"), "Bundesliga");
    // Two requests since the record was cleared: the league shown on opening and the one just
    // picked.
    ASSERT_EQ(world.rig.service.asked.size(), 2U);
    EXPECT_EQ(world.rig.service.asked.back().league, "BL1");
    // The answer has to come before the follow button exists, since the league's games are not
    // known until then.
    world.answerGames({app::test::scoreGame("b1", now + 7200, Status::scheduled, "Berg", "Tal")});
    screen.settle();
    ASSERT_TRUE(click("follow:b1"));
    EXPECT_EQ(world.rig.scores.pickedScoreGames().size(), 1U);
    EXPECT_EQ(textOf("follow:b1"), "Following");
    screen.keep("sports-more-games-" + look());
}

TEST_P(SportsApp, ASingleMatchIsFollowedAndLetGoFromItsPage) {
    world.rig.games = {app::test::scoreGame("x", now + 3600, Status::scheduled, "Berg", "Tal")};
    ASSERT_TRUE(openSports());
    screen.router.openSportsGame("x");
    screen.settle();
    // The start is an hour from now, so the rig's clock stands at 9:00 in the zone shown. A narrow
    // no-break space parts the time from "AM".
    EXPECT_EQ(textOf("timelineNote"), QString::fromUtf8("Nothing yet. It starts at 10:00\u202fAM."));
    EXPECT_FALSE(screen.find("endMarker"));
    ASSERT_TRUE(click("followMatch"));
    EXPECT_EQ(world.rig.scores.pickedScoreGames().size(), 1U);
    EXPECT_TRUE(world.rig.scores.scoresOn()) << "a picked game turns live scores on";
    ASSERT_TRUE(screen.find("stopFollowing"));
    screen.keep("sports-match-picked-" + look());
    ASSERT_TRUE(click("stopFollowing"));
    EXPECT_TRUE(world.rig.scores.pickedScoreGames().empty());
    EXPECT_TRUE(screen.find("followMatch"));

    // The feed loses the game while its page is open. The page must say so and offer a way back to
    // the games.
    world.rig.games.clear();
    world.sports.refresh();
    screen.settle();
    ASSERT_TRUE(screen.find("matchMissing")) << "the game went from the feed";
    ASSERT_TRUE(click("emptyAction"));
    EXPECT_TRUE(screen.find("gamesView"));
}

TEST_P(SportsApp, TheTeamsTabLetsPetsCheerUpToThreeAndStopsFollowing) {
    // With Bo and Pip this makes four pets, one more than a team may have cheering.
    const auto cy = world.rig.addPet("Cy");
    const auto dot = world.rig.addPet("Dot");
    const auto& pets = world.rig.household.zida;
    world.rig.follow({{.id = "57", .tla = "HAR", .name = "Harbour", .league = "PL", .zida = std::vector{pets[0].id.text()}}});
    ASSERT_TRUE(openSports());
    ASSERT_TRUE(click("segment-1"));
    world.answerTeams({"57:Harbour", "61:Hill Rovers"});
    screen.settle();
    // The button's name joins the team's id and the pet's id, so the same pet could have a button
    // under another team too.
    const auto cheer = [&](const core::Uuid& pet) { return click(QString::fromStdString("cheer:57:" + pet.text())); };
    ASSERT_TRUE(cheer(pets[1].id));
    EXPECT_EQ(textOf("cheerersSentence"), "Bo and Pip cheer for it.");
    ASSERT_TRUE(cheer(cy));
    // Bo, Pip and Cy fill the three places, so Dot is the one refused.
    ASSERT_TRUE(cheer(dot));
    EXPECT_TRUE(screen.find("fullTeam")) << "a fourth is refused";
    EXPECT_FALSE(screen.find("cheerersLine"));
    screen.keep("sports-cheering-" + look());
    ASSERT_TRUE(cheer(cy));
    EXPECT_FALSE(screen.find("fullTeam"));
    // Two names and not three: the refused Dot was not kept waiting for Cy's place.
    EXPECT_EQ(textOf("cheerersSentence"), "Bo and Pip cheer for it.");
    ASSERT_TRUE(click("remove:57"));
    EXPECT_TRUE(screen.find("noTeamsYet"));
    EXPECT_FALSE(screen.find("chip:57"));
}

TEST_P(SportsApp, ATeamWithoutACheererOffersThePetsThatCan) {
    world.rig.follow({{.id = "57", .tla = "HAR", .name = "Harbour", .league = "PL"}});
    // The status is set on the household's own pets by reference, before the app opens, so no pet
    // is free to cheer when the tab is first drawn.
    for (auto& pet : world.rig.household.zida) pet.status = brain::PetStatus{brain::petstatus::InBox{}};
    ASSERT_TRUE(openSports());
    ASSERT_TRUE(click("segment-1"));
    world.answerTeams({"57:Harbour"});
    screen.settle();
    EXPECT_TRUE(screen.find("noCheerer")) << "no pet can cheer";
    // Just Bo comes home, so the menu must offer him and leave out Pip, who is last and still in
    // the box.
    world.rig.household.zida.front().status = brain::PetStatus{brain::petstatus::Home{}};
    world.sports.refresh();
    screen.settle();
    ASSERT_TRUE(click("pickPet"));
    const QString bo = QString::fromStdString("menu-" + world.rig.household.zida.front().id.text());
    ASSERT_TRUE(screen.find(bo)) << "the pets that can cheer";
    EXPECT_FALSE(screen.find(QString::fromStdString("menu-" + world.rig.household.zida.back().id.text())));
    // Clicked where it stands, without the page scrolling that click() does first.
    ASSERT_TRUE(screen.click(bo));
    EXPECT_EQ(textOf("cheerersSentence"), "Bo cheers for it.");
}

TEST_P(SportsApp, TheOptionsTabHoldsTheLiveScoresHelpersOptions) {
    // Local to the test, so it is destroyed before the fixture's screen; the clean-up at the end
    // exists for this reason.
    test::HelperWorld helpers;
    helpers.registerWith(screen.router);
    ASSERT_TRUE(openSports());
    ASSERT_TRUE(click("segment-2"));
    EXPECT_FALSE(screen.find("gamesView"));
    EXPECT_TRUE(screen.find("sportsOptions"));
    screen.keep("sports-options-" + look());
    // The helpers' model goes before the panel that reads it.
    screen.window = nullptr;
    screen.router.closeAll();
    // Objects given to deleteLater wait for the event loop. Sending the deferred deletes now
    // destroys them while the helpers they read are still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A new tab rises into place as it fades in; with less motion asked for it is there at once.
TEST(SportsAppMotion, ANewTabRisesInUnlessTheDesktopAsksForLessMotion) {
    for (const bool reduce : {true, false}) {
        test::SportsWorld world;
        test::PanelOnScreen screen;
        // Set before the panel opens, so the first change of tab already follows it.
        screen.reduceMotion = reduce;
        SportsViews::registerWith(screen.router, world.sports);
        ASSERT_TRUE(screen.open());
        screen.router.openApp(PanelApp::sports);
        screen.settle();
        ASSERT_TRUE(screen.click("segment-1"));
        const QQuickItem* content = screen.find("sportsContent");
        ASSERT_TRUE(content);
        // Read right after the click, because a finished fade also stands at 1.0 and would look
        // the same as no fade.
        if (reduce) EXPECT_DOUBLE_EQ(content->opacity(), 1.0);
        else EXPECT_LT(content->opacity(), 1.0) << "still fading in";
    }
}

// Runs the whole SportsApp suite once for each look. The motion test above is a plain TEST and
// stays out of this.
INSTANTIATE_TEST_SUITE_P(Looks, SportsApp, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
