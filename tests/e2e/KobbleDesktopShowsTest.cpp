#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/StageTime.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// A show put on from the command line plays above the floor with its panel, and once its curtain
// has fallen the household remembers it.
TEST_F(KobbleDesktop, aShowPutOnFromTheCommandLinePlaysAndIsRemembered) {
    BusRun run("show");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "show-1-pets"));
    const auto verb = typedVerbs(home, sessionBus);

    const auto [started, said] = verb({"show", "contest.bake", "--speed", "4"});
    EXPECT_EQ(started, 0) << said;
    EXPECT_NE(said.find("Curtain up"), std::string::npos) << said;
    // The panel floats over the strip, well above the pets' heads, and the cast comes on below it.
    const QRect abovePets(0, screen().height() - 300, screen().width(), 200);
    EXPECT_TRUE(waitForScreen(
        "show-2-playing",
        [&](const QImage& shot) {
            const auto panel = drawnBounds(shot, abovePets);
            if (!panel || drawnPixels(shot, *panel) < 5'000) return false;
            const QRect strip(panel->center().x() - 320, floor().top(), 640, floor().height());
            return drawnPixels(shot, strip) > 3'000;
        },
        patience))
        << kobble.session.output();
    // While it plays the development verbs tell how far it got and picture its strip.
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const auto [asked, status] = debugVerb({"show-status"});
    EXPECT_EQ(asked, 0) << status;
    EXPECT_NE(status.find("contest.bake "), std::string::npos) << status;
    // Half-way the contestants work at their stations under the panel.
    const auto progress = [&] {
        const std::string said = debugVerb({"show-status"}).second;
        const auto blank = said.find(' ');
        return blank == std::string::npos ? -1 : std::atoi(said.c_str() + blank + 1);
    };
    EXPECT_TRUE(moveOnUntil(debugVerb, 1, [&] { return progress() >= 40; })) << debugVerb({"show-status"}).second;
    const auto [framed, path] = debugVerb({"show-frame", "contest.png"});
    ASSERT_EQ(framed, 0) << path;
    const QImage strip(QString::fromStdString((home.data() / "debug" / "contest.png").string()));
    EXPECT_FALSE(strip.isNull()) << path;
    strip.save(QString::fromStdString((artifacts() / "show-3-strip.png").string()));
    std::string told;
    EXPECT_TRUE(moveOnUntil(debugVerb, 5, [&] {
        told = verb({"shows"}).second;
        return told.find("The Great Desk Bake, day") != std::string::npos;
    })) << told;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The evening news and then a campfire, put on from the command line, play through on the floor;
// half-way each is pictured with its props.
TEST_F(KobbleDesktop, theEveningNewsAndThenACampfirePlayFromTheCommandLine) {
    BusRun run("calm-shows");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "calm-1-pets"));
    const auto verb = typedVerbs(home, sessionBus);
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const auto status = [&] { return debugVerb({"show-status"}).second; };
    const auto progress = [&](const std::string& show) {
        const std::string said = status();
        return said.starts_with(show + " ") ? std::atoi(said.c_str() + show.size() + 1) : -1;
    };
    for (const auto& [show, picture] : {std::pair{std::string("news.evening"), "news"},
                                        std::pair{std::string("calm.campfire"), "campfire"}}) {
        SCOPED_TRACE(show);
        const auto [started, said] = verb({"show", show, "--speed", "4"});
        ASSERT_EQ(started, 0) << said;
        EXPECT_TRUE(moveOnUntil(debugVerb, 1, [&] { return progress(show) >= 40; })) << status();
        const auto [framed, path] = debugVerb({"show-frame", std::string(picture) + ".png"});
        ASSERT_EQ(framed, 0) << path;
        const QImage strip(QString::fromStdString((home.data() / "debug" / (std::string(picture) + ".png")).string()));
        EXPECT_FALSE(strip.isNull()) << path;
        strip.save(QString::fromStdString((artifacts() / ("calm-" + std::string(picture) + "-strip.png")).string()));
        desktop->screenshot().save(QString::fromStdString((artifacts() / ("calm-" + std::string(picture) + "-screen.png")).string()));
        // The props go up with the piece: the news desk and the weather map, the campfire.
        EXPECT_EQ(status().find("(0 props)"), std::string::npos) << status();
        EXPECT_TRUE(moveOnUntil(debugVerb, 5, [&] { return status().starts_with("no show"); })) << status();
    }
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The survey quiz: the reveal marks the top answer.
TEST_F(KobbleDesktop, aSurveyAnsweredInTheShowPanelIsJudgedAndNoted) {
    BusRun run("survey");
    answerInTheShowPanel(run, "quiz.survey", "survey");
}

