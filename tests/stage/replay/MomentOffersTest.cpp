/*
 * Checks how noted moments merge, wait, fall due and turn into a toast. The first tests drive
 * MomentWatch alone with explicit times; the rest drive MomentOffers on a stage whose clock also
 * feeds the replay sampler. A moment can be offered once the recorder holds frames to cut from, so
 * the tests run the stage for a while before noting one. Fake views and a fake screen reader keep
 * what was shown and said.
 */
#include "stage/fixtures/FakeToastViews.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/replay/MomentOffers.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

TEST(MomentWatch, NotesMergeUnderTheHigherRankWithinEighteenSeconds) {
    const auto t = core::Date::fromSeconds(5000);
    const auto a = core::Uuid::random(), b = core::Uuid::random(), c = core::Uuid::random();
    MomentWatch watch;
    watch.note(StageMomentKind::bonk, {a, b}, t, 3.5);
    // The bonk asks for t + 3.5 and the rescue for t + 2 + 3 = t + 5; the later time wins. Pet b
    // is in both casts but is listed once, in order of first appearance.
    watch.note(StageMomentKind::rescue, {b, c}, t.adding(2), 3);
    ASSERT_TRUE(watch.pending);
    EXPECT_EQ(watch.pending->kind, StageMomentKind::rescue);
    EXPECT_EQ(watch.pending->cast, (std::vector{a, b, c}));
    EXPECT_EQ(watch.pending->offerAt, t.adding(5));
    watch.note(StageMomentKind::bonk, {}, t.adding(3), 0); // lower rank: the kind stays
    EXPECT_EQ(watch.pending->kind, StageMomentKind::rescue);

    MomentWatch busy;
    // Each note asks for five more seconds, so the one at 14 s would already move the offer to 19
    // s. The wait is capped at 18 s after the first note, and the notes after that leave it there.
    for (int s = 0; s <= 20; s += 2)
        busy.note(StageMomentKind::chase, {a}, t.adding(s), 5);
    EXPECT_EQ(busy.pending->offerAt, t.adding(18));
    EXPECT_FALSE(busy.due(t.adding(17.9), false));
    const auto moment = busy.due(t.adding(18), false);
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->at, t.adding(18));
}

TEST(MomentWatch, OffersComeNinetySecondsApartUnlessForced) {
    const auto t = core::Date::fromSeconds(5000);
    MomentWatch watch;
    watch.note(StageMomentKind::bonk, {}, t, 0);
    EXPECT_TRUE(watch.due(t, false));
    watch.note(StageMomentKind::goal, {}, t.adding(60), 0);
    EXPECT_FALSE(watch.due(t.adding(60), false)); // too soon: dropped, not kept
    EXPECT_FALSE(watch.pending);
    watch.note(StageMomentKind::goal, {}, t.adding(61), 0);
    // Just 61 s after the first offer, yet forcing it skips the wait of ninety seconds.
    EXPECT_TRUE(watch.due(t.adding(61), true));
    // 151 s is exactly 90 s after the forced offer at 61 s, so the limit itself counts as far
    // enough apart.
    watch.note(StageMomentKind::goal, {}, t.adding(151), 0);
    EXPECT_TRUE(watch.due(t.adding(151), false));
}

struct OffersFixture : test::StageFixture {
    // Members are constructed in the order they are declared, so the replay and the views must
    // stand before the offers built from them.
    ReplaySampler replay{stage, stageHooks, clock};
    test::FakeToastViews views;
    MomentOffers offers{stage, stageHooks, clock, replay, views};
    test::FakeScreenReader reader;

    OffersFixture() {
        start();
        stage.setZida({samplePet(1), samplePet(2)});
        stand(1, "floor-1", 300);
        stand(2, "floor-1", 500);
        offers.screenReader = &reader;
    }
    // Samples and offers on every tick of 0.1 s for `seconds`.
    void run(double seconds) {
        // Ten additions of 0.1 come to slightly less than 1, which would let an eleventh tick
        // through; the small margin prevents that.
        for (double s = 0; s < seconds - 1e-9; s += 0.1) {
            clock.advance(0.1);
            // Sampling comes before offering, so that a reel cut on this tick can include its
            // frame.
            replay.recordReplay(clock.now());
            offers.offerMomentIfDue(clock.now(), false);
        }
    }
    std::vector<core::Uuid> cast() const { return {samplePet(1).id, samplePet(2).id}; }
};

