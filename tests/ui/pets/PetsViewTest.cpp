/*
 * Opens the pets page in the panel and the profile windows on a prepared household, then works
 * them as a user would, by click, right click and key. Items are found by name in the window. What
 * the user does is read back from the world, which records toggles, engine inputs, call-backs and
 * comfort choices; in the other direction, a test edits the household and calls changed so that
 * open windows follow. The screen is settled after direct key and mouse events and after such
 * edits, before the result is looked at.
 */
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/fixtures/TabRing.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <QColor>
#include <QQuickItem>
#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsOnScreen;

// A missing or hidden item reads as an empty string, just like an item without text. A comparison
// with actual words therefore also proves that the item is there and visible, and a null parent
// fails the expectation instead of crashing.
QString textIn(QQuickItem* under, const QString& name) {
    QQuickItem* item = under ? test::findVisible(under, name) : nullptr;
    return item ? item->property("text").toString() : QString();
}

// The away rows as a user reads them: the caption, where the pet is, since when and back when;
// one call-back at a time, shown on its own row's button, its failure offering to try again.
TEST(PetsApp, TheAwayRowsSayWhereAndSinceWhenAndCallOnePetBackAtATime) {
    PetsOnScreen screen;
    // With no answer prepared, the world keeps the page's callback in heldCallBack. The call stays
    // under way until the test runs that callback, which leaves time to look at both rows
    // meanwhile.
    screen.world.callBackAnswer.reset();
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    QQuickItem* duckworth = screen.find(window, "away-Duckworth");
    QQuickItem* earl = screen.find(window, "away-Earl");
    ASSERT_NE(duckworth, nullptr);
    ASSERT_NE(earl, nullptr);
    // Counts hours from the world's start: Duckworth is due back after 5 of them, Earl after 26,
    // which is 93600 seconds.
    const auto time = [](double hours) { return QString::fromStdString(ui::zida::shortTime(test::PetsWorld::start.adding(hours * 3600))); };
    EXPECT_EQ(textIn(duckworth, "awayCaption"), "AWAY");
    EXPECT_EQ(textIn(duckworth, "awayWhere"), "Duckworth is at Sam's");
    EXPECT_EQ(textIn(duckworth, "awayWhen"), "since " + time(0) + " · back at " + time(5));
    EXPECT_EQ(textIn(earl, "awayWhere"), "Earl is on vacation at Lisbon");
    EXPECT_EQ(textIn(earl, "awayWhen"), "since " + time(0) + " · back at " + time(26));

    // Both buttons go by the same name, so each is looked up inside its own row. The pointers are
    // used to the end of the test, through failure, retry and success.
    QQuickItem* callDuckworth = test::findVisible(duckworth, "callBack");
    QQuickItem* callEarl = test::findVisible(earl, "callBack");
    ASSERT_TRUE(screen.click(window, callDuckworth));
    EXPECT_EQ(screen.world.calledBack, std::vector{screen.world.id(4)});
    EXPECT_EQ(textIn(callDuckworth, "actionText"), "Calling…");
    EXPECT_EQ(textIn(callEarl, "actionText"), "Call back") << "only the called pet's button says it is calling";
    EXPECT_FALSE(callEarl->isEnabled()) << "one call-back at a time";
    // The click is delivered, but the disabled button ignores it: the list of calls keeps its
    // single entry.
    ASSERT_TRUE(screen.click(window, callEarl));
    EXPECT_EQ(screen.world.calledBack.size(), 1u);

    // The slot is emptied before the callback runs, so the same answer cannot be given twice and
    // the retry further down finds the slot free for its own callback.
    std::exchange(screen.world.heldCallBack, nullptr)(ActionOutcome::failure(
        "Not called back", "Couldn't call Duckworth back just now. Try again in a moment.", true));
    // The screen's clock moves only by hand here: it is put forward and the window settled before
    // the new texts are read.
    screen.time.advance(1);
    screen.settle(window);
    EXPECT_EQ(textIn(callDuckworth, "actionText"), "Not called back");
    EXPECT_TRUE(callEarl->isEnabled());
    QQuickItem* line = screen.find(window, "callBackOutcome");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("outcome").toMap()["detail"].toString(), "Couldn't call Duckworth back just now. Try again in a moment.");
    screen.keep(window, "pets-app-call-back-failed");
    ASSERT_TRUE(screen.click(window, "tryAgain"));
    // Trying again repeats the call for the pet that failed, so pet 4 stands in the list twice.
    EXPECT_EQ(screen.world.calledBack, (std::vector{screen.world.id(4), screen.world.id(4)}));
    EXPECT_EQ(textIn(callDuckworth, "actionText"), "Calling…");

    std::exchange(screen.world.heldCallBack, nullptr)(ActionOutcome::success("Duckworth is coming home"));
    screen.time.advance(1);
    screen.settle(window);
    EXPECT_EQ(textIn(callDuckworth, "actionText"), "Called back");
    // The outcome line found after the failure is still the same item; only its content changes to
    // the success.
    EXPECT_EQ(line->property("outcome").toMap()["title"].toString(), "Duckworth is coming home");
}


