/*
 * Drives the phones model by hand, without a window, over the pets and events of a PhonesWorld. A
 * test adds posts, notes or calls, opens a pet's phone with begin, then reads the maps that
 * window() and appScreen() give the views. Time passes through w.waits.advance, which runs the
 * waits the model has set: the steps that reveal a thread's lines and the watch that looks for
 * news. What is already there when the phone opens is no news, so the order of events and begin
 * decides whether a banner is due.
 */
#include "brain/mind/Brain.hpp"
#include "ui/fixtures/PhonesWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PhonesWorld;

QString id(const core::Uuid& pet) { return QString::fromStdString(pet.text()); }

TEST(PhonesModel, TheFeedShowsTheNewest25Posts) {
    // 25 is the limit itself and 26 the first count past it. The age given to post falls from
    // stored to 1, so the last post stored is the newest and feed.back() must come first on the
    // screen.
    for (const int stored : {25, 26, 40}) {
        PhonesWorld w;
        for (int n = 0; n < stored; ++n) w.post(w.pip, stored - n);
        w.model.begin(id(w.miso));
        w.model.open("squawk");
        const auto posts = w.model.appScreen().value("posts").toList();
        ASSERT_EQ(posts.size(), 25) << stored;
        EXPECT_EQ(posts.front().toMap().value("id").toString().toStdString(), w.phones().feed.back().id.text()) << "newest first";
    }
}

TEST(PhonesModel, AnOpenedThreadRevealsItsLastLinesOneByOne) {
    // A thread holds back up to three last lines: 10 lines open at 7, 2 lines at 0. A lone line,
    // or reduced motion, shows the whole thread at once. The repeated last number gives the thread
    // one more step's time, to see that the count stays.
    const struct {
        int lines;
        bool reduceMotion;
        std::vector<int> shown; // at opening, then after each 1.1 s
    } cases[] = {
        {10, false, {7, 8, 9, 10, 10}},
        {2, false, {0, 1, 2, 2}},
        {1, false, {1, 1}},
        {10, true, {10, 10}},
    };
    for (const auto& c : cases) {
        PhonesWorld w;
        w.reduceMotion = c.reduceMotion;
        for (int n = 0; n < c.lines; ++n) w.note(w.pip, w.miso, 100 - n);
        w.model.begin(id(w.miso));
        w.model.open("chatter");
        w.model.openThread(QStringLiteral("direct-") + id(w.pip));
        std::vector<int> shown;
        for (std::size_t step = 0; step < c.shown.size(); ++step) {
            const auto screen = w.model.appScreen();
            shown.push_back(static_cast<int>(screen.value("lines").toList().size()));
            EXPECT_EQ(screen.value("typing").toBool(), shown.back() < c.lines);
            w.waits.advance(1.1);
        }
        EXPECT_EQ(shown, c.shown) << c.lines << " lines" << (c.reduceMotion ? ", reduced motion" : "");
        EXPECT_EQ(w.waits.pending(), 0) << "the reveal ends by itself";
    }
}

TEST(PhonesModel, LeavingAThreadStopsItsRevealAndReopeningStartsAfresh) {
    PhonesWorld w;
    for (int n = 0; n < 6; ++n) w.note(w.pip, w.miso, 100 - n);
    const QString thread = QStringLiteral("direct-") + id(w.pip);
    w.model.begin(id(w.miso));
    w.model.open("chatter");
    w.model.openThread(thread);
    w.waits.advance(1.1);
    w.model.goBack();
    w.waits.advance(5);
    // Three of the six lines show at opening and a fourth after 1.1 s. Going back leaves one step
    // waiting, which makes five; 5 s would have finished the thread had the reveal gone on.
    EXPECT_EQ(w.model.navigation().shown.at(thread.toStdString()), 5) << "the step already waiting, then no more";
    w.model.openThread(thread);
    EXPECT_EQ(w.model.appScreen().value("lines").toList().size(), 3);
}