TEST(MomentOffers, ABonkIsCutOfferedAndToastedAtTheBottomRight) {
    OffersFixture f;
    f.run(5);
    f.offers.noteMoment(StageMomentKind::bonk, f.cast(), 3.5);
    // The bonk was noted at 5 s and falls due at 8.5 s. This stops at 8.4 s, just short of it, and
    // the next run goes to 8.6 s.
    f.run(3.4);
    EXPECT_TRUE(f.app.ready.empty());
    f.run(0.2);
    ASSERT_EQ(f.app.ready.size(), 1u);
    EXPECT_EQ(f.app.ready[0].first.kind, StageMomentKind::bonk);
    EXPECT_EQ(f.app.ready[0].first.cast, f.cast());
    // The first frame is taken at 0.1 s and the cut falls on a tick near 8.5 s; the tolerance
    // allows for one tick of 0.1 s.
    EXPECT_NEAR(f.app.ready[0].second, 8.5, 0.11); // all the recording so far
    EXPECT_EQ(f.events.back(), "moment bonk");
    ASSERT_TRUE(f.offers.toast());
    EXPECT_EQ(f.views.titles, std::vector<std::string>{"Bonk"});
    // The toast is 360 wide and stands 20 from the right edge of a screen of 1920. Scene y grows
    // upwards, so Qt's topLeft, the corner with the smallest y, is the lower left one here: 16
    // above the bottom.
    EXPECT_EQ(f.offers.toast()->item->frame.topLeft(), QPointF(1920 - 360 - 20, 16));
    EXPECT_EQ(f.reader.announced.back(),
              std::pair(std::string("Bonk. Save this moment from the toast or the Kobble panel."), 10));

    f.views.save();
    EXPECT_FALSE(f.offers.toast());
    ASSERT_EQ(f.app.saved.size(), 1u);
    EXPECT_EQ(f.app.saved[0].id, f.app.ready[0].first.id);
    f.views.save(); // already gone: the moment is handed over once
    EXPECT_EQ(f.app.saved.size(), 1u);
}

TEST(MomentOffers, AnOldToastsTimerLeavesANewerToastAlone) {
    OffersFixture f;
    f.offers.showMomentToast({core::Uuid::random(), StageMomentKind::chase, f.cast(), f.clock.now()});
    f.clock.advance(6);
    const StageMoment second{core::Uuid::random(), StageMomentKind::goal, f.cast(), f.clock.now()};
    f.offers.showMomentToast(second);
    // 11 s after the first toast and 5 s after the second. A timer that closed whichever toast is
    // showing would take the second one away here; it has until 16 s.
    f.clock.advance(5); // the first toast's ten seconds are up
    ASSERT_TRUE(f.offers.toast());
    EXPECT_EQ(f.offers.toast()->moment.id, second.id);
    f.clock.advance(5);
    EXPECT_FALSE(f.offers.toast());
}

TEST(MomentOffers, NothingIsNotedOrOfferedWithoutAReplayOrOnAHiddenStage) {
    OffersFixture f;
    f.run(2);
    f.offers.noteMoment(StageMomentKind::goal, f.cast(), 1);
    // Switching the replay off drops both the waiting moment and the frames already recorded, and
    // a note made while it is off is ignored.
    f.offers.setKeepsReplay(false);
    EXPECT_FALSE(f.offers.watch().pending);
    EXPECT_TRUE(f.replay.recorder.frames().empty());
    f.offers.noteMoment(StageMomentKind::goal, f.cast(), 1);
    EXPECT_FALSE(f.offers.watch().pending);

    f.offers.setKeepsReplay(true);
    f.run(2);
    // Due after one second, which falls within the two seconds the stage is hidden.
    f.offers.noteMoment(StageMomentKind::goal, f.cast(), 1);
    f.stage.setHidden(true, HideReason::fullScreen);
    f.run(2);
    EXPECT_FALSE(f.offers.watch().pending); // fell due while hidden: lost
    EXPECT_TRUE(f.app.ready.empty());
}

TEST(MomentOffers, OnlyADaringChaseBecomesAMoment) {
    OffersFixture f;
    const auto plain = core::Uuid::random(), daring = core::Uuid::random();
    // This chase was never marked as daring, so its end notes nothing.
    f.offers.chaseEnded(plain, f.cast());
    EXPECT_FALSE(f.offers.watch().pending);
    f.offers.noteDaringChase(daring);
    f.clock.advance(61);
    // Noting a chase is what clears out old marks: the one for `daring` is 61 s old by now, so the
    // end of that chase finds no mark.
    f.offers.noteDaringChase(core::Uuid::random()); // forgets marks a minute old
    f.offers.chaseEnded(daring, f.cast());
    EXPECT_FALSE(f.offers.watch().pending);
    const auto leap = core::Uuid::random();
    f.offers.noteDaringChase(leap);
    f.offers.chaseEnded(leap, f.cast());
    ASSERT_TRUE(f.offers.watch().pending);
    // A marked chase is offered 2.5 s after it ends.
    EXPECT_EQ(f.offers.watch().pending->offerAt, f.clock.now().adding(2.5));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
