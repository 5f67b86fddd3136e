/*
 * Checks the recap, talk and story models first by reading the maps they hand to the view, then by
 * clicking through real windows, repeated for the screen looks in the fixtures. A StoryDesk takes
 * the place of the rest of the app: tests set its household, settings and time by hand, and what
 * the models ask for is noted as text in `asked`, in order. The recap's time is `d.now`, so a test
 * advances it and then calls tick(). When the desk changes under an open talk or story window,
 * refresh() and settle() come before its items are looked up.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/StoryDesk.hpp"

#include <QCoreApplication>

#include <array>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::numbered;
using test::StoryDesk;

// The page must hold a card at this index, because QList's operator[] accepts no index past the
// end. Cards count from zero, so the beat numbered 3 further down is card 2.
QVariantList petsOf(const QVariantMap& page, int card) {
    return page["cards"].toList()[card].toMap()["pets"].toList();
}

TEST(RecapModel, ThePageNamesTheEpisodeAsTheHouseholdCallsItNow) {
    StoryDesk d;
    d.f.pet(d.miso).name = "Misoko"; // renamed after the episode was written
    d.cliffhanger(d.miso);
    // Null QVariants leave the kicker and the subtitle to the model, which then uses its standing
    // kicker and the episode's own account of the absence.
    ASSERT_TRUE(d.recap.play(d.stored(d.episode()), QVariant(), QVariant()));
    QVariantMap page = d.recap.page();
    EXPECT_EQ(page["kicker"].toString(), "WHILE YOU WERE AWAY");
    EXPECT_EQ(page["subtitle"].toString().toStdString(), d.episode().awayDescription());
    EXPECT_EQ(page["title"].toString(), "Episode 12: The Sofa Question");
    EXPECT_EQ(page["width"].toInt(), 940);
    EXPECT_DOUBLE_EQ(page["cardWidth"].toDouble(), 431);
    EXPECT_EQ(page["talk"].toString(), "Misoko") << "the button names the pet as it is called now";
    EXPECT_EQ(page["nextTime"].toString(), "Will Misoko give the sofa back?");
    const QVariantMap nap = page["cards"].toList()[1].toMap();
    EXPECT_EQ(nap["text"].toString(), "Old Bo slept on top of everyone, as he used to.") << "a pet that left keeps its name";
    EXPECT_EQ(nap["scene"].toString(), "#E7EEFB");

    // The open cliffhanger belongs to the household, not to the episode. The page offers a talk
    // when both are about the same pet; here the episode ends on Miso while the household waits on
    // Pip, so the button text is empty.
    d.cliffhanger(d.pip);
    d.recap.refresh();
    EXPECT_EQ(d.recap.page()["talk"].toString(), "") << "the open cliffhanger is someone else's";
    d.f.brain.household.cliffhanger.reset();
    EXPECT_EQ(d.recap.page()["talk"].toString(), "");

    episodes::Episode sample = d.episode();
    sample.isSample = true;
    // Playing again on the same model replaces what it showed. A sample puts "Sample:" where the
    // episode number would stand.
    ASSERT_TRUE(d.recap.play(d.stored(sample), QVariant(), QVariant()));
    EXPECT_EQ(d.recap.page()["subtitle"].toString(), "A sample episode");
    EXPECT_EQ(d.recap.page()["title"].toString(), "Sample: The Sofa Question");
    ASSERT_TRUE(d.recap.play(d.stored(sample), QString("MOVING DAY"), QString("Your first hours together")));
    EXPECT_EQ(d.recap.page()["kicker"].toString(), "MOVING DAY");
    EXPECT_EQ(d.recap.page()["subtitle"].toString(), "Your first hours together") << "a subtitle given wins, sample or not";
}

// The desk's episode brings two beats, cards 0 and 1, and the test appends cards 2 and 3. A pet
// drawn alone has size 110, two share a card at 88 each, and the second of a pair is mirrored.
TEST(RecapModel, CardsDrawAtMostTwoPetsThatHaveALook) {
    StoryDesk d;
    episodes::Episode e = d.episode();
    e.beats.push_back(d.beat(3, "CRUSH", "{A} stared at the window.", {d.miso}));
    e.beats.push_back(d.beat(4, "HEIST", "Nobody saw a thing.", {numbered(99)}));
    ASSERT_TRUE(d.recap.play(d.stored(e), QVariant(), QVariant()));
    const QVariantMap page = d.recap.page();
    const QString misoPicture = QString::fromStdString("image://beats/" + d.miso.text());

    const QVariantList beef = petsOf(page, 0);
    ASSERT_EQ(beef.size(), 2);
    EXPECT_EQ(beef[0].toMap()["source"].toString(), misoPicture + "/angry/sit");
    EXPECT_EQ(beef[1].toMap()["source"].toString(), QString::fromStdString("image://beats/" + d.pip.text() + "/sus/sit"));
    EXPECT_EQ(beef[0].toMap()["size"].toInt(), 88);
    EXPECT_FALSE(beef[0].toMap()["flipped"].toBool());
    EXPECT_TRUE(beef[1].toMap()["flipped"].toBool());

    const QVariantList nap = petsOf(page, 1);
    ASSERT_EQ(nap.size(), 2) << "three actors: the first two drawn";
    EXPECT_EQ(nap[0].toMap()["source"].toString(), QString::fromStdString("image://beats/" + d.bo.text() + "/neutral/sleep"));

    const QVariantList crush = petsOf(page, 2);
    ASSERT_EQ(crush.size(), 1);
    EXPECT_EQ(crush[0].toMap()["source"].toString(), misoPicture + "/love/sit");
    EXPECT_EQ(crush[0].toMap()["size"].toInt(), 110);
    EXPECT_FALSE(crush[0].toMap()["flipped"].toBool());

    EXPECT_TRUE(petsOf(page, 3).isEmpty()) << "no look: the paw print";
}

// play() returns false for text that is not an episode, and the pop must not sound for it. An
// accepted play pops once.
TEST(RecapModel, EachPlayStartsOverWithThePopAndTheSpokenSummary) {
    StoryDesk d;
    EXPECT_FALSE(d.recap.play("{\"not\": \"an episode\"}", QVariant(), QVariant()));
    EXPECT_EQ(d.pops, 0);
    ASSERT_TRUE(d.recap.play(d.stored(d.episode()), QVariant(), QVariant()));
    EXPECT_EQ(d.pops, 1);
    // The spoken text is the title, a full stop and a space, then the beats' sentences. That is
    // why the episode without beats below is announced with a trailing space.
    EXPECT_EQ(d.announced, std::vector<std::string>{"50 Episode 12: The Sofa Question. Miso and Pip argued about the sofa. "
                                                    "Old Bo slept on top of everyone, as he used to."});
    EXPECT_EQ(d.recap.frame()["revealed"].toInt(), 1);
    // At 0 seconds one card is lit and at 12 both are, yet `done` stays false: it follows the
    // clock reaching the end, not the last card being lit.
    d.now = d.now.adding(12);
    d.recap.tick();
    EXPECT_EQ(d.recap.frame()["revealed"].toInt(), 2);
    EXPECT_EQ(d.recap.frame()["clock"].toString(), "0:12 / 0:20");
    EXPECT_FALSE(d.recap.frame()["done"].toBool());
    // 12 + 60 makes 72 seconds, well past the length of 20, so the clock has to stop at 0:20
    // instead of running on.
    d.now = d.now.adding(60);
    d.recap.tick();
    EXPECT_EQ(d.recap.frame()["clock"].toString(), "0:20 / 0:20");
    EXPECT_TRUE(d.recap.frame()["done"].toBool());

    // Without beats the play still lasts 20 seconds. The desk's time stands at 72 seconds after
    // the first start, so reading 0:00 here shows that play() took a new starting time.
    episodes::Episode empty = d.episode();
    empty.beats.clear();
    ASSERT_TRUE(d.recap.play(d.stored(empty), QVariant(), QVariant()));
    EXPECT_EQ(d.pops, 2);
    EXPECT_EQ(d.announced.back(), "50 Episode 12: The Sofa Question. ");
    EXPECT_EQ(d.recap.frame()["clock"].toString(), "0:00 / 0:20") << "a new play starts from the beginning";
}

TEST(TalkModel, OffersTheTwoAnswersOnlyWhileTheCliffhangersPetIsHome) {
    StoryDesk d;
    EXPECT_TRUE(d.talk.waiting().isEmpty());
    d.cliffhanger(numbered(55));
    EXPECT_TRUE(d.talk.waiting().isEmpty()) << "its pet is gone";
    d.cliffhanger(d.pip);
    const QVariantMap waiting = d.talk.waiting();
    EXPECT_EQ(waiting["line"].toString(), "Pip wants to talk.");
    EXPECT_EQ(waiting["resolve"].toString(), "Read the letter");
    EXPECT_EQ(waiting["dismiss"].toString(), "Not now");
    // The answer goes out before the request to close, and both come from this one call.
    d.talk.answer(false);
    EXPECT_EQ(d.asked, (std::vector<std::string>{"talk:dismiss", "closeTalk"}));
}

// Collects one field from a list of rows, in order. A row without the key gives an empty string,
// so the result has as many entries as there are rows and can be compared by position.
QStringList texts(const QVariantList& rows, const char* key) {
    QStringList all;
    for (const QVariant& row : rows) all.append(row.toMap()[key].toString());
    return all;
}

TEST(StoryModel, TheRumourMillShowsTheFourToldLastWithHowFarTheyWereStretched) {
    StoryDesk d;
    EXPECT_TRUE(d.story.page()["rumors"].toList().isEmpty());
    // (n, started, lastTold, spin): 3 and 4 were told the same day; 4 started later.
    for (const auto& [n, started, told, spin] : std::vector<std::array<int, 4>>{
             {1, 1, 9, 0}, {2, 2, 3, 1}, {3, 3, 8, 3}, {4, 5, 8, 1}, {5, 1, 1, 0}, {6, 6, 6, 0}, {7, 2, 2, 2}})
        d.rumor(n, started, told, spin);
    // Sorted by the day last told, latest first, then by the later start: rumour 1 (told 9), 4
    // (told 8, started 5), 3 (told 8, started 3), 6 (told 6). Rumours 2, 7 and 5 fall off the end.
    // The chip follows the spin: none at 0, "Stretched" at 1, "Tall tale" at 3.
    const QVariantList rows = d.story.page()["rumors"].toList();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(texts(rows, "chip"), (QStringList{"", "Stretched", "Tall tale", ""}));
    EXPECT_EQ(texts(rows, "teller"),
              (QStringList{"Passed on by a friend", "Passed on by Pip", "Passed on by Pip", "Passed on by Pip"}))
        << "a teller the household no longer has is a friend, as the rumour names it";
    EXPECT_EQ(rows[2].toMap()["chipBg"].toString(), "gold");
}

TEST(StoryModel, BorrowedThingsOfferAnswersOnlyWhileALateLoanWaits) {
    StoryDesk d;
    d.lend(1, "ball", false);
    d.lend(2, "ball", true);
    d.lend(3, "kazoo", true); // not in the catalogue: no icon, no sentence, its id as the name
    // The three plain answers go with a late loan, and the officer and the judge each add one if a
    // case may be filed with them. With the judge alone that makes four, with both five.
    d.loanCases = {.officer = false, .judge = true};
    QVariantList rows = d.story.page()["borrowed"].toList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap()["text"].toString(), "Pip has Miso's Ball");
    EXPECT_TRUE(rows[0].toMap()["answers"].toList().isEmpty());
    EXPECT_EQ(rows[1].toMap()["text"].toString(), "Pip has had Miso's Ball for 1 day.");
    EXPECT_EQ(texts(rows[1].toMap()["answers"].toList(), "label"),
              (QStringList{"Ask for it back", "A while longer", "Let it go", "I'll decide"}));
    EXPECT_EQ(rows[2].toMap()["text"].toString(), "Pip has Miso's kazoo");
    EXPECT_FALSE(rows[2].toMap()["icon"].toBool());

    d.loanCases = {};
    EXPECT_EQ(texts(d.story.page()["borrowed"].toList()[1].toMap()["answers"].toList(), "choice"),
              (QStringList{"askBack", "extend", "letGo"})) << "no case may be filed: the plain answers";
    d.loanCases = {.officer = true, .judge = true};
    EXPECT_EQ(d.story.page()["borrowed"].toList()[1].toMap()["answers"].toList().size(), 5);
    // The first choice is passed on with the loan's id, shown by its last digits as 0202. "shrug"
    // is not a known choice, so it must leave no note.
    d.story.answerLoan(QString::fromStdString(numbered(202).text()), "officer");
    d.story.answerLoan(QString::fromStdString(numbered(202).text()), "shrug");
    EXPECT_EQ(d.asked, std::vector<std::string>{"officer:0202"});
}

// With no episode, watch() asks for nothing, while share() still sends a request, marked "none".
// Once there is one, watch() carries its id.
TEST(StoryModel, WatchAndShareTakeTheEpisodeThereIs) {
    StoryDesk d;
    QVariantMap episode = d.story.page()["episode"].toMap();
    EXPECT_FALSE(episode["available"].toBool());
    EXPECT_EQ(episode["text"].toString(), "The first one comes tomorrow morning.");
    d.story.watch();
    d.story.share();
    EXPECT_EQ(d.asked, std::vector<std::string>{"share:none"}) << "no episode to watch; the share window opens all the same";

    d.lastEpisode = d.episode();
    episode = d.story.page()["episode"].toMap();
    EXPECT_TRUE(episode["available"].toBool());
    EXPECT_EQ(episode["text"].toString(), "Watch it again, or share it as a card or a clip.");
    d.story.watch();
    EXPECT_EQ(d.asked.back(), "watch:0001");

    // An unknown style is ignored and leaves the earlier "off" in place. The style is written
    // straight to the settings, whereas the chaos level goes out as a request.
    d.story.setEpisodeStyle("off");
    d.story.setEpisodeStyle("sometimes");
    EXPECT_EQ(d.settings.episodeStyle, app::AppSettings::EpisodeStyle::off);
    d.story.setChaos("unhinged");
    EXPECT_EQ(d.asked.back(), "setChaos:unhinged");
}

using Look = test::ScreenLook;

// Runs the window tests once per look, which sets the appearance and the reading direction. The
// views are registered in the constructor, so a test can open windows straight away.
struct StoryWindows : ::testing::TestWithParam<Look> {
    // Before the screen, so the windows go first.
    StoryDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};

    StoryWindows() { d.registerViews(screen.router); }
    // The plain window pointer is cleared first, since closeAll() may take away what it points to.
    // Qt deletes such objects through posted events; sending them here makes the deletions happen
    // while the router and the desk's models still exist.
    ~StoryWindows() override {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens nothing itself: it picks up the window the router holds under this id, so the door
    // must have been asked for it before. Null when there is none, which the callers assert on.
    QQuickWindow* open(const std::string& id) {
        screen.window = screen.router.window(id);
        if (screen.window) screen.settle();
        return screen.window;
    }
    // A missing card gives -1, which no item can have because Qt keeps opacity between 0 and 1.
    // The expectation then fails instead of the test crashing.
    double opacity(int card) {
        QQuickItem* item = screen.find(QString("beat:%1").arg(card));
        return item ? item->opacity() : -1;
    }
    // Needs an open recap window, as the item found is used without a null check.
    QString clock() { return screen.find("clock")->property("text").toString(); }
};

TEST_P(StoryWindows, TheRecapLightsItsBeatsInTurnAndEndsOnTheTeaser) {
    d.cliffhanger(d.miso);
    screen.router.door().open(app::windows::Recap{d.episode()});
    ASSERT_TRUE(open("recap"));
    EXPECT_EQ(screen.window->width(), 940);
    EXPECT_EQ(opacity(0), 1);
    EXPECT_EQ(opacity(1), 0.55) << "unlit cards stay, dimmed";
    EXPECT_EQ(clock(), "0:00 / 0:20");
    EXPECT_EQ(screen.find("beat:1")->width(), 431);
    EXPECT_EQ(d.pops, 1);

    // Ten seconds is half of the play, and by then the second of the two cards is fully lit. The
    // next step brings the time to 40 seconds, where the clock holds at 0:20.
    d.now = d.now.adding(10);
    d.recap.tick();
    screen.settle();
    EXPECT_EQ(opacity(1), 1);
    EXPECT_EQ(clock(), "0:10 / 0:20");
    d.now = d.now.adding(30);
    d.recap.tick();
    EXPECT_EQ(clock(), "0:20 / 0:20");
    ASSERT_NE(screen.find("teaser"), nullptr);
    EXPECT_EQ(screen.find("teaser")->property("text").toString(), "Will Miso give the sofa back?");
    screen.keep("recap-" + GetParam().name);

    // The desk notes these requests without acting on them, so the window stays open after "talk"
    // and "share" and "close" can still be clicked.
    ASSERT_TRUE(screen.click("talk"));
    ASSERT_TRUE(screen.click("share"));
    ASSERT_TRUE(screen.click("close"));
    EXPECT_EQ(d.asked, (std::vector<std::string>{"talk", "share:0001", "close"}));
}

TEST_P(StoryWindows, WithReducedMotionTheRecapOpensOnItsLastFrame) {
    // Set before the window opens, so that this play starts at its end: the cards lit, the clock
    // at 0:20 and `done` true, without a tick().
    d.reduceMotion = true;
    episodes::Episode e = d.episode();
    e.isSample = true;
    e.cliffhangerPet.reset();
    // Beats 3 to 5 become cards 2 to 4, five in all, and the window is 1120 wide instead of 940.
    // Their actor has no look, so card 3 shows the paw print.
    for (int n = 3; n <= 5; ++n) e.beats.push_back(d.beat(n, n == 5 ? "PARTY" : "VISITOR", "Nobody was home but {a}.", {numbered(99)}));
    screen.router.door().open(app::windows::Recap{e, "MOVING DAY", "Your first hours together", "Settling in"});
    ASSERT_TRUE(open("recap"));
    EXPECT_EQ(screen.window->title(), "Settling in");
    EXPECT_EQ(screen.window->width(), 1120);
    for (int card = 0; card < 5; ++card) EXPECT_EQ(opacity(card), 1) << card;
    EXPECT_EQ(clock(), "0:20 / 0:20");
    EXPECT_TRUE(d.recap.frame()["done"].toBool()) << "nothing moves: the timer stays off";
    EXPECT_EQ(screen.find("talk"), nullptr) << "no cliffhanger, no talk";
    EXPECT_NE(screen.find("pawPrint", screen.find("beat:3")), nullptr);
    screen.keep("recap-moving-day-" + GetParam().name);
    // The same window, reused for a story after an absence, is titled as such again.
    screen.router.door().open(app::windows::Recap{e});
    screen.settle();
    EXPECT_EQ(screen.window->title(), "While you were away");
}

TEST_P(StoryWindows, TheTalkWindowAnswersAndClosesAtOnce) {
    // The window may open with no cliffhanger, and then says so and has no answer buttons.
    screen.router.door().open(app::windows::Talk{});
    ASSERT_TRUE(open("talk"));
    EXPECT_NE(screen.find("nothingToTalkAbout"), nullptr);
    EXPECT_EQ(screen.find("resolve"), nullptr);
    screen.keep("talk-nothing-" + GetParam().name);

    d.cliffhanger(d.pip);
    d.talk.refresh();
    screen.settle();
    ASSERT_NE(screen.find("resolve"), nullptr);
    EXPECT_EQ(screen.find("wantsToTalk")->property("text").toString(), "Pip wants to talk.");
    screen.keep("talk-" + GetParam().name);
    ASSERT_TRUE(screen.click("resolve"));
    EXPECT_EQ(d.asked, (std::vector<std::string>{"talk:resolve", "closeTalk"}));
}

TEST_P(StoryWindows, TheStoryAppShowsTheHouseholdsStoryAndSendsItsAnswers) {
    d.aStoryToTell();
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::story);
    screen.settle();
    ASSERT_TRUE(screen.find("storyApp"));
    EXPECT_NE(screen.find("talkCard"), nullptr);
    EXPECT_EQ(screen.find("talkResolve")->property("text").toString(), "Read the letter");
    EXPECT_NE(screen.find("truces"), nullptr);
    EXPECT_EQ(screen.find("crews"), nullptr) << "no crews: no section";
    EXPECT_EQ(screen.find("loan:officer"), nullptr);
    screen.keep("story-" + GetParam().name);

    ASSERT_TRUE(screen.click("talkResolve"));
    ASSERT_TRUE(screen.click("watch"));
    ASSERT_TRUE(screen.click("loan:decide"));
    // "segment-2" tells only a position, so the search is limited to the chaos control to say
    // whose segment is meant. Clicking it must send "unhinged".
    ASSERT_TRUE(screen.click("segment-2", Qt::LeftButton, screen.find("chaosLevels")));
    ASSERT_TRUE(screen.click("householdRow"));
    EXPECT_EQ(d.asked, (std::vector<std::string>{"talk:resolve", "watch:0001", "decide:0201", "setChaos:unhinged", "household"}));
}

// The story app's card names the episode for when it was made, as the panel shows it.
TEST_P(StoryWindows, TheEpisodeCardIsNamedForWhenTheEpisodeWasMade) {
    // The card goes by this clock, not by `d.now`, which drives the recap.
    const core::Date evening = d.f.clock->now().adding(8 * 3600); // Monday 20:00, the brain's clock
    d.f.clock->set(evening);
    // Hours back from 20:00: 19:30 is this evening, 14:00 this afternoon, 06:00 this morning.
    // Going 23 hours back gives 21:00 on Sunday, also an evening but not today's, so the title
    // must look at the day as well as the hour.
    const std::pair<double, const char*> cases[] = {
        {-0.5, "This evening's episode"},
        {-6, "This afternoon's episode"},
        {-14, "This morning's episode"},
        {-23, "The latest episode"}, // Sunday 21:00: an earlier day
    };
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::story);
    for (const auto& [hours, title] : cases) {
        SCOPED_TRACE(title);
        episodes::Episode made = d.episode();
        made.created = evening.adding(hours * 3600);
        d.lastEpisode = made;
        d.story.refresh();
        screen.settle();
        EXPECT_EQ(screen.text("episodeTitle"), title);
    }
}

// The look's name becomes the end of the test's name, so names must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Looks, StoryWindows,
                         ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
