#include "ui/fixtures/PetsOnScreen.hpp"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsOnScreen;


// Ten pets, their roster, the pets away, the stray, the check-in and the comfort card, in each
// appearance and reading direction.
TEST(PetsApp, ShowsTheTenPetHouseholdInEveryLook) {
    for (const auto& look : test::screenLooks) {
        PetsOnScreen screen(look.appearance, look.rightToLeft);
        QQuickWindow* window = screen.openApp();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(screen.find(window, "zidaApp"), nullptr) << "the panel shows the app's own page";
        for (const char* cell : {"cell-Tabs", "cell-Earl", "strayCard", "checkIn", "comfortCard", "awayNow"}) {
            EXPECT_NE(screen.find(window, cell), nullptr) << cell << " " << look.name;
        }
        EXPECT_NE(screen.find(window, "adoptCell"), nullptr) << "one of the ten is on vacation";
        screen.keep(window, "pets-app-" + look.name);
    }
}

TEST(PetsApp, AClickOnAPetBringsItOutAndTheCardsAct) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(screen.click(window, "cell-Barnaby"));
    ASSERT_EQ(screen.world.toggled.size(), 1u);
    EXPECT_EQ(screen.world.toggled[0], screen.world.id(2));
    ASSERT_TRUE(screen.click(window, "cell-Duckworth"));
    EXPECT_EQ(screen.world.toggled.size(), 1u) << "a pet away is no button";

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
    EXPECT_NE(screen.router.window("profile-" + screen.world.id(2).text()), nullptr) << "the profile window opens";
}

TEST(PetsApp, EveryPetsMenuOpensInsideThePanel) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openApp();
    ASSERT_NE(window, nullptr);
    const QRectF panel(QPointF(), window->size());
    for (const brain::Pet& pet : screen.world.household().zida) {
        if (!screen.click(window, "cell-" + QString::fromStdString(pet.name), Qt::RightButton)) continue;
        const QQuickItem* row = screen.find(window, "menu-profile");
        ASSERT_NE(row, nullptr) << pet.name;
        const QRectF drawn = row->mapRectToScene(QRectF(QPointF(), row->size()));
        EXPECT_TRUE(panel.contains(drawn)) << pet.name << " at " << drawn.x() << "," << drawn.y();
        QTest::keyClick(window, Qt::Key_Escape);
        screen.settle(window);
    }
}

TEST(PetsApp, AnEmptyHouseholdShowsTheAdoptCellAndPlaceholders) {
    PetsOnScreen screen;
    screen.world.household().zida.clear();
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
    screen.world.household().diaries.reset();
    screen.world.writeDiary(0, 90, "warm");
    QQuickWindow* window = screen.openProfile(0);
    ASSERT_NE(window, nullptr);
    window->resize(1180, 1500);
    screen.settle(window);
    EXPECT_EQ(screen.find(window, "diaryScroll"), nullptr);
    QQuickItem* more = screen.find(window, "morePages");
    ASSERT_NE(more, nullptr);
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
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string(" Barney ")) QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
    screen.settle(window);
    ASSERT_EQ(screen.world.acts.size(), 1u);
    EXPECT_EQ(screen.world.acts[0],
              episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Rename{screen.world.id(2), " Barney "}}}));
    EXPECT_EQ(screen.find(window, "nameField"), nullptr) << "Return closes the field";
}

TEST(Profile, TheWindowIsTitledWithThePetsNameAfterARenameToo) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title().toStdString(), screen.world.household().zida[2].name);
    screen.world.household().zida[2].name = "Barney";
    screen.changed();
    screen.settle(window);
    EXPECT_EQ(window->title().toStdString(), "Barney");
}

TEST(Profile, CareButtonsSendTheirInputs) {
    PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(screen.click(window, "giveTreat"));
    ASSERT_TRUE(screen.click(window, "giveSpace"));
    ASSERT_EQ(screen.world.acts.size(), 2u);
    EXPECT_EQ(screen.world.acts[0], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Treat{screen.world.id(2)}}}));
    ASSERT_TRUE(screen.click(window, "makeComfort"));
    ASSERT_EQ(screen.world.comfortChosen.size(), 1u);
    EXPECT_EQ(screen.world.comfortChosen[0], screen.world.id(2));

    QQuickWindow* boxed = screen.openProfile(3); // in the box: care is disabled
    ASSERT_NE(boxed, nullptr);
    ASSERT_TRUE(screen.click(boxed, "giveTreat"));
    EXPECT_EQ(screen.world.acts.size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
