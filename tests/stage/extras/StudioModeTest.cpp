#include "ExtrasFixture.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/studio/StudioCountdownView.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/types/OverlayItem.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using scene::Backdrop;
using test::ExtrasFixture;
using test::FakeDesktop;

// Two monitors side by side, the second smaller.
std::vector<Screen> twoScreens() {
    return {FakeDesktop::screen(1, QRectF(0, 0, 1280, 720)),
            FakeDesktop::screen(2, QRectF(1280, 0, 800, 600))};
}

struct Studio : ExtrasFixture {
    const StudioMode& studio = extras.studio();
    int thens = 0;
    int ended = 0;
    Hearing hearing = stage.reports.on<report::StudioEnded>([this](const auto&) { ++ended; });

    Studio() : ExtrasFixture(twoScreens()) {}
    void start(Backdrop backdrop, bool countdown = true) {
        extras.startStudio(backdrop, "Press Ctrl+Alt+S to leave", countdown, [this] { ++thens; });
    }
    // Clock and actions on together, so fades and delayed steps play out.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            clock.advance(0.05);
            for (const auto& display : stage.displays())
                if (const auto scene = stage.scene(display.id)) scene->advanceActions(0.05);
        }
    }
    std::optional<int> number() const {
        const OverlayItem* item = studio.countdown();
        if (!item) return std::nullopt;
        const auto& host = dynamic_cast<const scene::ViewHost&>(*item->hosting);
        return dynamic_cast<const scene::StudioCountdownView&>(*host.root()).number();
    }
    bool backdropShown(DisplayID display) const {
        const auto scene = stage.scene(display);
        return scene && scene->childNamed(StudioMode::backdropName) != nullptr;
    }
    std::vector<std::string> studioEvents() const {
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.starts_with("studio")) found.push_back(e);
        return found;
    }
};

TEST(StudioMode, AHiddenStageRefusesToStartAndNeverCallsBack) {
    Studio s;
    s.stage.setHidden(true, HideReason::call);
    s.start(Backdrop::meadow);
    s.run(5);
    EXPECT_FALSE(s.extras.studioRunning());
    EXPECT_EQ(s.extras.studioBackdrop(), std::nullopt);
    EXPECT_EQ(s.thens, 0);
    EXPECT_TRUE(s.studioEvents().empty());
}

TEST(StudioMode, ARunCoversEveryDisplayCountsDownThreeTwoOneAndThenGoesOn) {
    Studio s;
    const core::Date start = s.clock.now();
    s.start(Backdrop::sunset);
    EXPECT_EQ(s.studioEvents(), std::vector<std::string>{"studio on"});
    EXPECT_EQ(s.extras.studioUntil(), start.adding(600));
    for (const DisplayID display : {1u, 2u}) {
        SCOPED_TRACE(display);
        const auto node = std::dynamic_pointer_cast<scene::SpriteNode>(s.studio.backdropOn(display));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->parent(), s.stage.scene(display).get());
        EXPECT_EQ(node->size(), s.stage.scene(display)->size()) << "the whole display";
        EXPECT_LT(node->zPosition(), 0) << "behind the pets";
        EXPECT_EQ(node->alpha(), 0) << "fading in";
    }
    struct Step {
        double at;
        std::optional<int> number;
    };
    const Step steps[] = {{1.1, std::nullopt}, {1.3, 3}, {2.3, 2}, {3.3, 1}};
    double now = 0;
    for (const Step& step : steps) {
        s.run(step.at - now);
        now = step.at;
        EXPECT_EQ(s.number(), step.number) << step.at;
    }
    EXPECT_EQ(s.studio.backdropOn(1)->alpha(), 1);
    const OverlayItem* one = s.studio.countdown();
    EXPECT_EQ(one->display, 1u);
    EXPECT_NEAR(one->frame.center().x(), 640, 1e-9);
    EXPECT_NEAR(one->frame.center().y(), 360, 1e-9);
    EXPECT_EQ((s.reader.announced), (std::vector<std::pair<std::string, int>>{{"3", 90}, {"2", 90}, {"1", 90}}));
    EXPECT_EQ(s.thens, 0);
    s.run(1);
    EXPECT_FALSE(s.number());
    EXPECT_EQ(s.thens, 1);
    EXPECT_TRUE(s.extras.studioRunning());
}

TEST(StudioMode, ANumberPopsInUnlessMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        Studio s;
        s.stage.reduceMotion = reduced;
        s.start(Backdrop::meadow);
        s.run(1.25);
        ASSERT_EQ(s.number(), 3);
        const auto& node = *s.studio.countdown()->hosting;
        EXPECT_EQ(node.alpha() == 1, reduced);
        EXPECT_EQ(node.xScale() == 1, reduced);
    }
}

TEST(StudioMode, AStartDuringARunOnlyRepaintsTheBackdrop) {
    Studio s;
    s.start(Backdrop::meadow, false);
    EXPECT_EQ(s.thens, 1) << "no countdown: at once";
    const auto node = s.studio.backdropOn(2);
    const core::Date until = *s.extras.studioUntil();
    s.clock.advance(60);
    s.start(Backdrop::night);
    EXPECT_EQ(s.extras.studioBackdrop(), Backdrop::night);
    EXPECT_EQ(s.studio.backdropOn(2), node) << "the same backdrop, painted anew";
    EXPECT_EQ(s.extras.studioUntil(), until);
    s.run(5);
    EXPECT_FALSE(s.number());
    EXPECT_TRUE(s.reader.announced.empty());
    EXPECT_EQ(s.thens, 1);
    EXPECT_EQ(s.studioEvents(), std::vector<std::string>{"studio on"});
}

