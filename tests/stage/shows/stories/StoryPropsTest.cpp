#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/PropRowsSheet.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

constexpr double pet = 64;

using test::drawn;

const scene::LabelNode* onlyLabel(const scene::Node& node) {
    return node.children().size() == 1 ? dynamic_cast<const scene::LabelNode*>(node.children().front().get()) : nullptr;
}

// Only the listed names have drawings, compared exactly; anything else is the gold star.
TEST(StoryProps, FoundObjectsAreDrawnByTheirExactNameElseAStar) {
    test::ensureGui();
    const ShowProps props{test::theme()};
    for (const std::string name : {"star", "", "Sock", "cookie "}) {
        const auto node = stories::found(props, name, pet);
        const auto* star = onlyLabel(*node);
        ASSERT_NE(star, nullptr) << name;
        EXPECT_EQ(star->text(), "\u2605") << name;
    }
    for (const std::string name : {"sock", "shell", "bottle", "duck", "boot", "starfish", "key", "map", "tank", "camera",
                                   "goggles", "rope", "fish", "rock", "glow", "button", "cookie"}) {
        const auto node = stories::found(props, name, pet);
        EXPECT_EQ(onlyLabel(*node), nullptr) << name;
        EXPECT_GT(drawn(*node).width(), 0.1 * pet) << name;
    }
    // The sock's toe dips under the floor line; the cookie sits on its middle; the others stand on it.
    EXPECT_NEAR(drawn(*stories::found(props, "sock", pet)).top(), -0.02 * pet, 1.5);
    EXPECT_NEAR(drawn(*stories::cookie(pet)).center().y(), 0, 1.5);
    EXPECT_NEAR(drawn(*stories::found(props, "boot", pet)).top(), 0, 1.5);
}

// The rope's coils step by whole points at any size, while the coils themselves scale.
TEST(StoryProps, TheRopesCoilsKeepTheirStepsAtEverySize) {
    test::ensureGui();
    const ShowProps props{test::theme()};
    for (const double size : {32.0, 128.0}) {
        const auto rope = stories::found(props, "rope", size);
        ASSERT_EQ(rope->children().size(), 3u);
        const auto& coils = rope->children();
        const QRectF first = coils[0]->contentBounds(), last = coils[2]->contentBounds();
        EXPECT_NEAR(last.left() - first.left(), 4, 1e-6) << size;
        EXPECT_NEAR(last.top() - first.top(), 6, 1e-6) << size;
        EXPECT_NEAR(first.width(), 0.28 * size + 2.4, 1e-6) << size;
    }
}

// Long words shrink to fit: the rocket's name to half a size, the giant's bubble to three sizes.
TEST(StoryProps, LongWordsShrinkToFitTheirProps) {
    test::ensureGui();
    const ShowProps props{test::theme()};
    const auto rocket = stories::rocket(props, "Kobble Interplanetary Explorer Nine", pet);
    const auto name = std::ranges::find_if(rocket->children(), [](const auto& c) { return dynamic_cast<scene::LabelNode*>(c.get()); });
    ASSERT_NE(name, rocket->children().end());
    EXPECT_NEAR((*name)->contentBounds().width() * (*name)->xScale(), 0.5 * pet, 1e-6);
    EXPECT_NE(rocket->childNamed("window"), nullptr);

    const auto shortBubble = stories::giantBubble(props, "hi!", pet);
    const auto longBubble = stories::giantBubble(props, "I am the biggest, strongest, cleverest giant of all", pet);
    EXPECT_LT(drawn(*shortBubble).width(), pet);
    EXPECT_NEAR(drawn(*longBubble).width(), 3.4 * pet + 2, 1.5) << "three sizes of words and the bubble's margins";
}

// Every story prop on one sheet over a light and a dark desktop: each must stand out from both.
TEST(StoryProps, EveryPropOverLightAndDarkDesktops) {
    test::ensureGui();
    const ShowProps props{test::theme()};
    test::PropRows rows{
        {stories::rocket(props, "Kobble-1", pet), stories::moon(pet), stories::paddlingPool(pet), stories::controlDesk(pet),
         stories::helmet(pet), stories::flag(props, pet), stories::parachute(pet), stories::box(pet)},
        {stories::tinyDoor(pet), stories::giantBubble(props, "ah… ah… CHOO!", pet), stories::cookie(pet), stories::sock(pet),
         stories::vault(pet), stories::whiteboard(props, pet), stories::laser(pet, 0.3), stories::bench(pet)},
        {stories::ledge(pet), stories::titleCard(props, "The End", pet), stories::peel(pet), stories::pie(pet)},
        {stories::treasureMap(props, pet), stories::submarine(pet), stories::ship(pet), stories::mountain(3 * pet, pet),
         stories::chest(pet), stories::waterBand(2 * pet, 0.6 * pet)},
        {}, {},
    };
    const std::vector<std::string> found{"sock", "cookie", "shell", "bottle", "duck", "boot", "starfish", "key", "map",
                                         "tank", "camera", "goggles", "rope", "fish", "rock", "glow", "button", "star"};
    for (std::size_t i = 0; i < found.size(); ++i) rows[4 + i / 9].push_back(stories::found(props, found[i], 2 * pet));
    // An opened vault and chest beside the closed ones, their swings played out.
    for (const auto& opened : {stories::vault(pet), stories::chest(pet)}) {
        if (opened->childNamed("door")) stories::openVault(*opened, pet, 1);
        else stories::openChest(*opened, pet);
        opened->advanceActions(5);
        rows[3].push_back(opened);
    }
    test::expectPropRowsStandOut(rows, "story-props", 20 * pet, 3 * pet, pet);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
