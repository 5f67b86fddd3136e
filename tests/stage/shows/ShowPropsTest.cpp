/*
 * Measures the shared show props at a size of 64 points by reading their paths, label frames and
 * colours, with y running up. Props that need the theme, such as those with lettering, are made
 * through a ShowProps instance, while plain shapes come from static calls. The geometry tests rely
 * on the order of a prop's children, and the flash test steps its actions by hand. The last test
 * draws the props on a light and a dark sheet for the eye and asserts just that the pictures
 * exist.
 */
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/shows/contest/ContestProps.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include "scene/graph/Scene.hpp"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using scene::LabelNode;
using scene::Node;
using scene::ShapeNode;

constexpr double s = 64;

// Throws when the child is missing or is no shape, so a changed build order fails the test instead
// of reading the wrong node. The reference is good as long as the caller's node lives.
const ShapeNode& shape(const std::shared_ptr<Node>& node, std::size_t child) {
    return dynamic_cast<const ShapeNode&>(*node->children().at(child));
}
// Returns the first label among the direct children; one nested deeper would not be found.
const LabelNode& labelOf(const std::shared_ptr<Node>& node) {
    for (const auto& child : node->children())
        if (const auto* label = dynamic_cast<const LabelNode*>(child.get())) return *label;
    throw std::logic_error("no label");
}
// A child's box in its parent's points.
QRectF frame(const Node& node) { return node.localTransform().mapRect(node.contentBounds()); }

TEST(ShowProps, ACardsBoardGrowsWithTheCharactersOfItsText) {
    const ShowProps props(test::theme());
    // Characters, not bytes or code points: a thumb with its skin tone is one.
    const std::pair<std::string, double> cases[] = {
        {"", 0.5}, {"7", 0.5}, {"10", 0.6}, {"ABC", 0.8}, {"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD", 0.8}};
    // The widths fit 0.2 + 0.2 a character with a floor of 0.5, so none and one share a board 32
    // points wide. The three thumbs are six code points and 24 bytes in UTF-8, yet get the board
    // of "ABC", 51.2 points.
    for (const auto& [text, width] : cases) {
        const auto card = props.card(text, s, "#FFFFFF", "#241F2B");
        ASSERT_EQ(card->children().size(), 3u) << text;
        EXPECT_NEAR(shape(card, 1).path().boundingRect().width(), width * s, 1e-9) << text;
        EXPECT_NEAR(shape(card, 0).path().boundingRect().top(), -0.28 * s, 1e-9); // the stick below the board
        EXPECT_EQ(labelOf(card).text(), text);
    }
}

TEST(ShowProps, LabelsFitTheirPropsAndAreWrittenInTheRoundedFace) {
    const ShowProps props(test::theme());
    const auto bare = props.podium(s, "#5B4BDB");
    // Without text the podium has no label child at all, not an empty one.
    EXPECT_EQ(bare->children().size(), 2u);
    const auto narrow = props.podium(s, "#5B4BDB", "1");
    // Text that fits keeps its natural width: labels are squeezed but never stretched.
    EXPECT_DOUBLE_EQ(labelOf(narrow).xScale(), 1);
    const auto wide = props.podium(s, "#5B4BDB", "The Grand Champion of Everything");
    // The frame goes through the label's own transform, so it includes the squeeze: the long title
    // comes out at exactly 0.66 * 64 = 42.24 points.
    EXPECT_NEAR(frame(labelOf(wide)).width(), 0.66 * s, 1e-6);
    EXPECT_NEAR(frame(labelOf(ContestProps::distanceFlag(props, "Biscuit the Magnificent", s))).width(), 0.8 * s, 1e-6);
    EXPECT_DOUBLE_EQ(labelOf(ContestProps::distanceFlag(props, "Bo", s)).xScale(), 1);
    EXPECT_NEAR(frame(labelOf(props.burst("Spectacular performance!", s, "#F6C445"))).width(), 1.2 * s, 1e-6);

    const auto& face = labelOf(narrow).style().face;
    ASSERT_TRUE(face);
    // QFontInfo gives the family Qt resolved, not the one asked for, so both sides compare the
    // font in use even where a fallback steps in.
    EXPECT_EQ(QFontInfo(*face).family(), QFontInfo(test::theme().font(12, render::FontWeight::semibold)).family());
    EXPECT_GE(face->weight(), QFont::DemiBold);
}

