/*
 * Opens the real panel window on a prepared household and checks the home page as drawn: the order
 * of its cards, what their buttons do, and which items are made at all. A test fills
 * PanelOnScreen's world first, mostly through everyCard(), then opens the window, finds items by
 * their object names and clicks them. Results are read from the recorded calls, the stored
 * settings or the item tree. wholeHome() and keepWhole() also save pictures of the full page in
 * light, dark and right-to-left form, which no test compares.
 */
#include "ui/fixtures/PanelOnScreen.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;

const core::Uuid miso = *core::Uuid::parse("00000000-0000-4000-8000-000000000001");
const core::Uuid pip = *core::Uuid::parse("00000000-0000-4000-8000-000000000002");
const core::Uuid tofu = *core::Uuid::parse("00000000-0000-4000-8000-000000000003");

// A household with something for every card of the home page.
void everyCard(test::HomeWorld& world) {
    // With the layout already chosen the page does not ask for it. Two starter steps are done and
    // the starter card is not hidden, so that card still shows.
    world.settings.homeLayoutChosen = true;
    world.settings.onboardedAt = core::Date::fromSeconds(1);
    world.settings.starterDone = {"pet", "surprise"};
    HomeCardReads& cards = world.cards;
    // Every time below is counted from the page's own now, so ages and countdowns do not depend on
    // when the test runs.
    const core::Date now = cards.now;
    cards.online = true;
    // The three pets are in three different places: out, in the box and at home. The box card
    // comes from Pip.
    cards.pets = {{miso, "Miso", HomePet::Where::out}, {pip, "Pip", HomePet::Where::inBox}, {tofu, "Tofu", HomePet::Where::home}};
    cards.mood = brain::HouseholdMood::tense;
    cards.moodReason = "Pip took Miso's scarf";
    // No farewell is set, so the order test can expect every other attention card and no farewell
    // card.
    cards.attention = {.oppName = "the fox",
                       .pendingPermissions = {"Calendar", "Location"},
                       .freshMoment = "A bonk on the head",
                       .buildCount = 2,
                       .timeOuts = {{core::Uuid::random(), miso, "Miso is in time-out · 4 min left"}},
                       .postcardFrom = "Biscuit",
                       .strayAsking = AttentionReads::StrayRead{"Scruff", "dog", "#8B6B4A"},
                       .reportedLoans = {{core::Uuid::random(), "Miso wants the scarf back from Pip · 3 days late"}}};
    // The staying-awake card needs the note and the holding flag together.
    cards.holding.awakeNote = "Staying awake while a download finishes";
    cards.holding.awakeHolding = true;
    app::HeldItem note;
    note.id = core::Uuid::random();
    note.pet = miso;
    note.kind = app::HeldItem::Kind::file;
    note.title = "Quarterly report.pdf";
    note.detail = "PDF, 2 MB";
    note.since = now.adding(-300);
    note.returnOnFocusEnd = true;
    cards.holding.held = {note};
    cards.holding.bringBack = [](const app::HeldItem&) { return std::optional<std::string>("when your focus ends"); };
    signals::ScoreGame game;
    game.id = "g1";
    game.league = "PL";
    // 1800 seconds before now is 30 minutes, which agrees with the minute set below.
    game.start = now.secondsSince1970 - 1800;
    game.status = signals::ScoreGame::Status::live;
    game.minute = 30;
    game.fetchedAt = now.secondsSince1970;
    game.home.shortName = "LIO";
    game.away.shortName = "BEA";
    game.home.tla = "LIO";
    game.away.tla = "BEA";
    game.score = {2, 1};
    cards.live.games = {game};
    cards.live.parcels = {{.status = "outForDelivery", .number = "KB123", .carrier = "Post"}};
    // Due in 1500 seconds, that is 25 minutes ahead.
    cards.upNext.reminders = {{.id = "r", .title = "Call the vet", .due = now.adding(1500)}};
}