// Ten pets, their roster, the pets away, the stray, the check-in and the comfort card, in each
// appearance and reading direction.
TEST(PetsApp, ShowsTheTenPetHouseholdInEveryLook) {
    for (const auto& look : test::screenLooks) {
        PetsOnScreen screen(look.appearance, look.rightToLeft);
        QQuickWindow* window = screen.openApp();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(screen.find(window, "zidaApp"), nullptr) << "the panel shows the app's own page";
        // Earl is on vacation and yet has a cell in the roster besides his row among the pets
        // away.
        for (const char* cell : {"cell-Tabs", "cell-Earl", "strayCard", "checkIn", "comfortCard", "awayNow"}) {
            EXPECT_NE(screen.find(window, cell), nullptr) << cell << " " << look.name;
        }
        EXPECT_NE(screen.find(window, "adoptCell"), nullptr) << "one of the ten is on vacation";
        screen.keep(window, "pets-app-" + look.name);
    }
}

// By the keyboard: Tab walks the page, scrolling down to each stop, each ringed and named; Space
// on a pet that is here brings it out.
TEST(PetsApp, TheKeyboardWalksThePageAndBringsAPetOut) {
    // Accessibility is switched for the whole process, not for one window. It goes on before the
    // page opens, so that the stops have accessible names to read, and off again at the end.
    QAccessible::setActive(true);
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    // Each key is settled before the next step, because a press may move the focus and scroll the
    // page, and a stop is judged by where it then stands.
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(window, key);
        screen.settle(window);
    };
    const std::vector<test::TabStop> stops = test::walkTabRing(*window, press);
    for (const test::TabStop& stop : stops) {
        EXPECT_TRUE(stop.inSight) << stop.label.toStdString();
        EXPECT_TRUE(stop.marked) << stop.label.toStdString();
        EXPECT_FALSE(stop.accessibleName.isEmpty()) << stop.label.toStdString();
    }
    const auto barnaby = std::ranges::find(stops, QStringLiteral("cell-Barnaby"), &test::TabStop::label);
    ASSERT_NE(barnaby, stops.end());
    EXPECT_EQ(std::ranges::find(stops, QStringLiteral("cell-Duckworth"), &test::TabStop::label), stops.end())
        << "a pet away is no stop";
    // The walk may have left the focus on any stop, so Tab is pressed until Barnaby's cell holds
    // it. The bound of 300 presses makes a focus that never arrives fail the checks below instead
    // of looping forever.
    for (int i = 0; i < 300 && window->activeFocusItem() != barnaby->item; ++i) press(Qt::Key_Tab);
    press(Qt::Key_Space);
    ASSERT_EQ(screen.world.toggled.size(), 1u);
    EXPECT_EQ(screen.world.toggled[0], screen.world.id(2));
    QAccessible::setActive(false);
}