TEST(ShowProps, TablesStandOnLegsSetInFromTheirEdges) {
    const double w = 2 * s;
    const auto plain = ShowProps::table(w, s, "#C98B4E");
    const auto dressed = ShowProps::table(w, s, "#C98B4E", "#FFFFFF");
    EXPECT_EQ(plain->children().size(), 3u);
    ASSERT_EQ(dressed->children().size(), 4u);
    // The top spans -64 to 64. The legs' outer edges lie at -58.88 and 60.16, insets of 5.12 on
    // the left and 3.84 on the right.
    EXPECT_NEAR(shape(plain, 0).path().boundingRect().left(), -w / 2 + 0.08 * s, 1e-9);
    EXPECT_NEAR(shape(plain, 1).path().boundingRect().right(), w / 2 - 0.06 * s, 1e-9);
    // The cloth is added after the legs and the top, so their indices are the same with and
    // without it.
    EXPECT_EQ(shape(dressed, 3).style().fill, QColor("#FFFFFF"));
    const QRectF top = shape(plain, 2).path().boundingRect();
    // With y up, top() is the underside at 30.72 points and bottom() the surface at 37.12.
    EXPECT_NEAR(top.top(), 0.48 * s, 1e-9);
    EXPECT_NEAR(top.bottom(), 0.58 * s, 1e-9);
}

TEST(ShowProps, ABurstIsStretchedAcrossWithItsPointsOutAtTheSidesAndInStraightUp) {
    const auto burst = ShowProps(test::theme()).burst("WOW", s, "#F6C445");
    const QPainterPath& star = shape(burst, 0).path();
    // Corners are 18 degrees apart and alternate, even ones outer and odd ones inner. Outer
    // corners lie at 0.55 of the size, stretched 1.3 times across, which gives the 0.715 at the
    // sides.
    ASSERT_EQ(star.elementCount(), 21); // twenty corners and the close
    const QRectF box = star.boundingRect();
    EXPECT_NEAR(box.left(), -0.715 * s, 1e-9);
    EXPECT_NEAR(box.right(), 0.715 * s, 1e-9);
    // Straight up and down lie inner corners; the outer corners beside them reach higher.
    EXPECT_NEAR(box.bottom(), 0.55 * std::sin(0.4 * std::numbers::pi) * s, 1e-9);
    EXPECT_NEAR(box.top(), -box.bottom(), 1e-9);
    EXPECT_NEAR(star.elementAt(0).x, 0.715 * s, 1e-9);
    EXPECT_NEAR(star.elementAt(5).x, 0, 1e-9); // a quarter round: an inner point straight up
    EXPECT_NEAR(star.elementAt(5).y, 0.38 * s, 1e-9);
}

TEST(ShowProps, TheTrophysHandlesAreMirrorImagesReachingOutOfTheCup) {
    const auto trophy = ShowProps::trophy(s);
    ASSERT_EQ(trophy->children().size(), 6u);
    // Children 0 and 1 are the left and right handles and child 4 is the cup.
    const QRectF left = shape(trophy, 0).path().boundingRect(), right = shape(trophy, 1).path().boundingRect();
    const QRectF cup = shape(trophy, 4).path().boundingRect();
    EXPECT_NEAR(left.left(), -0.27 * s, 1e-6);
    EXPECT_NEAR(right.right(), 0.27 * s, 1e-6);
    // Outer edges, inner edges and heights are compared in turn, since matching outer edges alone
    // would let handles of different widths pass.
    EXPECT_NEAR(left.left(), -right.right(), 1e-6);
    EXPECT_NEAR(left.right(), -right.left(), 1e-6);
    EXPECT_NEAR(left.top(), right.top(), 1e-6);
    EXPECT_LT(left.left(), cup.left());
    EXPECT_GT(right.right(), cup.right());
    // Each handle bulges outwards: its end points lie on the cup's side of its middle.
    EXPECT_NEAR(shape(trophy, 0).path().elementAt(0).x, -0.2 * s, 1e-6);
    EXPECT_LT(left.center().x(), -0.2 * s);
    EXPECT_GT(right.center().x(), 0.2 * s);
}

TEST(ShowProps, FlashesLightOneAfterAnotherAndAreGoneAfterSevenTenths) {
    // A null parent must be accepted and do nothing.
    ShowProps::flash(nullptr, {0, 0}, s);
    auto parent = Node::make();
    ShowProps::flash(parent.get(), {100, 50}, s);
    ASSERT_EQ(parent->children().size(), 3u);
    // The second light is offset from the given point by 25.6 points upwards, so it stands at
    // (100, 75.6).
    EXPECT_EQ(parent->children()[1]->position(), QPointF(100, 50 + 0.4 * s));
    for (const auto& light : parent->children()) EXPECT_EQ(light->alpha(), 0);
    // At 0.25 s the second light has begun and the third has not, which shows that they are
    // staggered.
    parent->advanceActions(0.25);
    EXPECT_GT(parent->children()[1]->alpha(), 0);
    EXPECT_EQ(parent->children()[2]->alpha(), 0);
    // Now 0.69 s in: two lights have removed themselves and the last is about to. The next 0.02 s
    // passes 0.7 and empties the parent.
    parent->advanceActions(0.44);
    EXPECT_EQ(parent->children().size(), 1u);
    parent->advanceActions(0.02);
    EXPECT_TRUE(parent->children().empty());
}