// The whole home page, scrolled through and put together.
QImage wholeHome(PanelOnScreen& p) {
    // Photographs the page one window height at a time and pastes the pieces into one image.
    // Without the scroll item it returns a null image. The scroll position is put back to the top
    // at the end, so the page can be used afterwards.
    QQuickItem* scroll = p.find(QStringLiteral("homeScroll"));
    if (!scroll) return {};
    const int view = p.window->height();
    const int total = static_cast<int>(scroll->property("contentHeight").toReal());
    const QImage first = p.settle();
    // Sizes are in window units and the picture in pixels, so heights are scaled by first.height()
    // / view. With a 600-unit window drawn 1200 pixels high, a 1500-unit page gives 3000 pixels.
    // Multiplying before dividing keeps the integer result from losing the fraction.
    QImage whole(first.width(), total * first.height() / view, first.format());
    QPainter painter(&whole);
    for (int y = 0; y < total; y += view) {
        // The last step stops at the page's end: with a view of 600 and a total of 1500, y runs 0,
        // 600, 1200 but the last top is 900. That piece overlaps the one before and repaints the
        // same content. A page shorter than the window stays at 0.
        const int top = std::min(y, std::max(0, total - view));
        scroll->setProperty("contentY", top);
        // The piece is taken after settling, so it shows the new scroll position and not the
        // previous one.
        painter.drawImage(0, top * first.height() / view, p.settle());
    }
    scroll->setProperty("contentY", 0);
    return whole;
}

void keepWhole(PanelOnScreen& p, const std::string& name) {
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "ui";
    // The folder may not exist on a first run, and an existing one is left as it is.
    std::filesystem::create_directories(folder);
    render::test::savePicture(wholeHome(p), folder / (name + ".png"));
}

// The world must be filled before open(), since the page is built from it.
TEST(HomePageView, EveryCardTakesItsPlaceInOrder) {
    PanelOnScreen p;
    everyCard(p.world);
    ASSERT_TRUE(p.open());
    const QStringList order{"oppCard",      "permissionsCard", "momentCard", "buildsCard",     "boxCard",
                            "timeOuts",     "postcardCard",    "strayCard",  "borrowedReports", "stayingAwake",
                            "holding",      "liveNow",         "upNext",     "appGrid",        "quickSettings",
                            "starterCard",  "outNow",          "awayNow"};
    // Starts below zero so that a first card at the very top of the scene still counts as after
    // it.
    qreal last = -1;
    for (const QString& name : order) {
        QQuickItem* item = p.find(name);
        ASSERT_TRUE(item) << name.toStdString();
        const qreal top = item->mapToScene(QPointF(0, 0)).y();
        // Strictly greater: two cards side by side, or one on top of the other, would fail.
        EXPECT_GT(top, last) << name.toStdString() << " comes after the one before";
        last = top;
    }
    EXPECT_FALSE(p.find(QStringLiteral("farewellCard")));
    keepWhole(p, "home-cards-light");
}

TEST(HomePageView, CardsAnswerTheirButtons) {
    PanelOnScreen p;
    everyCard(p.world);
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(p.click(QStringLiteral("shoo")));
    ASSERT_TRUE(p.click(QStringLiteral("letItSleep")));
    ASSERT_TRUE(p.click(QStringLiteral("sayYes")));
    // The whole list is compared, so an extra call or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(p.world.pressed, (std::vector<std::string>{"opp 0", "letItSleep", "acceptStray"}));

    // Quick settings write the record the panel stores.
    ASSERT_TRUE(p.click(QStringLiteral("speechBlips")));
    EXPECT_TRUE(p.world.settings.talkingSounds);
    // Muting comes after the blips were switched on, because a muted panel disables that button
    // and the click above would no longer work.
    ASSERT_TRUE(p.click(QStringLiteral("mute")));
    EXPECT_FALSE(p.world.settings.soundsOn);
    QQuickItem* blips = p.find(QStringLiteral("speechBlips"));
    ASSERT_TRUE(blips);
    EXPECT_FALSE(blips->isEnabled()) << "no blips while the pets are muted";
    EXPECT_DOUBLE_EQ(blips->opacity(), 0.45);

    // A pet away on a trip is called back from the home page as from the pets app.
    QQuickItem* away = p.find(QStringLiteral("away-Duckworth"));
    ASSERT_TRUE(away) << "the pet at a friend's is listed on the home page";
    // The button is looked for within this pet's row, so that another button of the same name is
    // not pressed.
    ASSERT_TRUE(p.press(QStringLiteral("callBack"), away));
    EXPECT_EQ(p.pets.calledBack, (std::vector<core::Uuid>{p.pets.id(4)}));

    // Hiding the starter card takes it away for good.
    ASSERT_TRUE(p.click(QStringLiteral("hideStarter")));
    EXPECT_TRUE(p.world.settings.starterHidden);
    // The setting alone is not enough: the open page has to drop the card too.
    EXPECT_FALSE(p.find(QStringLiteral("starterCard")));
}

