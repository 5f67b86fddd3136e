#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/scenes/TrampolineBanner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

struct PrivateNodes final : StageMoments {
    std::vector<std::uint64_t> kept;
    void keepOutOfReplays(const std::shared_ptr<scene::Node>& node) override { kept.push_back(node->id()); }
};

struct Trampoline : ::testing::Test, test::WorldFixture {
    PrivateNodes replays;
    std::vector<std::pair<std::string, int>> announced;
    TrampolineBanner banner{stage, stageHooks, clock, art.art(),
                            [this](const std::string& text, int priority) { announced.emplace_back(text, priority); }};

    Trampoline() { stageHooks.install(replays); }
    ~Trampoline() override { stageHooks.remove(replays); }

    const DisplayInfo& display() const { return stage.displays().front(); }
    std::vector<std::shared_ptr<scene::PetSprite>> jumpers() const {
        std::vector<std::shared_ptr<scene::PetSprite>> found;
        for (const auto& child : stage.scene(1)->effects().children())
            if (auto sprite = std::dynamic_pointer_cast<scene::PetSprite>(child); sprite && sprite->name() == "banner-bouncer")
                found.push_back(sprite);
        return found;
    }
    void frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            clock.advance(0.01);
            stage.scene(1)->effects().advanceActions(0.01);
        }
    }
};

TEST(TrampolineWords, WordsAreSplitOnAnyWhiteSpace) {
    EXPECT_EQ(TrampolineBanner::words("  GO   TEAM  "), (std::vector<std::string>{"GO", "TEAM"}));
    EXPECT_EQ(TrampolineBanner::words("GO\u00A0TEAM\u3000GO\tNOW\n"),
              (std::vector<std::string>{"GO", "TEAM", "GO", "NOW"}));
    EXPECT_TRUE(TrampolineBanner::words(" \u2003 ").empty());
}

TEST(TrampolineWords, LaterJumpersHangLess) {
    const std::vector<std::vector<int>> expected{
        {4, 3}, {5, 4, 3}, {5, 5, 4, 3}, {6, 5, 5, 4, 3}, {7, 6, 5, 5, 4, 3}, {7, 7, 6, 5, 5, 4, 3}};
    for (const auto& row : expected) {
        std::vector<int> counted;
        for (std::size_t i = 0; i < row.size(); ++i) counted.push_back(TrampolineBanner::bobs(i, row.size()));
        EXPECT_EQ(counted, row);
    }
}

TEST_F(Trampoline, OneOrEightWordsOrNoPetAreDeclinedAndChangeNothing) {
    place(0, "floor-1", 300);
    const std::size_t before = stage.scene(1)->effects().children().size();
    EXPECT_FALSE(banner.play("GOAL", std::nullopt, display(), std::nullopt));
    EXPECT_FALSE(banner.play("ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT", std::nullopt, display(), std::nullopt));
    stage.actor(test::samplePet(0).id)->hidden = true;
    EXPECT_FALSE(banner.play("GO TEAM", std::nullopt, display(), std::nullopt));
    EXPECT_EQ(stage.scene(1)->effects().children().size(), before);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Trampoline, ThreeWordsAndOnePetAreThreeJumpsApartAndNoneIsReplayed) {
    place(0, "floor-1", 300);
    ASSERT_TRUE(banner.play("WE ARE CHAMPIONS", std::nullopt, display(), std::nullopt));
    const auto row = jumpers();
    ASSERT_EQ(row.size(), 3u);
    for (const auto& sprite : row) EXPECT_EQ(sprite->petID(), test::samplePet(0).id);
    frames(0.1);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& s) { return s->alpha() > 0; }), 1);
    frames(0.38);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& s) { return s->alpha() > 0; }), 2);
    frames(0.38);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& s) { return s->alpha() > 0; }), 3);
    for (const auto& sprite : row) EXPECT_NE(std::ranges::find(replays.kept, sprite->id()), replays.kept.end());
    EXPECT_EQ(announced, (std::vector<std::pair<std::string, int>>{{"WE ARE CHAMPIONS", 50}}));
    frames(6.5);
    EXPECT_TRUE(jumpers().empty());
}

TEST_F(Trampoline, AGivenPetJumpsFirstWhereverItIsAndOnlyOnce) {
    place(0, "floor-1", 300);
    place(1, "floor-1", 500);
    stage.actor(test::samplePet(1).id)->hidden = true;
    ASSERT_TRUE(banner.play("GO GO GO", test::samplePet(1), display(), std::nullopt));
    const auto row = jumpers();
    ASSERT_EQ(row.size(), 3u);
    std::vector<core::Uuid> order;
    for (const auto& sprite : row) order.push_back(sprite->petID());
    const core::Uuid a = test::samplePet(1).id, b = test::samplePet(0).id;
    EXPECT_EQ(order, (std::vector<core::Uuid>{a, b, a}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