TEST(PetsApp, AClickOnAPetBringsItOutAndTheCardsAct) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(screen.click(window, "cell-Barnaby"));
    ASSERT_EQ(screen.world.toggled.size(), 1u);
    EXPECT_EQ(screen.world.toggled[0], screen.world.id(2));
    // The click reaches the cell but adds no toggle, so the count stays at the one from Barnaby.
    ASSERT_TRUE(screen.click(window, "cell-Duckworth"));
    EXPECT_EQ(screen.world.toggled.size(), 1u) << "a pet away is no button";

    // Breathing is recorded apart from the engine inputs: after the feed click below, acts holds
    // one entry, the feeding alone.
    ASSERT_TRUE(screen.click(window, "breathe"));
    EXPECT_EQ(screen.world.breathing, screen.world.id(5));
    screen.keep(window, "pets-app-lower"); // scrolled down to the comfort card, breathing
    ASSERT_TRUE(screen.click(window, "feed"));
    ASSERT_EQ(screen.world.acts.size(), 1u);
    EXPECT_EQ(screen.world.acts[0], episodes::EngineInput(episodes::input::FeedStray{}));
}

TEST(PetsApp, ARightClickOffersThePetsMenuAndItsProfile) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(screen.click(window, "cell-Barnaby", Qt::RightButton));
    EXPECT_NE(screen.find(window, "menu-treat"), nullptr);
    ASSERT_TRUE(screen.click(window, "menu-profile"));
    // Profile windows are known to the router by the pet's id, not its name, so the key is built
    // from pet 2's id.
    EXPECT_NE(screen.router.window("profile-" + screen.world.id(2).text()), nullptr) << "the profile window opens";
}

TEST(PetsApp, EveryPetsMenuOpensInsideThePanel) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    // The panel's rectangle starts at the origin, in the scene's coordinates. A row's own position
    // is relative to its parent, so it is mapped to the scene before the two are compared.
    const QRectF panel(QPointF(), window->size());
    for (const brain::Pet& pet : screen.world.household().zida) {
        if (!screen.click(window, "cell-" + QString::fromStdString(pet.name), Qt::RightButton)) continue;
        const QQuickItem* row = screen.find(window, "menu-profile");
        ASSERT_NE(row, nullptr) << pet.name;
        const QRectF drawn = row->mapRectToScene(QRectF(QPointF(), row->size()));
        EXPECT_TRUE(panel.contains(drawn)) << pet.name << " at " << drawn.x() << "," << drawn.y();
        // The menu is closed before the next round, so that the right click on the next pet does
        // not meet a menu still open.
        QTest::keyClick(window, Qt::Key_Escape);
        screen.settle(window);
    }
}