// The household's chaos has one name wherever it is set: the quick settings call it as the
// onboarding and the Story app do.
TEST(HomePageView, QuickSettingsNameTheChaosLevelAsTheOnboardingDoes) {
    PanelOnScreen p;
    everyCard(p.world);
    ASSERT_TRUE(p.open());
    QQuickItem* title = p.find(QStringLiteral("chaosTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Chaos level"));
}

TEST(HomePageView, DarkAndRightToLeft) {
    {
        // The block closes the dark panel before the second one opens.
        PanelOnScreen p(render::AppearanceChoice::dark);
        everyCard(p.world);
        ASSERT_TRUE(p.open());
        keepWhole(p, "home-cards-dark");
    }
    // The second argument turns the page right to left.
    PanelOnScreen p(render::AppearanceChoice::light, true);
    everyCard(p.world);
    ASSERT_TRUE(p.open());
    QQuickItem* badge = p.find(QStringLiteral("liveNow"));
    ASSERT_TRUE(badge);
    keepWhole(p, "home-cards-rtl");
}

// How many items named `name` are at or under `item`, shown or hidden.
int madeNamed(const QQuickItem* item, const QString& name) {
    int made = item->objectName() == name ? 1 : 0;
    for (const QQuickItem* child : item->childItems()) made += madeNamed(child, name);
    return made;
}

// The panel keeps a view made ahead for its next opening, so whatever the page makes and hides
// stays in memory: a card with nothing to say, or a preview's other miniatures, is not made.
TEST(HomePageView, MakesOnlyTheCardsAndMiniaturesItShows) {
    const QStringList attention{"oppCard",      "permissionsCard", "momentCard", "buildsCard",
                                "boxCard",      "timeOuts",        "farewellCard", "postcardCard",
                                "strayCard",    "borrowedReports"};
    {
        // A household new to the panel: nothing asks for an answer, the layout is still to choose.
        PanelOnScreen p;
        // Nothing is put in the world before this, so the counts are those of an untouched
        // household.
        QQuickWindow* window = p.open();
        ASSERT_TRUE(window);
        for (const QString& card : attention) EXPECT_EQ(madeNamed(window->contentItem(), card), 0) << card.toStdString();
        for (const char* miniature : {"railMiniature", "tabsMiniature", "foldersMiniature", "allMiniature"})
            EXPECT_EQ(madeNamed(window->contentItem(), QString::fromLatin1(miniature)), 1) << miniature << ": one preview each";
    }
    PanelOnScreen p;
    // One read is set, so one of the ten attention cards should be made and the other nine not at
    // all, not even hidden.
    p.world.cards.attention.oppName = "the fox";
    QQuickWindow* window = p.open();
    ASSERT_TRUE(window);
    for (const QString& card : attention)
        EXPECT_EQ(madeNamed(window->contentItem(), card), card == "oppCard" ? 1 : 0) << card.toStdString();
    // The card is made with its content: its button can be found as well as its frame.
    EXPECT_TRUE(p.find(QStringLiteral("shoo")));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
