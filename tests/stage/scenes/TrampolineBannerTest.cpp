/*
 * Checks the banner that spells out a phrase with pets on a trampoline, one jumper for each word.
 * `play` either declines and leaves the stage untouched, or adds the jumpers to the effects layer,
 * announces the phrase and lets them start one after another. The fixture steps the clock and that
 * layer together and finds the jumpers by name among its children. Splitting into words and
 * counting bobs are static functions, tested without a stage.
 */
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/scenes/TrampolineBanner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Stores ids and not the nodes themselves, so that recording a node does not keep it alive after
// the banner has dropped it.
struct PrivateNodes final : StageMoments {
    std::vector<std::uint64_t> kept;
    void keepOutOfReplays(const std::shared_ptr<scene::Node>& node) override { kept.push_back(node->id()); }
};

// The order of the members matters: the banner is built from the world in the base class and from
// `reader`, so both must exist before it and outlast it.
struct Trampoline : ::testing::Test, test::WorldFixture {
    PrivateNodes replays;
    test::FakeScreenReader reader;
    TrampolineBanner banner{stage, stageHooks, clock, art.art(),
                            &reader};

    Trampoline() {
        test::ensureGui(); // the boards' words
        stageHooks.install(replays);
    }
    // The hooks belong to the base class and outlive `replays`. Without the removal they would
    // still refer to it once it has been destroyed.
    ~Trampoline() override { stageHooks.remove(replays); }

    const DisplayInfo& display() const { return stage.displays().front(); }
    // The trampoline carries the same name as the jumpers, so the cast to a pet sprite is what
    // tells them apart. The result keeps the order of the layer's children.
    std::vector<std::shared_ptr<scene::PetSprite>> jumpers() const {
        std::vector<std::shared_ptr<scene::PetSprite>> found;
        for (const auto& child : stage.scene(1)->effects().children())
            if (auto sprite = std::dynamic_pointer_cast<scene::PetSprite>(child); sprite && sprite->name() == "banner-bouncer")
                found.push_back(sprite);
        return found;
    }
    void frames(double seconds) {
        // The tolerance absorbs rounding: ten additions of 0.01 come to slightly less than 0.1,
        // and a plain comparison would run an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            clock.advance(0.01);
            stage.scene(1)->effects().advanceActions(0.01);
        }
    }
};

TEST(TrampolineWords, WordsAreSplitOnAnyWhiteSpace) {
    EXPECT_EQ(TrampolineBanner::words("  GO   TEAM  "), (std::vector<std::string>{"GO", "TEAM"}));
    // A no-break space, an ideographic space, a tab and a newline all separate words, which a
    // split on ASCII white space would miss. Runs of spaces and spaces at either end give no empty
    // words.
    EXPECT_EQ(TrampolineBanner::words("GO\u00A0TEAM\u3000GO\tNOW\n"),
              (std::vector<std::string>{"GO", "TEAM", "GO", "NOW"}));
    EXPECT_TRUE(TrampolineBanner::words(" \u2003 ").empty());
}

// The count depends on how many jumpers come after: none gives 3 bobs, one gives 4, two or three
// give 5, four give 6, five or six give 7. The rows cover the two to seven words that a banner
// accepts.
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
    // Hidden only after the first two calls, so that those were declined for their number of words
    // and this one for want of a pet.
    stage.actor(test::samplePet(0).id)->hidden = true;
    EXPECT_FALSE(banner.play("GO TEAM", std::nullopt, display(), std::nullopt));
    EXPECT_EQ(stage.scene(1)->effects().children().size(), before);
    EXPECT_TRUE(reader.announced.empty());
}

