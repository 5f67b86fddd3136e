/*
 * Clicks through the real phone window, once in the light look and once in the dark, and checks
 * the QML items it finds by object name. A test calls open, which registers the views, asks the
 * router's door for the window and lets it settle. After that, clicks change the window directly,
 * while news and thread lines need w.waits.advance and then screen.settle before the items are
 * looked up. The world also records which looks and selfies the window asked for. One more test,
 * outside the fixture, opens the phone right to left and compares the places of neighbouring
 * items.
 */
#include "brain/mind/Brain.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PhonesWorld.hpp"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The real phone window with its QML, over a household whose phones have a little of everything:
// posts, a crew chat and a direct thread, calls, selfies, pals and the Tax Office.
struct PhonesWindow : ::testing::TestWithParam<render::AppearanceChoice> {
    // Before the screen, so the window goes first.
    test::PhonesWorld w;
    // The test's parameter is the look, so each TEST_P below runs once for light and once for
    // dark.
    test::PanelOnScreen screen{GetParam()};

    // Filled before any window opens, so the badges, threads and titles the tests expect are there
    // from the first frame.
    PhonesWindow() { w.aLittleOfEverything(); }
    // This body runs before the members are destroyed. Closing may leave the window to
    // deleteLater, which waits for an event loop; sending the deferred deletes here makes it go
    // while the world and its model are still alive.
    ~PhonesWindow() override {
        screen.window = nullptr;
        screen.router.close("phones");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Part of each picture's name, so that the dark run does not write over the light one.
    std::string look() const { return GetParam() == render::AppearanceChoice::dark ? "dark" : "light"; }
    void registerViews() { w.registerViews(screen.router); }
    // Gives null when the router has no such window, which is why the tests assert on the result
    // before they look for items.
    QQuickWindow* open(std::optional<core::Uuid> pet) {
        registerViews();
        screen.router.door().open(app::windows::Phones{pet});
        screen.window = screen.router.window("phones");
        if (screen.window) screen.settle();
        return screen.window;
    }
    QString text(const char* name, QQuickItem* under = nullptr) {
        QQuickItem* item = screen.find(name, under);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // Goes by how the button is drawn, not by its enabled property: a dimmed button, at half
    // opacity or less, counts as off, and so does one that is not there.
    bool enabled(const char* button) {
        QQuickItem* item = screen.find(button);
        return item && item->opacity() > 0.5;
    }
};

TEST_P(PhonesWindow, OpensOnThePetAndShowsEachApp) {
    ASSERT_TRUE(open(w.pip));
    EXPECT_EQ(text("homeOwner"), "Pip's phone");
    EXPECT_EQ(text("homeCaption"), "with Miso");
    EXPECT_NE(screen.find("currentRing", screen.find("pet:Pip")), nullptr);
    EXPECT_EQ(screen.find("currentRing", screen.find("pet:Miso")), nullptr);
    EXPECT_EQ(screen.find("pet:Drifter"), nullptr) << "no stray in the row";
    EXPECT_EQ(text("eventTitle", screen.find("glance")), "Missed call");
    EXPECT_EQ(text("badgeCount", screen.find("app:squawk")), "2");
    EXPECT_EQ(screen.find("badge", screen.find("app:pics")), nullptr);
    // A pet's look may be asked for more than once, so a count above zero is enough.
    EXPECT_TRUE(std::ranges::count(w.looksAsked, w.pip) && std::ranges::count(w.looksAsked, w.miso))
        << "the owner and its friend on the wallpaper";
    // On the home screen there is nothing to go back to, and Home is where the phone already is;
    // Recents works from everywhere the test goes.
    EXPECT_FALSE(enabled("nav:back"));
    EXPECT_FALSE(enabled("nav:home"));
    EXPECT_TRUE(enabled("nav:recents"));
    screen.keep("phones-home-" + look());

    // shows is the start of an object name, not the whole: threads, calls and selfies end their
    // names with an id.
    const struct {
        const char* app;
        const char* title;
        const char* shows;
    } apps[] = {{"squawk", "Squawk", "ratioedChip"}, {"chatter", "Chatter", "thread:direct-"},
                {"calls", "Calls", "call:"},         {"pics", "Pics", "selfie:"},
                {"pals", "Pals", "relationshipChip"}, {"crumbs", "Crumbs", "crumbsPaid"}};
    for (const auto& app : apps) {
        ASSERT_TRUE(screen.click(QStringLiteral("app:") + app.app)) << app.app;
        EXPECT_EQ(text("appTitle"), app.title);
        EXPECT_TRUE(enabled("nav:home"));
        const QString wanted = QString::fromUtf8(app.shows);
        QQuickItem* found = nullptr;
        // Walks the visible items depth first and stops at the first match; a hidden item is
        // skipped with its children. It is a std::function because a lambda cannot call itself by
        // name, and it hides the fixture's look(), hence this->look() for the picture below.
        std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            if (found || !item->isVisible()) return;
            if (item->objectName().startsWith(wanted)) found = item;
            for (QQuickItem* child : item->childItems()) look(child);
        };
        look(screen.find("appScreen"));
        EXPECT_NE(found, nullptr) << app.app << " shows " << app.shows;
        screen.keep(std::string("phones-") + app.app + "-" + this->look());
        // Each round ends at home, where the next app's icon can be clicked.
        ASSERT_TRUE(screen.click("nav:home"));
        EXPECT_NE(screen.find("homeScreen"), nullptr);
    }
    EXPECT_EQ(text("crumbsPaid"), "<none>");
    // The set folds repeated requests for one picture. Had the window asked for a picture of
    // another post, the set would hold a second id.
    EXPECT_EQ(std::set(w.selfiesAsked.begin(), w.selfiesAsked.end()), std::set{w.phones().feed[2].id}) << "the selfie's own post";
}

TEST_P(PhonesWindow, AThreadRevealsItsLinesAndBackHomeAndRecentsStepAsOnAPhone) {
    w.reduceMotion = false; // the window's steps still show at once
    ASSERT_TRUE(open(w.pip));
    ASSERT_TRUE(screen.click("app:chatter"));
    ASSERT_TRUE(screen.click(QStringLiteral("thread:direct-") + QString::fromStdString(w.miso.text())));
    EXPECT_NE(screen.find("threadBack"), nullptr);
    EXPECT_NE(screen.find("typingBubble"), nullptr) << "4 lines: 1 at once, then 3 one by one";
    screen.keep("phones-thread-" + look());
    // Three held lines at one step each fit in 3.5 s. The model has then finished, and settle lets
    // the QML catch up before the bubble is looked for.
    w.waits.advance(3.5);
    screen.settle();
    EXPECT_EQ(screen.find("typingBubble"), nullptr);

    // Back takes off one layer a press: first the thread, then the switcher lying over Chatter,
    // and then Chatter itself, which leaves the home screen.
    ASSERT_TRUE(screen.click("nav:back"));
    EXPECT_EQ(screen.find("threadBack"), nullptr) << "Back closes the thread only";
    EXPECT_EQ(text("appTitle"), "Chatter");
    ASSERT_TRUE(screen.click("nav:recents"));
    EXPECT_NE(screen.find("recent:chatter"), nullptr);
    screen.keep("phones-recents-" + look());
    ASSERT_TRUE(screen.click("nav:back"));
    EXPECT_EQ(screen.find("recentsSwitcher"), nullptr) << "Back closes the switcher first";
    EXPECT_EQ(text("appTitle"), "Chatter");
    ASSERT_TRUE(screen.click("nav:back"));
    EXPECT_NE(screen.find("homeScreen"), nullptr);

    // From the home screen the switcher still knows Chatter and can bring it back.
    ASSERT_TRUE(screen.click("nav:recents"));
    ASSERT_TRUE(screen.click("recent:chatter"));
    EXPECT_EQ(text("appTitle"), "Chatter");
    // Changing the pet while an app is open lands on the other phone's home screen.
    ASSERT_TRUE(screen.click("pet:Miso"));
    EXPECT_EQ(text("homeOwner"), "Miso's phone");
    ASSERT_TRUE(screen.click("nav:recents"));
    EXPECT_NE(screen.find("noRecents"), nullptr) << "another pet's recents start empty";
}

TEST_P(PhonesWindow, ANewPostRaisesABannerThatOpensItsApp) {
    ASSERT_TRUE(open(w.miso));
    ASSERT_TRUE(screen.click("app:pals"));
    // The text is set on the stored post before the watch takes its next look, which falls within
    // the 4 s below.
    w.post(w.bo).templateText = "Who took my sock?";
    w.waits.advance(4);
    screen.settle();
    ASSERT_NE(screen.find("banner"), nullptr);
    EXPECT_EQ(text("eventTitle", screen.find("banner")), "Bo posted on Squawk");
    screen.keep("phones-banner-" + look());
    ASSERT_TRUE(screen.click("banner"));
    EXPECT_EQ(screen.find("banner"), nullptr);
    EXPECT_EQ(text("appTitle"), "Squawk");
}

TEST_P(PhonesWindow, WithoutPetsTheSwitchStillShows) {
    // Takes Miso, Pip and Bo out of zida before the window opens, so there is no phone to draw and
    // open gets no pet.
    for (const auto& pet : {w.miso, w.pip, w.bo}) std::erase_if(w.f.brain.household.zida, [&](const auto& p) { return p.id == pet; });
    ASSERT_TRUE(open(std::nullopt));
    EXPECT_NE(screen.find("noPets"), nullptr);
    EXPECT_EQ(screen.find("phone"), nullptr);
    EXPECT_EQ(screen.find("navBar"), nullptr);
    ASSERT_NE(screen.find("phonesSwitch"), nullptr);
    // The switch has to work without a phone as well: one click changes the setting and the line
    // beside it.
    ASSERT_TRUE(screen.click("toggleTrack"));
    EXPECT_FALSE(w.petPhones);
    EXPECT_EQ(text("phonesLine"), "Off: no phones, and no phone drama.");
    screen.keep("phones-nopets-" + look());
}

TEST_P(PhonesWindow, ThePanelsPhonesAppOpensTheWindowOnTheFirstPetOut) {
    registerViews();
    // Miso would come first, but a pet in its box is passed over, so the phone belongs to Pip.
    w.f.pet(w.miso).status = brain::PetStatus{brain::PetStatus::InBox{}};
    ASSERT_TRUE(screen.open());
    QQuickItem* tile = screen.find(QStringLiteral("tile-app-phones"), screen.find(QStringLiteral("appGrid")));
    ASSERT_NE(tile, nullptr);
    // Clicked by hand: the panel closes under the click, so the fixture's own click cannot settle it.
    QTest::mouseClick(screen.window, Qt::LeftButton, {}, tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
    // From here the fixture's window is the phone, so settle, text and the destructor act on it
    // and not on the closed panel.
    screen.window = screen.router.window("phones");
    ASSERT_NE(screen.window, nullptr);
    screen.settle();
    EXPECT_EQ(text("homeOwner"), "Pip's phone");
    EXPECT_EQ(screen.window->minimumSize(), QSize(420, 860));
}

TEST_P(PhonesWindow, TheCurrentPetStaysInSightInALongRow) {
    // Seven more pets make the row long, and the one the window opens on stands at its end.
    for (const char* name : {"Cleo", "Dot", "Fig", "Gus", "Hazel", "Ivo"}) w.f.add(name);
    const auto last = w.f.add("Juniper");
    ASSERT_TRUE(open(last));
    QQuickItem* row = screen.find("petRow");
    QQuickItem* entry = screen.find("pet:Juniper");
    ASSERT_TRUE(row && entry);
    // The entry's left edge in the row's own coordinates, as scrolled: below 0 it would be cut off
    // on the left, and past the row's width on the right.
    const qreal left = entry->mapToItem(row, QPointF()).x();
    EXPECT_GE(left, 0);
    EXPECT_LE(left + entry->width(), row->width());
}

INSTANTIATE_TEST_SUITE_P(Looks, PhonesWindow,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark),
                         [](const auto& info) { return info.param == render::AppearanceChoice::dark ? "dark" : "light"; });

// Right to left the phone mirrors without one part drawn over another: the status bar's clock
// and icons, a thread's avatar and chevron, and the switch under the phone and its words.
TEST(PhonesRightToLeft, NothingIsDrawnOverItsNeighbour) {
    // Without the fixture the order is kept by hand: the world first, so that it outlives the
    // screen. The screen's second argument turns the layout right to left.
    test::PhonesWorld w;
    test::PanelOnScreen screen{render::AppearanceChoice::light, true};
    w.aLittleOfEverything();
    w.registerViews(screen.router);
    screen.router.door().open(app::windows::Phones{w.pip});
    screen.window = screen.router.window("phones");
    ASSERT_TRUE(screen.window);
    screen.settle();
    ASSERT_TRUE(screen.click("app:chatter"));
    // Scene coordinates let items with different parents be compared. A missing item gives an
    // empty rectangle, and an empty one intersects nothing, so the loop asserts that both have a
    // size before it trusts the comparison.
    const auto box = [&](const char* name) {
        QQuickItem* item = screen.find(QLatin1String(name));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const std::pair<const char*, const char*> neighbours[] = {
        {"statusClock", "statusIcons"}, {"threadAvatar", "threadChevron"}, {"phonesSwitchTexts", "phonesToggle"}};
    for (const auto& [one, other] : neighbours) {
        const QRectF a = box(one);
        const QRectF b = box(other);
        ASSERT_FALSE(a.isEmpty() || b.isEmpty()) << one << " / " << other;
        EXPECT_FALSE(a.intersects(b)) << one << " over " << other;
    }
    EXPECT_GT(box("statusClock").left(), box("statusIcons").right()) << "the clock leads, on the right";
    screen.keep("phones-rtl");
    // The same closing steps as in the fixture's destructor, since this test has none to do them.
    screen.window = nullptr;
    screen.router.close("phones");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
