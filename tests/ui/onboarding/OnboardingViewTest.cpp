/*
 * Drives the real onboarding window from the welcome step to the end with clicks, keys and a
 * screen reader's queries, and checks both what is drawn and what the flow has stored. Most tests
 * jump to a step with reach, act on items found by name, and then compare the model, the fake
 * doors or the item's properties. Properties and fakes changed from outside show only once the
 * screen has settled, and for some of them the model has to be refreshed first. Items are made and
 * removed as steps change, so they are looked up again after each move. The last click closes the
 * window, so nothing may be drawn or looked up in it after that.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "render/theme/Theme.hpp"
#include "ui/fixtures/OnboardingOnScreen.hpp"
#include "ui/fixtures/TabRing.hpp"
#include "ui/fixtures/UnnamedControls.hpp"

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::OnboardingOnScreen;
using test::shippedContent;

// Each test gets its own window, opened on the welcome step, with its own model and fakes, so
// picks and answers don't carry over.
struct OnboardingWindow : ::testing::Test, OnboardingOnScreen {};

using test::tabTo;

// The whole walk by mouse. The step is asserted after each Continue, so a click that doesn't lead
// on stops the test at the step concerned.
TEST_F(OnboardingWindow, ClickedFromWelcomeToLetThemIn) {
    ASSERT_NE(screen.window, nullptr);
    EXPECT_EQ(screen.window->size(), QSize(720, 600));
    EXPECT_EQ(screen.window->title(), "Welcome to Kobble");
    ASSERT_NE(screen.find("step-welcome"), nullptr);
    EXPECT_NE(screen.find("languageMenu"), nullptr);
    EXPECT_EQ(screen.find("back"), nullptr) << "the language menu takes Back's place";
    screen.keep("onboarding-welcome");

    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "adopt");
    ASSERT_TRUE(click("card-tabs"));
    ASSERT_TRUE(click("card-barnaby"));
    ASSERT_TRUE(click("continue"));
    EXPECT_EQ(step(), "adopt") << "two picks are not enough";
    ASSERT_TRUE(click("card-gerald"));
    screen.keep("onboarding-adopt");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "names");
    screen.keep("onboarding-names");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "comfort");
    ASSERT_TRUE(click("comfort-barnaby"));
    EXPECT_EQ(model.comfortPick(), "barnaby");
    screen.keep("onboarding-comfort");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "connection");
    // Online, beside the usage question, both lists show every row: the step scrolls instead.
    const QQuickItem* lists = screen.find("connectionLists");
    ASSERT_TRUE(lists);
    // Half a point is allowed for fractions in the layout; anything beyond that would mean a row
    // is cut off.
    EXPECT_GE(lists->height(), lists->property("contentHeight").toDouble() - 0.5) << "the lists' rows are cut";
    ASSERT_TRUE(click("continue"));
    EXPECT_EQ(step(), "connection") << "online waits for the usage answer";
    ASSERT_TRUE(click("usageNo"));
    screen.keep("onboarding-connection");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "uses");
    // This choice comes back several steps later: picking the work group is what makes "chill" the
    // suggestion on the feel step.
    ASSERT_TRUE(click("group-work"));
    screen.keep("onboarding-uses");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "home");
    // Continuing without touching a layout still counts as a choice, which the check on
    // homeLayoutChosen at the end confirms.
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "follow");
    screen.keep("onboarding-follow");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "feel");
    EXPECT_EQ(model.value("chaos").toString(), "chill") << "work suggests chill";
    screen.keep("onboarding-feel");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "tricks");
    screen.keep("onboarding-tricks");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "permissions");
    screen.keep("onboarding-permissions");
    // One step asks for several permissions, one after the other. The loop allows up to five and
    // stops as soon as the step changes, so the test doesn't depend on how many are asked for.
    for (int i = 0; i < 5 && step() == "permissions"; ++i) ASSERT_TRUE(click("allow"));
    ASSERT_EQ(step(), "login");
    screen.keep("onboarding-login");
    // The last click closes the window: nothing is drawn after it.
    QQuickItem* letThemIn = screen.find("continue");
    ASSERT_NE(letThemIn, nullptr);
    QTest::mouseClick(screen.window, Qt::LeftButton, {},
                      letThemIn->mapToScene(QPointF(letThemIn->width() / 2, letThemIn->height() / 2)).toPoint());
    // The window is closing, so the pointer is dropped here and the rest of the test looks only at
    // the stored results.
    screen.window = nullptr;

    // Filled in only when the flow completes. It is asserted before it is read, since the lines
    // below look inside it.
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->picks.size(), 3u);
    EXPECT_EQ(completed->comfort, "barnaby");
    EXPECT_EQ(completed->groups, (std::set<std::string>{"work"}));
    EXPECT_FALSE(doors.settings.shareUsage);
    EXPECT_TRUE(doors.settings.connectionChosen);
    EXPECT_TRUE(doors.settings.homeLayoutChosen);
    // The first call delivers the ordinary posted events, the second the deferred deletions, which
    // need their type named because no event loop is returned to here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.router.window("onboarding"), nullptr) << "the window closes";
}

// Without a pointer: Return continues, Tab moves between the cards, the modes and the answers,
// Space picks.
TEST_F(OnboardingWindow, TheKeyboardPicksThePetsAndAnswersTheUsageQuestion) {
    ASSERT_NE(screen.window, nullptr);
    screen.key(Qt::Key_Return);
    ASSERT_EQ(step(), "adopt");
    // Each round moves one card on and picks it, so the picks come out in the order of the Tab
    // ring: tabs, void, barnaby.
    for (int i = 0; i < 3; ++i) {
        screen.key(Qt::Key_Tab);
        screen.key(Qt::Key_Space);
    }
    EXPECT_EQ(model.flow().state().picks, (std::vector<std::string>{"tabs", "void", "barnaby"}));
    // From adopt it takes three moves to reach connection: names, comfort, connection. A Return
    // too many can't run past it, as the step waits for the usage answer while online.
    for (int i = 0; i < 4; ++i) screen.key(Qt::Key_Return);
    ASSERT_EQ(step(), "connection");
    // Past the chosen mode's card, one stop as a pair of radio buttons.
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    EXPECT_EQ(model.value("usageAnswer").toString(), "yes");
    screen.key(Qt::Key_Return);
    EXPECT_EQ(step(), "uses");
}

// What a screen reader hears of an adopt card: its name, what a click does, and each temperament
// bar as one sentence; the portrait sits on the pet's own tint.
TEST_F(OnboardingWindow, TheAdoptCardsSayWhatAClickDoesAndReadTheirBars) {
    // Turned on for the whole process, so the test turns it off again at its end.
    QAccessible::setActive(true);
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "adopt");
    QQuickItem* card = screen.find("card-void");
    ASSERT_NE(card, nullptr);
    // Gives "(none)" for a missing item or one without an accessible interface, so that a
    // comparison fails with readable text instead of a crash.
    const auto said = [](QQuickItem* item, QAccessible::Text text) {
        QAccessibleInterface* heard = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return heard ? heard->text(text) : QString("(none)");
    };
    EXPECT_EQ(said(card, QAccessible::Description), "Choose this pet");
    // Compares only the first two parts of the name between commas, the pet's name and its kind;
    // what follows them is left open.
    EXPECT_EQ(said(card, QAccessible::Name).section(", ", 0, 1), "Void, Cat");
    // Each bar is rated from 1 to 3, and a pet without a matching trait still reads 1, not 0. The
    // bars have the same names on different cards, so each one is looked up inside its own card.
    const struct {
        const char* card;
        const char* bar;
        const char* spoken;
    } bars[] = {
        {"card-void", "bar-0", "Grudges 1 of 3"},    // judgy weighs 1
        {"card-void", "bar-1", "Jealousy 1 of 3"},   // no jealous trait: the least
        {"card-void", "bar-2", "Chaos 2 of 3"},      // sneaky weighs 2
        {"card-duckworth", "bar-2", "Chaos 3 of 3"}, // loud and competitive
    };
    for (const auto& row : bars)
        EXPECT_EQ(said(screen.find(row.bar, screen.find(row.card)), QAccessible::Name), row.spoken) << row.card << " " << row.bar;

    const QQuickItem* box = screen.find("portraitBox-void", card);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->height(), 104);
    // QColor::name() writes its hex digits in lower case, so the theme's value is lowered before
    // the two are compared.
    EXPECT_EQ(box->property("color").value<QColor>().name(), QString::fromStdString(render::Theme::tint("void", "cat").hex()).toLower());

    ASSERT_TRUE(click("card-void"));
    // The same card now describes the opposite action, because a second click would take the pet
    // out again.
    EXPECT_EQ(said(card, QAccessible::Description), "Remove from your choices");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(card)->state().selected);
    QAccessible::setActive(false);
}

// Typed as a user types, key by key into the focused field: each letter used to rebuild the rows
// and take the field away after the first.
TEST_F(OnboardingWindow, ANameIsTypedWholeAndUseTheDefaultStandsClearOfTheLine) {
    reach("names");
    ASSERT_EQ(step(), "names");
    ASSERT_TRUE(click("name-tabs"));
    // Selects the default name, so the first letter typed replaces "Tabs" instead of being added
    // to it.
    QTest::keyClick(screen.window, Qt::Key_A, Qt::ControlModifier);
    // Each key is sent to the window, not to the field, so a field that lost the focus after the
    // first letter would miss the rest.
    for (const char letter : std::string("Mochi")) QTest::keyClick(screen.window, letter);
    screen.settle();
    EXPECT_EQ(model.flow().shownName("tabs"), "Mochi");
    QQuickItem* field = screen.find("name-tabs");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), "Mochi");
    EXPECT_TRUE(field->hasActiveFocus()) << "the field keeps the keys";

    QQuickItem* useDefault = screen.find("useDefault-tabs");
    ASSERT_TRUE(useDefault != nullptr && useDefault->isVisible());
    QQuickItem* line = screen.find("nameLine-tabs");
    ASSERT_NE(line, nullptr);
    // The line and the button may have different parents, so both edges are mapped to the scene
    // before they are compared.
    const qreal lineEnd = line->mapToScene(QPointF(line->width(), 0)).x();
    EXPECT_LE(lineEnd, useDefault->mapToScene(QPointF(0, 0)).x()) << "the pet's line ends before the button";
    screen.keep("onboarding-names-renamed");
    ASSERT_TRUE(click("useDefault-tabs"));
    // Read through the pointer taken before the click, so the field must have survived the return
    // to the default.
    EXPECT_EQ(field->property("text").toString(), "Tabs") << "the same field, back to the default";
}

// A name stops where the new household would cut it, and the field counts towards that while
// it is typed in.
TEST_F(OnboardingWindow, ALongNameStopsAtTheLimitTheFieldCountsTo) {
    reach("names");
    ASSERT_TRUE(click("name-tabs"));
    QQuickItem* count = screen.find("nameCount-tabs");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isVisible()) << "shown while typing";
    // The field holds the default name, "Tabs", so the count starts at 4.
    EXPECT_EQ(count->property("text").toString(), "4 of 15");
    QTest::keyClick(screen.window, Qt::Key_A, Qt::ControlModifier);
    // Eleven letters, still within the 15. The ten that follow would make 21, so only the first
    // four of them fit, which gives "BartholomewMont".
    for (const char letter : std::string("Bartholomew"))
        QTest::keyClick(screen.window, letter);
    screen.settle();
    EXPECT_EQ(count->property("text").toString(), "11 of 15");
    for (const char letter : std::string("Montgomery"))
        QTest::keyClick(screen.window, letter);
    screen.settle();
    EXPECT_EQ(model.flow().answers().picks[0].name, "BartholomewMont");
    EXPECT_EQ(screen.find("name-tabs")->property("text").toString(), "BartholomewMont")
        << "the field holds no more than the pet will be called";
    EXPECT_EQ(count->property("text").toString(), "15 of 15");
    screen.keep("onboarding-names-limit");
    ASSERT_TRUE(click("name-barnaby"));
    EXPECT_FALSE(count->isVisible()) << "only the field typed in counts";
}

TEST_F(OnboardingWindow, TheUsageAnswerChosenIsTheMainButton) {
    reach("connection");
    ASSERT_EQ(step(), "connection");
    // Tells the main button from the others by the fill colour of its look, the one thing that
    // marks the recommended answer here.
    const auto primary = [this](const char* name) {
        QQuickItem* button = screen.find(name);
        return button != nullptr && button->property("look").toMap().value("fill").value<QColor>() == QColor(0xFF9A62);
    };
    EXPECT_TRUE(primary("usageNo")) << "reach answered no";
    EXPECT_FALSE(primary("usageYes"));
    // The main look is a matter of the current answer, so it has to leave "no" when "yes" is
    // chosen; both buttons are checked for that reason.
    ASSERT_TRUE(click("usageYes"));
    EXPECT_TRUE(primary("usageYes"));
    EXPECT_FALSE(primary("usageNo"));
}

// An item named `name` under `item`, shown or not.
const QQuickItem* madeItem(const QQuickItem* item, const QString& name) {
    // Searches depth first, starting with the item itself, and returns the first match or null.
    if (item->objectName() == name) return item;
    for (const QQuickItem* child : item->childItems())
        if (const QQuickItem* found = madeItem(child, name)) return found;
    return nullptr;
}

// A row of the popup `menu` holds, open or closed.
const QQuickItem* popupRow(const QQuickItem* menu, const QString& name) {
    // Goes through the QObject children, because a popup is not a visual item and so isn't among
    // childItems(). Children without a contentItem give a null pointer and are passed over.
    for (const QObject* child : menu->children()) {
        const auto* content = child->property("contentItem").value<QQuickItem*>();
        if (const QQuickItem* found = content ? madeItem(content, name) : nullptr) return found;
    }
    return nullptr;
}

TEST_F(OnboardingWindow, TheLanguageMenuStoresAndStartsAgainAtOnce) {
    ASSERT_NE(screen.window, nullptr);
    // Its rows, each language's name in its own script, are made only while it is open.
    const QQuickItem* menu = screen.find("languageMenu");
    ASSERT_NE(menu, nullptr);
    // Looks the row up afresh on each call. The rows are destroyed when the menu closes, so a
    // pointer kept from an earlier look could be left dangling.
    const auto row = [menu] { return popupRow(menu, "languageItem-ja"); };
    EXPECT_EQ(row(), nullptr);
    ASSERT_TRUE(click("languageButton"));
    EXPECT_NE(row(), nullptr);
    screen.keep("onboarding-language-menu");
    // English is the language already in use, so choosing it closes the menu but neither stores
    // anything nor starts the program again.
    ASSERT_TRUE(click("languageItem-en"));
    QCoreApplication::processEvents(); // the rows go with the next turn of the loop
    EXPECT_EQ(row(), nullptr) << "closed, its rows are gone";
    EXPECT_TRUE(language.stored.empty()) << "the language in use does nothing";
    ASSERT_TRUE(click("languageButton"));
    // This row answers a click by doing nothing at all: the menu stays open, which lets the next
    // click choose German without opening it again.
    ASSERT_TRUE(click("languageItem-ak"));
    EXPECT_TRUE(language.stored.empty()) << "a language still to come cannot be chosen";
    ASSERT_NE(screen.find("languageItem-de"), nullptr) << "the menu stays open";
    ASSERT_TRUE(click("languageItem-de"));
    ASSERT_TRUE(click("languageButton"));
    ASSERT_TRUE(click("languageItem-system"));
    // The system's language is stored as no language at all. Two of the four choices were stored,
    // and each of those asked for one relaunch, hence 2.
    EXPECT_EQ(language.stored, (std::vector<std::optional<std::string>>{"de", std::nullopt}));
    EXPECT_EQ(language.relaunches, 2);
}

// Written right to left, the bar mirrors whole: the language menu stands at the right, clear of
// Continue at the left, and its globe clear of its label.
TEST(OnboardingMirrored, TheBarsButtonsAndTheGlobeStandApart) {
    // Built by hand instead of through the fixture, because the direction must be given when the
    // window is made; true asks for right to left.
    OnboardingOnScreen on(render::AppearanceChoice::light, true);
    ASSERT_NE(on.screen.window, nullptr);
    // Places an item in scene coordinates so that items with different parents can be compared. A
    // missing item gives an empty rectangle, which the assertions on isEmpty() catch.
    const auto rect = [&](const char* name) {
        const QQuickItem* item = on.screen.find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF menu = rect("languageMenu");
    const QRectF forward = rect("continue");
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_FALSE(forward.isEmpty());
    EXPECT_FALSE(menu.intersects(forward));
    EXPECT_GT(menu.left(), forward.right()) << "the menu stands where a mirrored line starts";
    const QQuickItem* button = on.screen.find("languageButton");
    ASSERT_NE(button, nullptr);
    const QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(label, nullptr);
    const QRectF text = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    for (const QQuickItem* child : button->childItems()) {
        // Passes over the label itself and anything wider than 20, such as a background, which
        // would overlap the text as a matter of course.
        if (child == label || child->width() > 20) continue; // the globe is the small one
        EXPECT_FALSE(child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).intersects(text));
    }
    on.screen.keep("onboarding-mirrored");
}

// By the keyboard: Space on the pill opens the menu on its first row, Down walks the rows,
// Return chooses, and Escape closes it with the focus back on the pill.
TEST_F(OnboardingWindow, TheLanguageMenuOpensAndChoosesByTheKeyboard) {
    ASSERT_NE(screen.window, nullptr);
    const QQuickItem* menu = screen.find("languageMenu");
    ASSERT_NE(menu, nullptr);
    // Walks there with Tab instead of setting the focus, so the test also shows that the pill can
    // be reached by keyboard.
    ASSERT_TRUE(tabTo(screen, QStringLiteral("languageButton")));
    screen.key(Qt::Key_Space);
    const QQuickItem* first = screen.window->activeFocusItem();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->objectName().startsWith("languageItem-")) << first->objectName().toStdString();
    screen.key(Qt::Key_Escape);
    EXPECT_EQ(screen.window->activeFocusItem()->objectName(), "languageButton") << "Escape gives the focus back";
    EXPECT_EQ(popupRow(menu, "languageItem-de"), nullptr) << "and closes the menu";
    EXPECT_EQ(step(), "welcome");

    screen.key(Qt::Key_Space);
    // The place of German in the list isn't assumed. Forty presses are the limit, and the
    // assertion after the loop reports a row that was not reached.
    for (int i = 0; i < 40 && screen.window->activeFocusItem()->objectName() != "languageItem-de"; ++i) screen.key(Qt::Key_Down);
    ASSERT_EQ(screen.window->activeFocusItem()->objectName(), "languageItem-de");
    screen.key(Qt::Key_Return);
    EXPECT_EQ(language.stored, (std::vector<std::optional<std::string>>{"de"}));
    EXPECT_EQ(step(), "welcome") << "Return chose the row, not Continue";
}

// Builds a team from its number: team(3) has the id "3", the short form "T3", the name "Team 3"
// and the league "PL".
helpers::FollowedTeam team(int n) {
    return {.id = std::to_string(n), .tla = "T" + std::to_string(n), .name = "Team " + std::to_string(n), .league = "PL"};
}

// Treats an item that doesn't exist like a hidden one, since a step may leave a part out or only
// hide it; either way the user doesn't see it.
bool shown(QQuickItem* item) { return item != nullptr && item->isVisible(); }

TEST_F(OnboardingWindow, TheComfortPetShowsItsSampleItsWaysAndItsScarf) {
    reach("comfort");
    ASSERT_EQ(step(), "comfort");
    EXPECT_FALSE(shown(screen.find("comfortBubble"))) << "nothing chosen, no sample";
    EXPECT_FALSE(shown(screen.find("comfortAbilities")));
    ASSERT_TRUE(click("comfort-barnaby"));
    // The scarf is an item of its own inside the portrait, made only for the chosen pet, so it is
    // enough to check whether it exists.
    EXPECT_NE(screen.find("comfortPortrait-barnaby-scarf"), nullptr) << "the chosen pet wears the scarf";
    EXPECT_EQ(screen.find("comfortPortrait-tabs-scarf"), nullptr);
    EXPECT_TRUE(shown(screen.find("comfortBubble")));
    EXPECT_TRUE(shown(screen.find("comfortAbilities")));
    auto* style = screen.find("comfortStyle");
    ASSERT_NE(style, nullptr);
    // Only the opening is fixed, with the pet's name in it; the examples after the colon are left
    // free.
    EXPECT_TRUE(style->property("text").toString().startsWith("When you pat Barnaby. Same jobs, said its own way: "));
    ASSERT_TRUE(click("comfort-tabs"));
    EXPECT_NE(screen.find("comfortPortrait-tabs-scarf"), nullptr) << "the scarf moves with the choice";
    EXPECT_EQ(screen.find("comfortPortrait-barnaby-scarf"), nullptr);
    ASSERT_TRUE(click("comfort-none"));
    EXPECT_FALSE(shown(screen.find("comfortAbilities")));
}

TEST_F(OnboardingWindow, TheHomeStepPicksALayoutByItsPreview) {
    reach("home");
    ASSERT_EQ(step(), "home");
    auto* summary = screen.find("layoutSummary");
    ASSERT_NE(summary, nullptr);
    // Keeps the text shown for the layout the step opens with, so that the check below needs no
    // wording of its own.
    const QString tabs = summary->property("text").toString();
    ASSERT_TRUE(click("layout-folders"));
    EXPECT_EQ(model.value("layout").toString(), "folders");
    EXPECT_NE(summary->property("text").toString(), tabs) << "the summary follows the choice";
}

TEST_F(OnboardingWindow, FollowingTeamsSearchesTheLeagueAndStopsAtTen) {
    // Twelve teams, two more than can be followed, so there is an eleventh to refuse. The leagues
    // below stand for the other two states, still loading and failed, and are filled in before the
    // step opens.
    for (int n = 1; n <= 12; ++n) leagues["PL"].teams.push_back(team(n));
    // Index 2 is the team with the id "3". The accent is there for the search further down.
    leagues["PL"].teams[2].name = "Atlético Lions";
    leagues["BL1"].loading = true;
    leagues["SA"].problem = "The teams can't load right now. Check your connection and try again.";
    reach("follow");
    ASSERT_EQ(step(), "follow");
    ASSERT_TRUE(click("service-codeharbor")) << "the services of the shipped catalogue are offered";
    EXPECT_EQ(model.flow().state().followServices, (std::set<std::string>{"codeharbor"}));
    for (int n = 1; n <= 10; ++n) ASSERT_TRUE(click(QString("team-%1").arg(n)));
    EXPECT_FALSE(shown(screen.find("teamLimit")));
    // The click itself lands, so it is asserted like the others; the refusal shows in the count
    // that stays at ten and in the notice.
    ASSERT_TRUE(click("team-11"));
    EXPECT_EQ(model.flow().state().followTeams.size(), 10u);
    EXPECT_TRUE(shown(screen.find("teamLimit"))) << "the eleventh is refused, and says so";
    // Clicking a followed team drops it, which leaves nine and makes room again, so the notice has
    // no more reason to show.
    ASSERT_TRUE(click("team-4"));
    EXPECT_FALSE(model.flow().followsTeam("4"));
    EXPECT_FALSE(shown(screen.find("teamLimit"))) << "the next pick hides the notice";

    QQuickItem* search = screen.find("teamSearch");
    ASSERT_NE(search, nullptr);
    search->forceActiveFocus();
    // Typed without the accent and in capitals, this still has to find "Atlético Lions": the
    // search ignores both differences.
    for (const char letter : std::string("ATLETICO")) QTest::keyClick(screen.window, letter, Qt::ShiftModifier);
    screen.settle();
    auto* follow = screen.find("followScroll");
    ASSERT_NE(follow, nullptr);
    // Reads the list the view has worked out rather than counting rows, so the result doesn't
    // depend on which rows are drawn.
    const QVariantList listed = follow->property("listed").toMap().value("teams").toList();
    ASSERT_EQ(listed.size(), 1) << "the search keeps only what matches";
    EXPECT_EQ(listed.front().toMap().value("id").toString(), "3");
    follow->setProperty("league", "BL1");
    screen.settle();
    EXPECT_TRUE(shown(screen.find("teamsLoading")));
    follow->setProperty("league", "SA");
    screen.settle();
    EXPECT_TRUE(shown(screen.find("teamsProblem")));
    EXPECT_FALSE(shown(screen.find("teamsLoading")));
}

// A service that lists two leagues of its own: the menu offers those alone and the step opens on
// the first, also when the list comes in while the step shows, until the user picks a league.
TEST_F(OnboardingWindow, FollowingOffersTheLeaguesTheServiceLists) {
    const auto league = [](std::string code, std::string name) {
        return helpers::ScoreLeague{.code = std::move(code), .name = std::move(name), .sport = "soccer"};
    };
    // A team in the league that will come first in the service's list, so its row can show that
    // the step really changed league.
    leagues["BL1"].teams.push_back({.id = "40", .tla = "FCB", .name = "Bayern", .league = "BL1"});
    reach("follow");
    ASSERT_EQ(step(), "follow");
    auto* follow = screen.find("followScroll");
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->property("league").toString(), "PL") << "the built-in leagues until the service lists its own";

    // The list arrives while the step is already open. refresh() makes the view read it, and the
    // league moves from "PL" to "BL1" because the user hasn't picked one yet.
    served = {league("BL1", "Bundesliga"), league("BL2", "2. Bundesliga")};
    model.refresh();
    screen.settle();
    EXPECT_EQ(follow->property("league").toString(), "BL1");
    QStringList offered;
    for (const QVariant& option : screen.find("leagueMenu")->property("options").toList())
        offered.append(option.toMap().value("value").toString());
    // The service's leagues replace the built-in ones instead of joining them, so "PL" is no
    // longer offered.
    EXPECT_EQ(offered, (QStringList{"BL1", "BL2"}));
    EXPECT_TRUE(shown(screen.find("team-40"))) << "the first listed league's teams show";

    // Raises the menu's own signal, as a chosen row would. The refresh after it is the point of
    // the check: it must not move the step back to the first league.
    ASSERT_TRUE(QMetaObject::invokeMethod(screen.find("leagueMenu"), "chosen", Q_ARG(QVariant, QVariant("BL2"))));
    model.refresh();
    screen.settle();
    EXPECT_EQ(follow->property("league").toString(), "BL2") << "the user's pick stays";
}

// Every step's content ends 24 points above the bar, clear of Back and Continue; a list taller
// than its room, as the adopting step's cards are, shows the sign that it scrolls.
TEST_F(OnboardingWindow, TheStepsStandClearOfTheBarAndTheirListsShowTheyScroll) {
    // The walk starts here and not at welcome, since the welcome step has no Back button to
    // measure against.
    reach("adopt");
    QQuickItem* adopt = screen.find("adoptScroll");
    ASSERT_NE(adopt, nullptr);
    ASSERT_GT(adopt->property("contentHeight").toReal(), adopt->height()) << "the cards are taller than their room";
    EXPECT_NE(screen.find("scrollIndicator", adopt), nullptr) << "the cut cards show that they scroll";
    // Measures each step from adopt on and stops on reaching login. The limit of 20 ends the loop
    // if a step doesn't move on, and the check after it then fails.
    for (int guard = 0; step() != "login" && guard < 20; ++guard) {
        const QQuickItem* content = screen.find("step-" + step());
        const QQuickItem* back = screen.find("back");
        ASSERT_NE(content, nullptr) << step().toStdString();
        ASSERT_NE(back, nullptr) << step().toStdString();
        // The distance from the content's lower edge to the top of Back, both in scene
        // coordinates. With the content ending at 500 and the button starting at 530, the gap
        // would be 30 and pass.
        const qreal gap = back->mapToScene(QPointF()).y() - content->mapToScene(QPointF(0, content->height())).y();
        EXPECT_GE(gap, 24) << "the " << step().toStdString() << " step above the bar";
        model.next();
        screen.settle();
    }
    EXPECT_EQ(step(), "login");
}

TEST_F(OnboardingWindow, TheFollowStepScrollsOnlyWhenItIsTooTall) {
    reach("follow");
    auto* follow = screen.find("followScroll");
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->property("scrolls").toBool()) << "it fits the window";
    EXPECT_FALSE(follow->property("interactive").toBool());
    EXPECT_EQ(screen.find("scrollIndicator", follow), nullptr) << "nothing to scroll, no sign of it";
    // The content's height while everything fits, used below as the exact border between resting
    // and scrolling.
    const qreal fitted = follow->property("contentHeight").toReal();
    // One point less than the content needs, the smallest shortfall there is to test. Scrolling
    // adds 8 to the content's height, so that the last line doesn't stick to the edge.
    follow->setHeight(fitted - 1);
    screen.settle();
    EXPECT_TRUE(follow->property("scrolls").toBool()) << "one point too tall scrolls";
    EXPECT_TRUE(follow->property("interactive").toBool());
    EXPECT_NE(screen.find("scrollIndicator", follow), nullptr) << "the sign that it scrolls";
    EXPECT_EQ(follow->property("contentHeight").toReal(), fitted + 8) << "the last line clears the edge by 8";
    // Forty points more than needed is also more than the height with the 8 added, so the step has
    // room by either measure and must stop scrolling.
    follow->setHeight(fitted + 40);
    screen.settle();
    EXPECT_FALSE(follow->property("scrolls").toBool()) << "room again: back as it was";
}

TEST_F(OnboardingWindow, TheTricksStepAsksForTheScreenshotsFolder) {
    reach("tricks");
    ASSERT_EQ(step(), "tricks");
    EXPECT_TRUE(shown(screen.find("screenshotsPrompt"))) << "catching is on and no folder is chosen";
    // The rows count from 0 and the three picks take turns: row 3 starts again with the first
    // pick, tabs, and row 4 goes to the second, barnaby.
    EXPECT_NE(screen.find("trickPet-3-tabs"), nullptr) << "row four shows the first pick";
    EXPECT_NE(screen.find("trickPet-4-barnaby"), nullptr) << "row five the second";
    ASSERT_TRUE(click("trick-fetchDownloads"));
    EXPECT_FALSE(shown(screen.find("screenshotsPrompt"))) << "catching off hides it";
    ASSERT_TRUE(click("trick-fetchDownloads"));
    ASSERT_TRUE(click("chooseFolder"));
    // The chooser's callback, kept by the fixture. The choice stays open until the test calls it,
    // and an empty answer stands for a cancelled one.
    ASSERT_TRUE(folderAnswer);
    folderAnswer(std::nullopt);
    screen.settle();
    EXPECT_TRUE(shown(screen.find("screenshotsPrompt"))) << "a cancelled choice changes nothing";
    // The folder's own button opens the chooser just as the prompt's button did, so both ways lead
    // to the same callback.
    ASSERT_TRUE(click("screenshotsFolder"));
    folderAnswer("/home/ada/Pictures/Shots");
    screen.settle();
    // Only the last part of the path is kept in the settings, and the button shows that same name.
    EXPECT_EQ(doors.settings.screenshotsFolder, "Shots");
    EXPECT_FALSE(shown(screen.find("screenshotsPrompt")));
    auto* button = screen.find("screenshotsFolder");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("text").toString(), "Shots");
}

TEST_F(OnboardingWindow, TheTricksShowThePicksDoingThemOnTheStage) {
    reach("tricks");
    ASSERT_EQ(step(), "tricks");
    struct Row {
        const char* name;
        // The picture's own proportions, which differ between the rows that hold something and the
        // two on furniture, so a picture in the wrong row is noticed.
        double aspect; // the picture's width over its height
    };
    // Holding with the basket, the palm and the pad; the mug; the desk: the picks in turn.
    for (const auto& row : {Row{"trickPet-0-tabs", 112.0 / 124}, Row{"trickPet-1-barnaby", 112.0 / 124},
                            Row{"trickPet-2-gerald", 112.0 / 124}, Row{"trickPet-3-tabs", 110.0 / 84},
                            Row{"trickPet-4-barnaby", 116.0 / 84}}) {
        QQuickItem* picture = screen.find(row.name);
        ASSERT_NE(picture, nullptr) << row.name;
        EXPECT_EQ(picture->property("status").toInt(), 1) << row.name << " is ready";
        // Each picture is given the same room of 88 by 68, so its size on screen says nothing
        // about its shape. The implicit size does: 110 by 84 gives 1.31 and 116 by 84 gives 1.38,
        // far enough apart for a tolerance of 0.01.
        EXPECT_EQ(picture->size(), QSizeF(88, 68)) << row.name;
        const double wide = picture->implicitWidth(), high = picture->implicitHeight();
        ASSERT_GT(high, 0) << row.name;
        EXPECT_NEAR(wide / high, row.aspect, 0.01) << row.name;
    }
}

TEST_F(OnboardingWindow, WithoutAFolderChooserThePromptSaysWhy) {
    reach("tricks");
    EXPECT_FALSE(shown(screen.find("folderNotice")));
    ASSERT_TRUE(click("chooseFolder"));
    // Set before the callback answers, because the empty answer alone would look like a cancelled
    // choice; the notice is what tells the two apart.
    folderNotice = "No folder chooser opens on this desktop, so screenshots aren't caught yet.";
    folderAnswer(std::nullopt);
    screen.settle();
    auto* notice = screen.find("folderNotice");
    ASSERT_TRUE(shown(notice));
    EXPECT_EQ(notice->property("text").toString(), QString::fromStdString(folderNotice));
    EXPECT_TRUE(shown(screen.find("screenshotsPrompt"))) << "no folder yet";
    screen.keep("onboarding-tricks-no-chooser");
}

TEST_F(OnboardingWindow, TwoDisplaysGiveTheHouseholdAndEachPetAHome) {
    // Two displays bring in a step that the walk by mouse doesn't meet, so they are set before
    // reach looks for it.
    displays = {{"D1", "Studio (1)", true, QRectF(0, 0, 1920, 1080)}, {"D2", "Studio (2)", false, QRectF(1920, 0, 1920, 1080)}};
    reach("displays");
    ASSERT_EQ(step(), "displays");
    ASSERT_TRUE(click("display-D2"));
    EXPECT_EQ(model.value("homeDisplay").toString(), "D2");
    ASSERT_TRUE(click("everyDisplay"));
    EXPECT_EQ(model.value("homeDisplay").toString(), "");
    // The list of pets stays folded away until it is asked for, whatever was chosen for the
    // household.
    EXPECT_FALSE(shown(screen.find("perPetList")));
    ASSERT_TRUE(click("perPet"));
    ASSERT_TRUE(shown(screen.find("perPetList")));
    ASSERT_TRUE(click("petHome-barnaby"));
    ASSERT_TRUE(click("menu-*")) << "the pet menu offers every display";
    // Only the pet given a home of its own has an entry; the other two are missing from the map.
    // The "*" stands for every display.
    EXPECT_EQ(model.flow().state().petHomes, (std::map<std::string, std::string>{{"barnaby", "*"}}));
    // The second click folds the list again. It only hides the choices, so Barnaby's entry must
    // still be there.
    ASSERT_TRUE(click("perPet"));
    EXPECT_EQ(model.flow().state().petHomes.size(), 1u) << "collapsing keeps the choice";
}

TEST_F(OnboardingWindow, AnotherComputersHouseholdComesThroughTheBackupsTab) {
    ASSERT_EQ(step(), "welcome");
    auto* link = screen.find("bringHousehold");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->property("text").toString(), "Already use Kobble on another computer?");
    // The link hands over to another part of the program and leaves the onboarding where it was,
    // so the step is checked along with the count.
    ASSERT_TRUE(click("bringHousehold"));
    EXPECT_EQ(householdsBrought, 1);
    EXPECT_EQ(step(), "welcome");
}

// Return presses the button the keyboard stands on: the link on the welcome step, Back on the
// others; it is Continue from a field or a choice.
TEST_F(OnboardingWindow, ReturnPressesTheFocusedButtonAndIsContinueElsewhere) {
    ASSERT_NE(screen.window, nullptr);
    // Moves the focus off the step's default, so that Return has a button of its own to press.
    ASSERT_TRUE(tabTo(screen, QStringLiteral("bringHousehold")));
    const auto* ring = screen.find("bringHousehold")->findChild<QQuickItem*>(QStringLiteral("focusRing"));
    EXPECT_TRUE(ring && ring->isVisible()) << "the link shows the focus";
    screen.key(Qt::Key_Return);
    // Both checks are needed: the link was pressed once, and Return was not passed on to Continue
    // as well.
    EXPECT_EQ(householdsBrought, 1);
    EXPECT_EQ(step(), "welcome");

    reach("names");
    ASSERT_EQ(step(), "names");
    ASSERT_TRUE(tabTo(screen, QStringLiteral("name-barnaby"))) << "the name fields are on the Tab ring";
    screen.key(Qt::Key_Return);
    EXPECT_EQ(step(), "comfort") << "Return in a field continues";
    // Space chooses the pet while Return would move on, which is why the choice here is made with
    // Space.
    ASSERT_TRUE(tabTo(screen, QStringLiteral("comfort-gerald")));
    screen.key(Qt::Key_Space);
    EXPECT_EQ(model.comfortPick(), "gerald");
    // Back keeps Return for itself, so from the comfort step the same key now leads one step back
    // instead of forward.
    ASSERT_TRUE(tabTo(screen, QStringLiteral("back")));
    screen.key(Qt::Key_Return);
    EXPECT_EQ(step(), "names") << "Return on Back goes back";
}

// Ten pets make the adopt, names and comfort steps taller than the window: Tab scrolls each to
// the stop it reached, every name field among them.
TEST_F(OnboardingWindow, TabScrollsTheTallStepsToEachStop) {
    QAccessible::setActive(true);
    const QVariantList starters = model.starters();
    // Takes the first ten starters, or fewer if the catalogue has fewer; the count of name fields
    // below expects all ten.
    for (int i = 0; i < 10 && i < starters.size(); ++i)
        model.flow().togglePick(starters[i].toMap().value("id").toString().toStdString());
    model.flow().setUsageAnswer(false);
    for (const char* target : {"adopt", "names", "comfort"}) {
        // Goes on from the step the last round ended on, so the targets have to be listed in the
        // order of the flow.
        for (int guard = 0; step() != target && guard < 20; ++guard) model.next();
        screen.settle();
        ASSERT_EQ(step(), target);
        const std::vector<test::TabStop> stops = test::walkTabRing(screen);
        int fields = 0;
        // Each stop records whether it was in view when the focus reached it, so a step that
        // doesn't scroll along is caught at the very stop that was missed.
        for (const test::TabStop& stop : stops) {
            EXPECT_TRUE(stop.inSight) << target << ": " << stop.label.toStdString();
            EXPECT_FALSE(stop.accessibleName.isEmpty()) << target << ": " << stop.label.toStdString();
            fields += stop.label.startsWith("name-") ? 1 : 0;
        }
        // Compares the text through string_view, since == on two character pointers would compare
        // addresses. One name field for each of the ten pets must be on the ring.
        if (std::string_view(target) == "names") { EXPECT_EQ(fields, 10) << "every name field is a stop"; }
    }
    QAccessible::setActive(false);
}

// What a screen reader hears: every control and heading of every step named, the name fields
// among them, and the usage answer without its check mark.
TEST_F(OnboardingWindow, EveryStepNamesItsControlsForAScreenReader) {
    QAccessible::setActive(true);
    const auto readerOf = [this](const char* name) {
        QQuickItem* item = screen.find(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    };
    reach("names");
    QAccessibleInterface* field = readerOf("name-tabs");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "Name for Tabs");
    EXPECT_TRUE(field->state().focusable);

    // Goes back to the start so the connection step can be reached with the usage question still
    // open, which leaves the answer to be given by a real click.
    model.restart();
    for (const char* id : {"tabs", "barnaby", "gerald"}) model.flow().togglePick(id);
    for (int guard = 0; step() != "connection" && guard < 20; ++guard) model.next();
    screen.settle();
    ASSERT_EQ(step(), "connection");
    ASSERT_TRUE(click("usageNo"));
    // The tick is for the eye only. A reader hears plain "No" and learns from the selected state
    // that it is the answer chosen.
    EXPECT_EQ(screen.text("usageNo"), "✓ No");
    EXPECT_EQ(readerOf("usageNo")->text(QAccessible::Name), "No");
    EXPECT_TRUE(readerOf("usageNo")->state().selected);

    // Starts over once more, this time with the usage question answered in advance, so the loop
    // can walk from the first step to the last without being held up.
    model.restart();
    for (const char* id : {"tabs", "barnaby", "gerald"}) model.flow().togglePick(id);
    model.flow().setUsageAnswer(false);
    screen.settle();
    for (int guard = 0; guard < 20; ++guard) {
        const QString at = step();
        QStringList unnamed;
        // Collects the controls without a name from the whole window, so the bar's buttons are
        // checked on each step along with the step's own content.
        test::collectUnnamed(QAccessible::queryAccessibleInterface(screen.window), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << at.toStdString() << ": " << unnamed.join(", ").toStdString();
        // Leaves the loop only after the check, so the login step is covered too, and before a
        // further move would finish the onboarding.
        if (at == "login") break;
        model.next();
        screen.settle();
    }
    QAccessible::setActive(false);
}

// Each step this window changed, light and dark, kept as pictures.
TEST(OnboardingPictures, TheChangedStepsLightAndDark) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        const std::string tone = look == render::AppearanceChoice::light ? "light" : "dark";
        // A new window for each appearance, as it is chosen when the window is made.
        OnboardingOnScreen on(look);
        ASSERT_NE(on.screen.window, nullptr);
        on.displays = {{"D1", "Studio (1)", true, QRectF(0, 0, 1920, 1080)}, {"D2", "Studio (2)", false, QRectF(1920, 0, 1920, 1080)}};
        // More teams than the ten that can be followed, so the follow step is pictured with a long
        // list.
        for (int n = 1; n <= 14; ++n) on.leagues["PL"].teams.push_back(team(n));
        on.screen.keep("onboarding-welcome-" + tone);
        for (const char* target : {"names", "comfort", "connection", "home", "follow", "tricks", "displays"}) {
            on.reach(target);
            if (std::string(target) == "names") {
                on.model.setName("tabs", "Mochi");
                on.screen.settle();
            }
            if (std::string(target) == "comfort") {
                on.model.chooseComfort("barnaby");
                on.screen.settle();
            }
            // Two followed teams, so the picture shows both picked and unpicked rows.
            if (std::string(target) == "follow") {
                (void)on.model.pickTeam("PL", "2");
                (void)on.model.pickTeam("PL", "5");
                on.screen.settle();
            }
            // Opens the list of pets, which is folded away when the step appears.
            if (std::string(target) == "displays") {
                (void)on.click("perPet");
            }
            EXPECT_EQ(on.step().toStdString(), target);
            on.screen.keep("onboarding-" + std::string(target) + "-" + tone);
            // Returns to the start, so that each reach walks the flow from its first step,
            // whichever step was pictured before.
            on.model.restart();
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