// A pet's menu, opened under the pointer on each pet: no row is lit as it opens, "Send away for
// good…" least of all, and the row the pointer then moves onto lights alone. Its divider is a
// line, not an empty row.
TEST(PetsApp, APetsMenuOpensWithNoRowLitAndADividingLine) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    const QStringList rows{"menu-profile", "menu-toggle", "menu-treat", "menu-farewell"};
    // Names the rows whose colour is not fully transparent, joined by spaces. Two lit rows would
    // read "menu-profile menu-treat", so a match with a single name also proves that no other
    // listed row is lit.
    const auto litRows = [&] {
        QStringList lit;
        for (const QString& name : rows) {
            const QQuickItem* row = screen.find(window, name);
            if (row != nullptr && row->property("color").value<QColor>().alpha() > 0) lit.append(name);
        }
        return lit.join(' ').toStdString();
    };
    int opened = 0;
    for (const brain::Pet& pet : screen.world.household().zida) {
        QQuickItem* cell = screen.find(window, "cell-" + QString::fromStdString(pet.name));
        if (cell == nullptr || !screen.click(window, cell, Qt::RightButton)) continue;
        const QQuickItem* farewell = screen.find(window, "menu-farewell");
        if (farewell == nullptr) continue; // away: its menu holds the profile alone
        ++opened;
        if (opened == 1) screen.keep(window, "pets-menu-opened");
        // A row's name is "menu-" followed by its action, so a row without an action would go by
        // the bare prefix.
        EXPECT_EQ(screen.find(window, "menu-"), nullptr) << "an empty row in " << pet.name << "'s menu";
        const QQuickItem* divider = screen.find(window, "menu-separator");
        ASSERT_NE(divider, nullptr) << pet.name;
        EXPECT_LE(divider->height(), 10) << pet.name;
        EXPECT_EQ(litRows(), "") << "as " << pet.name << "'s menu opens";

        // The pointer goes first to a spot 3 pixels left of the row's middle and then to the
        // middle itself, so the last move is a real change of position wherever the pointer was
        // before.
        const QPointF onFarewell = farewell->mapToScene(QPointF(farewell->width() / 2, farewell->height() / 2));
        QTest::mouseMove(window, (onFarewell - QPointF(3, 0)).toPoint());
        QTest::mouseMove(window, onFarewell.toPoint());
        screen.settle(window);
        EXPECT_EQ(litRows(), "menu-farewell") << "with the pointer moved onto it in " << pet.name << "'s menu";
        if (opened == 1) screen.keep(window, "pets-menu-pointed");
        // A press beside the menus' column closes it.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() - 4, 4));
        screen.settle(window);
    }
    // Pets without a cell, a click or a farewell row are skipped above; this keeps the test from
    // passing with hardly a menu looked at.
    EXPECT_GE(opened, 2);
}

TEST(PetsApp, AnEmptyHouseholdShowsTheAdoptCellAndPlaceholders) {
    PetsOnScreen screen;
    screen.world.household().zida.clear();
    // The comfort pet is held by its id apart from the list of pets, so clearing the list alone
    // would leave an id that belongs to no one.
    screen.world.household().comfortPetID.reset();
    screen.changed();
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(screen.find(window, "adoptCell"), nullptr);
    EXPECT_NE(screen.find(window, "notFound"), nullptr);
    EXPECT_EQ(screen.find(window, "comfortCard"), nullptr);
    screen.keep(window, "pets-app-empty");
}

TEST(Profile, ShowsEverySectionInEveryLook) {
    for (const auto& look : test::screenLooks) {
        PetsOnScreen screen(look.appearance, look.rightToLeft);
        screen.world.displays = {{"d1", "Built-in display"}, {"d2", "Studio display"}};
        QQuickWindow* window = screen.openProfile(0);
        ASSERT_NE(window, nullptr);
        // The opening size is checked before the resize below replaces it.
        EXPECT_EQ(window->size(), QSize(680, 760));
        window->resize(1180, 1500); // the whole window at once in one picture
        screen.settle(window);
        for (const char* part : {"petName", "moodRing", "roomRow", "comfortRow", "farewellRow", "trustBlock",
                                 "bornWith", "learned", "likes", "relationships", "diary", "memories", "morePages"}) {
            EXPECT_NE(screen.find(window, part), nullptr) << part << " " << look.name;
        }
        screen.keep(window, "profile-" + look.name);
    }
}