TEST(PhonesModel, ANewPostRaisesABannerForFiveSecondsAndAPetSwitchClearsIt) {
    PhonesWorld w;
    w.post(w.pip, 60); // already newest at opening: no banner
    w.model.begin(id(w.miso));
    w.model.setShowing(true);
    w.waits.advance(8);
    EXPECT_TRUE(w.model.window().value("banner").isNull());

    w.waits.advance(1);
    const auto& fresh = w.post(w.bo);
    const std::string freshId = "post-" + fresh.id.text();
    w.waits.advance(3.5); // the watch looks at 12 s: 3 s after the post
    const auto banner = w.model.window().value("banner").toMap();
    ASSERT_FALSE(banner.isEmpty()) << "within 4.5 s";
    EXPECT_EQ(banner.value("id").toString().toStdString(), freshId);
    EXPECT_EQ(banner.value("title").toString(), "Bo posted on Squawk");
    // The banner rose at 12 s and lasts until 17 s: at 12.5 + 4.4 = 16.9 s it still shows, 0.2 s
    // later it does not.
    w.waits.advance(4.4);
    EXPECT_FALSE(w.model.window().value("banner").isNull());
    w.waits.advance(0.2);
    EXPECT_TRUE(w.model.window().value("banner").isNull()) << "gone 5 s later";

    w.waits.advance(10);
    w.post(w.bo);
    w.waits.advance(4);
    ASSERT_FALSE(w.model.window().value("banner").isNull());
    w.model.pick(id(w.pip));
    EXPECT_TRUE(w.model.window().value("banner").isNull()) << "another pet clears it";
    w.waits.advance(12);
    EXPECT_TRUE(w.model.window().value("banner").isNull()) << "Pip's newest at the switch is no news";

    w.model.setShowing(false);
    EXPECT_EQ(w.waits.pending(), 0) << "no wait while the window is hidden";
}

// Shows and hides are counted: two shows and one hide leave the watch running, and the second hide
// ends it. A plain on/off flag would stop it at the first hide.
TEST(PhonesModel, AWindowGivenNewContentKeepsItsWatchWhenTheOldViewGoes) {
    PhonesWorld w;
    w.model.begin(id(w.miso));
    w.model.setShowing(true);
    w.model.begin(id(w.pip)); // the new view, made before the old one goes
    w.model.setShowing(true);
    w.model.setShowing(false);
    w.post(w.bo);
    w.waits.advance(4);
    EXPECT_FALSE(w.model.window().value("banner").isNull()) << "the new view still watches";
    w.model.setShowing(false);
    EXPECT_EQ(w.waits.pending(), 0);
}

TEST(PhonesModel, ClickingTheBannerOpensItsAppAndTheWatchLeavesItAlone) {
    PhonesWorld w;
    w.model.begin(id(w.miso));
    w.model.setShowing(true);
    w.model.open("pals");
    w.model.toggleRecents();
    w.missedCall(w.pip, w.miso);
    w.waits.advance(4);
    ASSERT_EQ(w.model.window().value("banner").toMap().value("app").toString(), "calls");
    w.model.bannerClicked();
    const auto window = w.model.window();
    EXPECT_TRUE(window.value("banner").isNull());
    EXPECT_EQ(window.value("app").toString(), "calls");
    EXPECT_FALSE(window.value("showRecents").toBool());
    // The missed call is still the newest event, so the watch meets it again in these 20 s and
    // must know it as seen.
    w.waits.advance(20);
    EXPECT_TRUE(w.model.window().value("banner").isNull());
}

TEST(PhonesModel, AnOldEventBecomingNewestRaisesNoBanner) {
    PhonesWorld w;
    w.post(w.pip, 3600);
    // newer refers to the stored post, so marking it removed below changes the feed the model
    // reads.
    auto& newer = w.post(w.bo, 60);
    w.model.begin(id(w.miso));
    w.model.setShowing(true);
    newer.removed = true; // the older post is newest now, but from before the window opened
    w.waits.advance(4.1);
    EXPECT_TRUE(w.model.window().value("banner").isNull());
}

TEST(PhonesModel, ThePhonesSwitchWritesTheSettingAndItsLine) {
    PhonesWorld w;
    // No pet is named here, and the window settles on Miso.
    w.model.begin({});
    EXPECT_EQ(w.model.window().value("phonesLine").toString(), "Nothing on them is anything of yours.");
    w.model.setPetPhones(false);
    EXPECT_FALSE(w.petPhones);
    EXPECT_EQ(w.model.window().value("phonesLine").toString(), "Off: no phones, and no phone drama.");
    EXPECT_EQ(w.model.window().value("pet").toMap().value("name").toString(), "Miso") << "the phones still show";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