// The riddle giant: the giant blurts a wrong answer while the user picks one of the riddle's
// answers in the panel; the reveal shows the right one.
// About a minute: the show plays from its question to its reveal.
TEST_F(KobbleDesktop, aRiddleOfTheGiantAnsweredInTheShowPanelIsJudgedAndNoted) {
    BusRun run("giant");
    answerInTheShowPanel(run, "giant.riddles", "giant");
}

// Where `kobble debug helper-card` says the card's first button is ("showtime: Showtime: Bees,
// first button at 1650 212"), when the card is the helper's `helper` and its title begins `title`.
std::optional<QPoint> helperCardButton(const std::string& said, const std::string& helper, const std::string& title) {
    if (!said.starts_with(helper + ": " + title)) return std::nullopt;
    const std::string button = "first button at ";
    const auto at = said.find(button);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream where(said.substr(at + button.size()));
    int x = 0, y = 0;
    if (!(where >> x >> y)) return std::nullopt;
    return QPoint(x, y);
}

// Show night on the household's clock moved on by the debug verbs: its card comes, Watch puts the
// learning show on, the card of what was learned follows its end, and the recap window opens.
TEST_F(KobbleDesktop, showNightsCardPutsOnTheLearningShowAndItsLessonFollows) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    // The user has switched show night on; a first start offers only the starter helpers.
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("showtime", [](helpers::HelperSetting& setting) { setting.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    const std::string sessionBus = session.address().toStdString();
    Kobble kobble(home, "shownight", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("shownight-1-pets", [&](const QImage& shot) { return petsShown(shot, floor()); }))
        << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    std::string said;
    bool taken = false;
    std::tie(taken, said) = takenOnceInView(verb, {"show-night"});
    ASSERT_TRUE(taken) << said;
    std::optional<QPoint> watch;
    ASSERT_TRUE(pollUntil(
        [&] {
            said = verb({"helper-card"}).second;
            watch = helperCardButton(said, "showtime", "Showtime: ");
            return watch.has_value();
        },
        2 * startSeconds))
        << said << home.diagnosticsLog();
    QImage card;
    EXPECT_TRUE(restingCard(verb, "shownight-2-card", card)) << said;
    // Held, the card stands where the verb says: the click lands once the overlay has seen the
    // pointer over it, and the show goes on once the stage does.
    ASSERT_TRUE(holdOnceReady(
        verb,
        [&] {
            said = verb({"helper-card"}).second;
            watch = helperCardButton(said, "showtime", "Showtime: ");
            return watch.has_value();
        },
        startSeconds))
        << said;
    std::string status;
    const bool started = press([&] { return QRect(*watch, QSize(1, 1)); },
                               [&] { return (status = verb({"show-status"}).second).starts_with("learn."); });
    verb({"hold", "off"});
    ASSERT_TRUE(started) << status << said << home.diagnosticsLog();
    keepScreen("shownight-3-show");
    // The show plays to its end, about two minutes of its own time moved on five seconds at a time;
    // three seconds later the lesson comes as a card, which stays for twenty.
    ASSERT_TRUE(moveOnUntil(verb, 5, [&] { return (status = verb({"show-status"}).second).starts_with("no show"); }))
        << status << home.diagnosticsLog();
    ASSERT_TRUE(pollUntil(
        [&] {
            said = verb({"helper-card"}).second;
            return said.starts_with("showtime: What we learned: ");
        },
        patience))
        << said << status << home.diagnosticsLog();
    EXPECT_TRUE(restingCard(verb, "shownight-4-learned", card)) << said;
    Program link({KOBBLE_BINARY, "kobble://open?screen=recap"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    EXPECT_TRUE(pollUntil([&] { return windowNamed(*desktop, "While you were away") != XCB_NONE; }, startSeconds))
        << kobble.session.output();
    keepScreen("shownight-5-recap");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The delivery desk opens from its link on its own template, whose preview brings a guest that
// acts it out on the stage; a second preview while it plays waits its turn.
TEST_F(KobbleDesktop, aDeliveryPreviewPlaysOnTheStageOneAtATime) {
    BusRun run("delivery");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "delivery-1-pets"));
    Program link({KOBBLE_BINARY, "kobble://open?screen=delivery-desk"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    ASSERT_NE(windowNamed(*desktop, "Special delivery"), xcb_window_t(XCB_NONE)) << kobble.session.output();
    keepScreen("delivery-2-desk");

    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [previewed, played] = verb({"delivery", "preview"});
    EXPECT_EQ(previewed, 0) << played;
    EXPECT_NE(played.find("It plays."), std::string::npos) << played;
    EXPECT_NE(verb({"delivery"}).second.find("A delivery plays."), std::string::npos) << kobble.session.output();
    keepScreen("delivery-3-playing");
    const auto [again, waits] = verb({"delivery", "preview"});
    EXPECT_EQ(again, 0) << waits;
    EXPECT_NE(waits.find("One at a time. Wait for the one that is playing."), std::string::npos) << waits;
    keepScreen("delivery-4-second");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