// Every prop on a light desktop and a dark one, each in its cell over a floor line.
TEST(ShowProps, PictureOfEveryPropLightAndDark) {
    const ShowProps props(test::theme());
    const double cell = 2.2 * s;
    auto cook = ContestProps::station("cook", s);
    ContestProps::plate(*cook, s);
    auto cake = ContestProps::station("bake", s);
    for (int i = 0; i < 5; ++i) ContestProps::addLayer(*cake, i, s, 1);
    auto flip = ContestProps::station("flip", s);
    // The comma keeps both calls in the loop. Each pancake gets a full second, enough to land on
    // the stack before the next is thrown.
    for (int i = 0; i < 3; ++i) ContestProps::flipPancake(*flip, s, 1), flip->advanceActions(1);
    auto pizza = ContestProps::station("pizza", s);
    for (int i = 0; i < 6; ++i) ContestProps::addTopping(*pizza, i, s, 1);
    auto tower = ContestProps::station("stack", s);
    for (int i = 0; i < 5; ++i) ContestProps::addBlock(*tower, i, s, 1);
    auto egg = Node::make();
    for (int i = 0; i < 5; ++i) {
        auto ball = ContestProps::ingredient(i, s);
        // The balls run from -25.6 to 25.6 points, 12.8 apart, centred on the cell.
        ball->setPosition({(i - 2) * 0.2 * s, 0.07 * s});
        egg->addChild(ball);
    }
    // Lifts a prop so that it sits clear of the floor line, and hands it back for use inside the
    // list. The others keep the position they were made with.
    const auto middle = [&](std::shared_ptr<Node> prop, double up) {
        prop->setPosition({0, up * s});
        return prop;
    };
    const std::vector<std::shared_ptr<Node>> drawings{
        middle(ShowProps::trophy(s), 0.4), props.card("9", s, "#DDF5E5", "#241F2B"),
        props.podium(s, "#5B4BDB", "Champion"), ShowProps::microphone(s), ShowProps::table(1.4 * s, s, "#C98B4E", "#FFFFFF"),
        ShowProps::chair(s, "#E5484D"), ShowProps::cup(s), middle(props.burst("WOW!", s, "#F6C445"), 0.6),
        middle(props.thought("Cake?", s), 0.3), cook, cake, flip, pizza, tower, egg,
        middle(ContestProps::runway(1.8 * s, s), 0.1), middle(ContestProps::paperPlane(s), 0.5),
        ContestProps::distanceFlag(props, "Biscuit", s), ContestProps::eggGadget(9, s), ContestProps::eggGadget(7, s),
        ContestProps::eggGadget(4, s), ContestProps::crackedEgg(s), middle(ShowProps::instrument("drums", s), 0.4),
        middle(ShowProps::instrument("keytar", s), 0.4), middle(ShowProps::instrument("kazoo", s), 0.2),
        middle(ShowProps::instrument("triangle", s), 0.2), middle(ShowProps::instrument("maracas", s), 0.2),
        middle(ShowProps::instrument("tuba", s), 0.3), middle(ShowProps::instrument("lute", s), 0.3),
        middle(props.applauseMeter(0.4 * s), 0)};
    constexpr int across = 6;
    // Rounds up, so a last row that is partly filled still gets its height: 30 drawings make (30 +
    // 5) / 6 = 5 rows.
    const int rows = static_cast<int>((drawings.size() + across - 1) / across);
    for (const auto& [desktop, file] : {std::pair{QColor("#E9EDF2"), "show-props-light.png"},
                                        std::pair{QColor("#1C1E24"), "show-props-dark.png"}}) {
        auto sheet = scene::Scene::make(QSizeF(cell * across, cell * rows));
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            auto holder = Node::make();
            // Rows count down from the top because y runs up. Drawing 0 of five rows stands at x =
            // 70.4 and y = 4 * 140.8 + 19.2 = 582.4.
            holder->setPosition({cell * (static_cast<double>(i % across) + 0.5),
                                 cell * (rows - 1 - static_cast<double>(i / across)) + 0.3 * s});
            holder->addChild(ShowProps::line({{-0.9 * s, 0}, {0.9 * s, 0}}, "#9AA0A8", 1));
            holder->addChild(drawings[i]);
            sheet->addChild(holder);
        }
        sheet->advanceActions(2); // every layer, pancake and block landed
        const QImage picture = test::keepSheet(*sheet, desktop, file);
        ASSERT_FALSE(picture.isNull());
        // The same drawings are used on both sheets, so they are let go here before new holders
        // take them on the second pass.
        for (const auto& holder : sheet->children()) holder->removeAllChildren();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
