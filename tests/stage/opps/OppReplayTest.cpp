#include "OppFixture.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/replay/ReplaySampler.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

// The replay as the stage records it: the frames a visitor makes go into its sampler's store.
struct RecordedVisit : test::OppFixture {
    ReplaySampler sampler{stage, stageHooks, clock};
    struct Frames final : StageMoments {
        ReplaySampler& sampler;
        explicit Frames(ReplaySampler& sampler) : sampler(sampler) {}
        void rememberTexture(const QImage& image) override { sampler.rememberTexture(image); }
    } frames{sampler};

    RecordedVisit() { stageHooks.install(frames); }
    ~RecordedVisit() { stageHooks.remove(frames); }
};

// A lion walks in on the second display while confetti rains on the first, more new drawings each
// frame than the replay draws in one sample: the replay still shows the lion in every frame, in
// the frame of its gait it was drawn with.
TEST(OppReplay, TheVisitorIsInEveryFrameOfTheReplayAsItWasDrawnHoweverBusyTheStage) {
    RecordedVisit f;
    f.desktop.screenList.push_back(test::FakeDesktop::screen(2, QRectF(1920, 0, 1920, 1080)));
    f.stage.rebuildDisplays();
    f.place(4, "floor-2", 2900);
    ASSERT_TRUE(f.opps.oppArrives(f.plan(OppKind::lion, OppTrick::spot, 4)));
    ASSERT_EQ(f.opps.run()->display, 2u);
    std::set<qint64> frames;
    int sampled = 0;
    for (int i = 0; i < 80; ++i) {
        for (int n = 0; n < ReplaySampler::newPictures + 2; ++n) {
            auto confetti = scene::ShapeNode::rect({0, 0, 3.0 + i, 2.0 + n}, 0, {.fill = QColor("#F5A623")});
            confetti->setPosition({100.0 + 40 * n, 900});
            confetti->run(scene::Action::sequence({scene::Action::wait(0.3), scene::Action::removeFromParent()}));
            f.stage.scene(1)->effects().addChild(std::move(confetti));
        }
        f.run(0.1);
        f.sampler.recordReplay(f.clock.now());
        if (!f.opps.run()) break;
        const scene::SpriteNode& lion = *f.opps.run()->sprite;
        if (lion.texture().isNull() || lion.alpha() <= 0.02) continue;
        const audio::ReplayFrame& frame = f.sampler.recorder.frames().back().value;
        const bool shown = std::ranges::any_of(frame.props, [&](const audio::ReplayProp& prop) {
            return f.sampler.recorder.images().at(prop.image).cacheKey() == lion.texture().pixels().cacheKey();
        });
        EXPECT_TRUE(shown) << "frame " << i;
        frames.insert(lion.texture().pixels().cacheKey());
        ++sampled;
    }
    EXPECT_GT(sampled, 40);
    EXPECT_GT(frames.size(), 4u) << "it walked through its gait's frames";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