TEST_F(Trampoline, ThreeWordsAndOnePetAreThreeJumpsApartAndNoneIsReplayed) {
    place(0, "floor-1", 300);
    ASSERT_TRUE(banner.play("WE ARE CHAMPIONS", std::nullopt, display(), std::nullopt));
    const auto row = jumpers();
    // All three sprites exist from the start; those still to jump are transparent, so the alpha
    // shows who has started. One is visible at 0.1 s, two at 0.48 s and three at 0.86 s.
    ASSERT_EQ(row.size(), 3u);
    for (const auto& sprite : row) EXPECT_EQ(sprite->petID(), test::samplePet(0).id);
    frames(0.1);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& s) { return s->alpha() > 0; }), 1);
    frames(0.38);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& s) { return s->alpha() > 0; }), 2);
    frames(0.38);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& s) { return s->alpha() > 0; }), 3);
    for (const auto& sprite : row) EXPECT_NE(std::ranges::find(replays.kept, sprite->id()), replays.kept.end());
    EXPECT_EQ(reader.announced, (std::vector<std::pair<std::string, int>>{{"WE ARE CHAMPIONS", 50}}));
    frames(6.5);
    EXPECT_TRUE(jumpers().empty());
}

TEST_F(Trampoline, AGivenPetJumpsFirstWhereverItIsAndOnlyOnce) {
    place(0, "floor-1", 300);
    place(1, "floor-1", 500);
    // The pet named in the call leads the row even though it is hidden; pet 0 is found on the
    // floor. With more words than pets the row starts over, which gives 1, 0, 1.
    stage.actor(test::samplePet(1).id)->hidden = true;
    ASSERT_TRUE(banner.play("GO GO GO", test::samplePet(1), display(), std::nullopt));
    const auto row = jumpers();
    ASSERT_EQ(row.size(), 3u);
    std::vector<core::Uuid> order;
    for (const auto& sprite : row) order.push_back(sprite->petID());
    const core::Uuid a = test::samplePet(1).id, b = test::samplePet(0).id;
    EXPECT_EQ(order, (std::vector<core::Uuid>{a, b, a}));
}

TEST(TrampolineRow, ARowWiderThanTheDisplayShrinksToFortyPointsNarrowerAndANarrowOneKeepsItsSize) {
    for (const auto& [width, words] : {std::pair{500.0, std::string("ROVERS ROVERS ROVERS ROVERS ROVERS ROVERS ROVERS")},
                                       std::pair{1920.0, std::string("GO TEAM")}}) {
        // Comes before the world and the banner, whose boards draw text and need the GUI
        // application.
        test::ensureGui();
        test::WorldFixture f({test::FakeDesktop::screen(1, QRectF(0, 0, width, 1080))});
        TrampolineBanner banner{f.stage, f.stageHooks, f.clock, f.art.art(), {}};
        f.place(0, "floor-1", 100);
        ASSERT_TRUE(banner.play(words, std::nullopt, f.stage.displays().front(), std::nullopt));
        scene::Node& layer = f.stage.scene(1)->effects();
        std::vector<std::shared_ptr<scene::Node>> row;
        std::shared_ptr<scene::Node> trampoline;
        // Sprites go into the row, and the other node of that name is the trampoline. Both
        // branches of a conditional expression must have the same type, hence the cast of the
        // assignment to void.
        for (const auto& child : layer.children())
            if (child->name() == "banner-bouncer")
                (std::dynamic_pointer_cast<scene::PetSprite>(child) ? row.push_back(child) : void(trampoline = child));
        ASSERT_TRUE(trampoline);
        // The bed in the default accent.
        EXPECT_EQ(static_cast<const scene::ShapeNode&>(*trampoline->children()[2]).style().fill,
                  scene::hexColour(TrampolineBanner::defaultAccent));
        for (double t = 0; t < 3.2; t += 0.01) {
            f.clock.advance(0.01);
            layer.advanceActions(0.01);
        }
        // The drawn width is measured before scaling, so the board's scale has to be applied: 100
        // points at a scale of 0.5 put the edge 25 points from the jumper's position.
        const auto edge = [](const scene::Node& jumper, double side) {
            const scene::Node& board = *jumper.children().back();
            const QRectF drawn = board.children().front()->contentBounds();
            return jumper.position().x() + side * drawn.width() / 2 * board.xScale();
        };
        if (width < 1000) {
            // On a display of 500 points the seven words run from 20 to 480, a row of 460.
            EXPECT_NEAR(edge(*row.front(), -1), 20, 1e-6);
            EXPECT_NEAR(edge(*row.back(), 1), width - 20, 1e-6);
        } else {
            EXPECT_EQ(row.front()->children().back()->xScale(), 1);
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