TEST(StudioMode, EndingDuringTheCountdownLeavesNoNumberAndNeverCallsBack) {
    Studio s;
    s.start(Backdrop::paper);
    s.run(1.5);
    ASSERT_EQ(s.number(), 3);
    s.extras.endStudio();
    EXPECT_FALSE(s.extras.studioRunning());
    EXPECT_FALSE(s.number());
    EXPECT_EQ(s.ended, 1);
    EXPECT_EQ(s.studioEvents(), (std::vector<std::string>{"studio on", "studio off"}));
    s.run(5);
    EXPECT_EQ(s.thens, 0);
    EXPECT_FALSE(s.backdropShown(1)) << "faded out and taken away";
    EXPECT_FALSE(s.backdropShown(2));
    for (const auto& display : s.stage.displays())
        EXPECT_TRUE(s.stage.scene(display.id)->overlay().children().empty()) << "no number left";
    s.extras.endStudio();
    EXPECT_EQ(s.ended, 1) << "nothing runs: nothing to end";
}

TEST(StudioMode, TheBackdropsFollowTheDisplays) {
    Studio s;
    s.start(Backdrop::green, false);
    s.desktop.screenList = {FakeDesktop::screen(1, QRectF(0, 0, 1280, 720)),
                            FakeDesktop::screen(3, QRectF(-1024, 0, 1024, 768))};
    s.stage.rebuildDisplays();
    EXPECT_FALSE(s.studio.backdropOn(2)) << "its display is gone";
    const auto added = s.studio.backdropOn(3);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->alpha(), 0) << "a new display's backdrop fades in";
    EXPECT_EQ(added->parent(), s.stage.scene(3).get());
    EXPECT_TRUE(s.backdropShown(1));
}

TEST(StudioMode, TenMinutesOnTheRunEndsByItself) {
    Studio s;
    s.start(Backdrop::night, false);
    s.clock.advance(599);
    s.world.tick();
    EXPECT_TRUE(s.extras.studioRunning());
    s.clock.advance(1);
    s.world.tick();
    EXPECT_FALSE(s.extras.studioRunning());
    EXPECT_EQ(s.ended, 1);
}

TEST(StudioMode, APressOnTheBackdropSaysHowToLeaveOnThePointersDisplayForThreeSeconds) {
    Studio s;
    s.extras.showStudioHint();
    EXPECT_FALSE(s.studio.hint()) << "no run, no hint";
    s.start(Backdrop::meadow, false);
    s.desktop.pointer = QPointF(1500, 300);
    s.extras.showStudioHint();
    const OverlayItem* hint = s.studio.hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->display, 2u);
    EXPECT_NEAR(hint->frame.center().x(), 400, 1e-9);
    EXPECT_NEAR(hint->frame.top() + hint->frame.height(), 600 - 24, 1e-9) << "24 points below the top";
    EXPECT_EQ(s.reader.announced.back(), (std::pair<std::string, int>{"Press Ctrl+Alt+S to leave", 90}));
    s.run(2.9);
    EXPECT_TRUE(s.studio.hint());
    s.run(0.2);
    EXPECT_FALSE(s.studio.hint());
}

TEST(StudioMode, TheBackdropTakesThePointerAndAPressOnItShowsTheHint) {
    Studio s;
    test::FakeClickThrough panels;
    StagePointing pointing{s.stage, s.stageHooks, s.clock, panels};
    s.stageHooks.install(pointing);
    PetActor& pet = s.place(1, "floor-1", 300);
    s.start(Backdrop::meadow, false);
    const auto press = [&](QPointF at) {
        s.desktop.pointer = s.stage.space().toDesktop(at);
        pointing.mouseDown(1, 1);
        pointing.mouseUp();
    };
    press(pet.sprite->hitRect().center());
    EXPECT_FALSE(s.studio.hint()) << "a pet takes its own press";
    press({900, 500});
    EXPECT_TRUE(s.studio.hint());
    pointing.pointerTick();
    EXPECT_TRUE(panels.takes[1]) << "the backdrop takes the pointer where the desktop was";
    s.extras.endStudio();
    pointing.pointerTick();
    EXPECT_FALSE(panels.takes[1]);
    s.stageHooks.remove(pointing);
}

TEST(StudioMode, TheBackdropHidesTheDesktopWhateverItsColour) {
    ExtrasFixture f({FakeDesktop::screen(1, QRectF(0, 0, 480, 270))});
    f.extras.startStudio(Backdrop::meadow, "Press Ctrl+Alt+S to leave", true, {});
    f.place(1, "floor-1", 200);
    for (double t = 0; t < 1.5; t += 0.05) {
        f.clock.advance(0.05);
        f.stage.scene(1)->advanceActions(0.05);
    }
    f.extras.showStudioHint();
    const OverlayItem* number = f.extras.studio().countdown();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->hosting->yScale(), -1) << "popped in to the size it stays at, drawn the right way up";
    EXPECT_EQ(number->hosting->position(),
              QPointF(number->frame.left(), number->frame.top() + number->frame.height()));
    const QImage light = test::keepSheet(*f.stage.scene(1), QColor("#F4F1EA"), "studio-light-desktop.png");
    const QImage dark = test::keepSheet(*f.stage.scene(1), QColor("#1C1B22"), "studio-dark-desktop.png");
    ASSERT_FALSE(light.isNull());
    EXPECT_EQ(light, dark) << "no desktop shows through";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
