#include "stage/live/StageMomentsLive.hpp"

#include "stage/fixtures/CardsFixture.hpp"
#include "stage/fixtures/FakeIslandViews.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/FakeToastViews.hpp"
#include "stage/fixtures/SpeechFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// A started world with the live cards, island and replay installed in its hooks, on one
// 1440 × 900 monitor with a top bar.
struct LiveFixture : test::WorldFixture {
    test::FakeOverlayViews bubbles;
    StageSpeech speech{stage, stageHooks, clock, bubbles, 1};
    test::FakeCardViews cardViews;
    test::FakeIslandViews islandViews;
    test::FakeToastViews toastViews;
    test::FakeScreenReader reader;
    StageMomentsLive live{parts(speech, &reader),
                          {cardViews, islandViews, toastViews}};

    LiveFixture() : WorldFixture({test::CardsFixture::withTopBar()}) { stageHooks.install(live); }
    ~LiveFixture() { stageHooks.clear(); }

    static bool inScene(const OverlayItem* item) { return item && item->hosting->parent() != nullptr; }
    void run(double seconds) {
        for (double s = 0; s < seconds - 1e-9; s += 1.0 / 30)
            clock.advance(1.0 / 30);
    }
};

TEST(StageMomentsLive, CardsReachTheSceneAndFollowTheStageThroughTheHooks) {
    LiveFixture f;
    f.place(1, "floor-1", 400);
    scene::DesktopCardModel model;
    model.title = "Stand-up in 5 minutes";
    ASSERT_TRUE(f.live.cards().deliver(test::CardsFixture::alert(helpers::DeliveryStyle::walkIn), model, {}));
    const OverlayItem* card = f.stageHooks.moments().helperCardItem();
    ASSERT_EQ(card, f.live.cards().helperCardItem());
    EXPECT_TRUE(LiveFixture::inScene(card));
    EXPECT_FALSE(f.reader.announced.empty()) << "the card is announced";

    // Hiding the stage hides the card with it.
    f.stage.setHidden(true, HideReason::hotkey);
    EXPECT_TRUE(card->hosting->hidden());
    f.stage.setHidden(false, HideReason::hotkey);
    EXPECT_FALSE(card->hosting->hidden());

    // A moment card asked for through the hooks stands over its pet.
    const brain::MemoryMoment moment{brain::moment::ColdShoulder{samplePet(1).id, std::nullopt}};
    f.stageHooks.moments().showMoment(moment, samplePet(1).id, "Mochi turned away",
                                      {{brain::MemoryMomentChoice::treat, "Give a treat"}});
    EXPECT_TRUE(LiveFixture::inScene(f.stageHooks.moments().momentCardItem()));
    EXPECT_EQ(f.cardViews.choices.size(), 1u);
}

TEST(StageMomentsLive, TheWorldsTicksRecordTheReplayAndOfferNotedMoments) {
    LiveFixture f;
    f.place(1, "floor-1", 300);
    f.place(2, "floor-1", 600);
    f.run(1);
    const auto& recorder = f.live.replay().recorder;
    EXPECT_GE(recorder.frames().size(), 2u);
    EXPECT_EQ(recorder.frames().back().value.zida.size(), 2u);

    // A window's top becomes a ledge of the frames recorded from then on.
    f.addWindow(5, QRectF(200, 400, 600, 300));
    f.run(0.2);
    const auto& ledges = recorder.frames().back().value.ledges;
    EXPECT_TRUE(std::ranges::any_of(ledges, [](const audio::ReplayLedge& ledge) { return ledge.window == 5u; }));

    // A line said for the replay is kept with it.
    ASSERT_TRUE(f.speech.say(samplePet(1).id, "Wheee", std::nullopt, true, 0));
    ASSERT_EQ(recorder.lines().size(), 1u);
    EXPECT_EQ(recorder.lines().front().value.text, "Wheee");

    // A kind no moment has is dropped; a known one is offered once its time comes.
    f.stageHooks.moments().noteMoment("sneeze", {samplePet(1).id}, 0);
    EXPECT_FALSE(f.stageHooks.moments().momentPending());
    f.stageHooks.moments().noteMoment("bonk", {samplePet(1).id, samplePet(2).id}, 0.5);
    EXPECT_TRUE(f.stageHooks.moments().momentPending());
    f.run(1);
    EXPECT_FALSE(f.stageHooks.moments().momentPending());
    EXPECT_EQ(std::ranges::count(f.events, std::string("moment bonk")), 1);

    // Switching the replay off through the hooks forgets what it held and records nothing more.
    f.stageHooks.moments().setKeepsReplay(false);
    EXPECT_TRUE(recorder.frames().empty());
    f.run(0.5);
    EXPECT_TRUE(recorder.frames().empty());
}

TEST(StageMomentsLive, TheIslandFollowsItsDisplayThroughTheHooks) {
    LiveFixture f;
    f.live.island().setIsland(scene::NotchIslandModel{.title = "Flight", .detail = "Gate 12"});
    ASSERT_EQ(f.live.island().windows().size(), 1u);
    EXPECT_DOUBLE_EQ(f.live.island().windows().at(1).notch.center().x(), 720);

    f.desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
    f.stage.screensChanged();
    f.run(1); // the displays are rebuilt a little later
    ASSERT_EQ(f.live.island().windows().size(), 1u);
    EXPECT_DOUBLE_EQ(f.live.island().windows().at(1).notch.center().x(), 960);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