TEST(Profile, ShowsOlderPagesInAScrollBoxOnRequest) {
    PetsOnScreen screen;
    // The prepared diaries are dropped first, so that pet 0 has exactly the ninety pages written
    // next, enough to need the box.
    screen.world.household().diaries.reset();
    screen.world.writeDiary(0, 90, "warm");
    QQuickWindow* window = screen.openProfile(0);
    ASSERT_NE(window, nullptr);
    window->resize(1180, 1500);
    screen.settle(window);
    EXPECT_EQ(screen.find(window, "diaryScroll"), nullptr);
    QQuickItem* more = screen.find(window, "morePages");
    ASSERT_NE(more, nullptr);
    // The mouse event takes a position in the window, so the middle of the button is mapped from
    // its own coordinates to the scene. The tall window set above gives the page room down to that
    // button.
    const QPointF centre = more->mapToScene(QPointF(more->width() / 2, more->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    screen.settle(window);
    QQuickItem* scroll = screen.find(window, "diaryScroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(scroll->height(), 560) << "ninety pages scroll inside their box";
    screen.keep(window, "profile-diary-all");
}

TEST(Profile, APetThatLeftShowsOnlyItsAbsence) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(2);
    ASSERT_NE(window, nullptr);
    // The pet is removed while its profile is open. The pets after it move up one place, yet the
    // window shows the absence and not the pet now third: it follows the pet, not the position.
    screen.world.household().zida.erase(screen.world.household().zida.begin() + 2);
    screen.changed();
    screen.settle(window);
    EXPECT_NE(screen.find(window, "missingPet"), nullptr);
    EXPECT_EQ(screen.find(window, "profileScroll"), nullptr);
}

TEST(Profile, RenamingSendsTheNameAsTyped) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(screen.find(window, "nameField"), nullptr);
    ASSERT_TRUE(screen.click(window, "rename"));
    ASSERT_NE(screen.find(window, "nameField"), nullptr);
    // Selects the whole old name, so that the typing replaces it instead of adding to it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string(" Barney ")) QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
    screen.settle(window);
    ASSERT_EQ(screen.world.acts.size(), 1u);
    // The spaces at both ends are still there: the field passes on what was typed and trims
    // nothing, unlike the adopt window with its names.
    EXPECT_EQ(screen.world.acts[0],
              episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Rename{screen.world.id(2), " Barney "}}}));
    EXPECT_EQ(screen.find(window, "nameField"), nullptr) << "Return closes the field";
}

TEST(Profile, TheWindowIsTitledWithThePetsNameAfterARenameToo) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title().toStdString(), screen.world.household().zida[2].name);
    // The name is changed in the household itself, not through the rename field, so the title has
    // to follow the data once changed is called, in a window already open.
    screen.world.household().zida[2].name = "Barney";
    screen.changed();
    screen.settle(window);
    EXPECT_EQ(window->title().toStdString(), "Barney");
}

// The profile's "Pet" strokes the pet; the same English names a pet elsewhere.
TEST(Profile, ThePetButtonSaysStrokeInTheLanguage) {
    const struct {
        const char* language;
        const char* label;
    } rows[] = {{"de", "Streicheln"}, {"ru", "Погладить"}, {"ja", "なでる"}};
    for (const auto& row : rows) {
        // The language is chosen before the screen is made, so that the window is built in it.
        // Both go at the end of each round, the screen first, and the next language starts with a
        // new window.
        const content::test::ShippedLanguage shipped(row.language);
        PetsOnScreen screen;
        QQuickWindow* window = screen.openProfile(2);
        ASSERT_NE(window, nullptr);
        QQuickItem* pat = screen.find(window, "pat");
        ASSERT_NE(pat, nullptr);
        EXPECT_EQ(pat->property("text").toString().toStdString(), row.label) << row.language;
    }
}

TEST(Profile, CareButtonsSendTheirInputs) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(screen.click(window, "giveTreat"));
    ASSERT_TRUE(screen.click(window, "giveSpace"));
    // A treat and giving space each send one engine input. Making the pet the comfort pet goes
    // another way, so it is looked for in comfortChosen.
    ASSERT_EQ(screen.world.acts.size(), 2u);
    EXPECT_EQ(screen.world.acts[0], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Treat{screen.world.id(2)}}}));
    ASSERT_TRUE(screen.click(window, "makeComfort"));
    ASSERT_EQ(screen.world.comfortChosen.size(), 1u);
    EXPECT_EQ(screen.world.comfortChosen[0], screen.world.id(2));

    QQuickWindow* boxed = screen.openProfile(3); // in the box: care is disabled
    ASSERT_NE(boxed, nullptr);
    // The click itself lands, but the disabled button sends nothing: the count stays at the two
    // inputs from the first window.
    ASSERT_TRUE(screen.click(boxed, "giveTreat"));
    EXPECT_EQ(screen.world.acts.size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
