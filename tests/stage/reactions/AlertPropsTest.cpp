/*
 * Checks the small props that pets hold during alert reactions: their colours, measurements,
 * moving parts and lookup by name. The first tests build a prop directly and measure its child
 * nodes, so they depend on the order or the names of those children. The last two draw contact
 * sheets for a person to look at, one of the props and one of the reactions, and check little more
 * than that a picture was made and saved.
 */
#include "render/fixtures/PictureFile.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/reactions/DeliveryArt.hpp"
#include "stage/reactions/NewsMic.hpp"
#include "stage/reactions/NewsflashArt.hpp"
#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

#include <QPainter>
#include <filesystem>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ReactionsFixture;
// The pet size the props are drawn for. Expected measures are written as fractions of it, such as
// 0.9 * 64 = 57.6 points for the narrowest sign.
constexpr double kS = 64;

// A node that isn't a shape, or has no fill, gives an invalid colour. That equals none of the
// expected ones, so the comparison fails instead of the test crashing.
QColor fillOf(const scene::Node& node) {
    const auto* shape = dynamic_cast<const scene::ShapeNode*>(&node);
    return shape && shape->style().fill ? *shape->style().fill : QColor();
}

// Accents come from content: only exactly "#RRGGBB" is taken as it stands.
TEST(AlertProps, AnAccentThatIsNotExactlySixHexDigitsDrawsInTheThemeAccent) {
    const QColor theme("#FF9A62");
    const std::vector<std::pair<std::string_view, QColor>> cases{
        {"#12A594", QColor("#12A594")}, {"#abcdef", QColor("#ABCDEF")}, {"#12345", theme},
        {"12A594", theme},              {"#12A594FF", theme},           {"#12G594", theme},
        {"", theme},                    {"#12A59", theme},
    };
    // Letter case makes no difference to the colour. The eight-digit case matters because QColor
    // would accept it and read the first two digits as alpha, giving a wrong colour instead of the
    // theme's.
    for (const auto& [hex, drawn] : cases) {
        SCOPED_TRACE(std::string(hex));
        EXPECT_EQ(AlertProps::accent(hex), drawn);
        // where it shows: the envelope's seal
        EXPECT_EQ(fillOf(*AlertProps::envelope(kS, hex)->children().back()), drawn);
    }
}

TEST(AlertProps, TheSignBoardIsAtLeastNinetiethsOfThePetWideAndGrowsWithItsText) {
    ReactionsFixture f; // the theme's face
    const QFont face = test::theme().font(0.2 * kS, render::FontWeight::semibold);
    // The sign's children are taken by position: 1 is the board, 2 the stripe and 3 the label. The
    // outline reaches 1 point past the board on each side, hence the 2 taken off its width.
    const auto boardWidth = [&](std::string_view text) {
        const auto sign = AlertProps::signBoard(text, "#3E63DD", kS, face);
        return sign->children()[1]->contentBounds().width() - 2; // less the outline's reach
    };
    EXPECT_DOUBLE_EQ(boardWidth(""), 0.9 * kS);
    EXPECT_DOUBLE_EQ(boardWidth("OK"), 0.9 * kS);
    const auto sign = AlertProps::signBoard("Your train leaves at 18:42", "#3E63DD", kS, face);
    const double label = sign->children()[3]->contentBounds().width();
    // The board is as wide as its label plus 0.24 * 64 = 15.36 points, but at least 57.6. "OK"
    // falls under that minimum and this longer text goes over it.
    EXPECT_NEAR(boardWidth("Your train leaves at 18:42"), label + 0.24 * kS, 1e-6);
    const QRectF board = sign->children()[1]->contentBounds().adjusted(1, 1, -1, -1);
    const QRectF stripe = sign->children()[2]->contentBounds();
    // The stripe must keep 2 points from both sides of the board, so it has to grow with the board
    // when the text is long.
    EXPECT_NEAR(stripe.left() - board.left(), 2, 1e-6);
    EXPECT_NEAR(board.right() - stripe.right(), 2, 1e-6);
}

// The two children other code moves: the clock's hand turns about the face's centre, and the
// battery's charge shrinks toward the casing's left end.
TEST(AlertProps, TheClockHandTurnsAboutTheCentreAndTheChargeShrinksToTheLeft) {
    const auto clock = AlertProps::clock(kS, "#3E63DD");
    const auto hand = clock->childNamed("hand");
    ASSERT_TRUE(hand);
    // Positive angles turn counterclockwise, so the minus sign gives a clockwise turn. The turned
    // hand runs from 0 to 0.12 * 64 = 7.68, which holds only if it is drawn from its pivot
    // outwards; one drawn around its middle would reach to the left as well.
    hand->setRotation(-std::numbers::pi / 2);
    const QRectF turned = hand->localTransform().mapRect(hand->contentBounds());
    EXPECT_NEAR(turned.left(), 0, 0.01); // a quarter turn clockwise: it points right
    EXPECT_NEAR(turned.right(), 0.12 * kS, 0.01);

    const auto meter = AlertProps::batteryMeter(kS, "#3E63DD");
    const auto charge = meter->childNamed("fill");
    ASSERT_TRUE(charge);
    // Scaling works about the node's own origin, so the left end stays at -0.17 * 64 = -10.88 only
    // if the charge is drawn rightwards from that origin. At 0.15 the full width of 21.76 points
    // shrinks to 3.264.
    charge->setXScale(0.15);
    const QRectF shown = charge->localTransform().mapRect(charge->contentBounds());
    EXPECT_NEAR(shown.left(), -0.17 * kS, 0.01);
    EXPECT_NEAR(shown.width(), 0.15 * 0.34 * kS, 0.01);
}

// The props of the motion catalog come from the same drawings; a name nobody draws gives none.
TEST(AlertProps, TheMotionsPropNamesReachTheDrawings) {
    ReactionsFixture f;
    // Each name must lead to a drawing. The trace puts the name in the failure message, since the
    // loop shares one check.
    for (const char* name : {"sign", "plug", "umbrella", "fan", "cup", "clock", "cloud", "box", "newspaper", "bulb",
                             "clipboard", "envelope", "paperPlane", "egg", "megaphone", "foamFinger", "pillow"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(f.reactions.reactionProp(name, "#3E63DD", kS, "Hi"));
    }
    EXPECT_FALSE(f.reactions.reactionProp("piano", "#3E63DD", kS, {}));
}

void put(scene::Scene& sheet, const std::shared_ptr<scene::Node>& node, QPointF at) {
    node->setPosition(at);
    sheet.addChild(node);
}

// Every drawing at one pet size, in a row of the contact sheet: the alert props, then the press
// cap, the rolled paper and the microphone, then what a friend's guest brings.
TEST(AlertPropsSheet, EveryPropOnOneSheet) {
    ReactionsFixture f;
    const QFont face = test::theme().font(0.2 * kS, render::FontWeight::semibold);
    // The props stand one pet size apart, starting at 0.6. With 29 of them the last is at 28.6,
    // inside the width of 30; a longer list needs a wider sheet.
    auto sheet = scene::Scene::make(QSizeF(30 * kS, 2 * kS));
    const std::vector<std::shared_ptr<scene::Node>> props{
        AlertProps::signBoard("Rain at 5", "#3E63DD", kS, face), AlertProps::plug(kS, "#3E63DD"),
        AlertProps::umbrella(kS, "#E5484D"), AlertProps::fan(kS, "#12A594"), AlertProps::cup(kS),
        AlertProps::clock(kS, "#3E63DD"), AlertProps::cloud(kS), AlertProps::box(kS), AlertProps::newspaper(kS),
        AlertProps::bulb(kS), AlertProps::clipboard(kS), AlertProps::envelope(kS, "#E5484D"), AlertProps::alarmBell(kS),
        AlertProps::batteryMeter(kS, "#12A594"), AlertProps::suitcase(kS, "#FFC53D"), AlertProps::drop(kS, "#7CC4F8"),
        AlertProps::flake(0.3 * kS), AlertProps::paperPlane(kS, "#3E63DD"), AlertProps::openPaper(kS, "#E8A86B"),
        NewsflashArt::pressCap(kS), NewsflashArt::rolledPaper(1.5 * kS), NewsMic::handMic(kS),
        DeliveryArt::megaphone(kS, "#E5484D"), DeliveryArt::foamFinger(kS, "#3E63DD"), DeliveryArt::egg(kS),
        DeliveryArt::paperPlane(kS), DeliveryArt::pillow(kS, "#FFC53D"), DeliveryArt::targetBoard(kS), DeliveryArt::splat(kS),
    };
    // Index 2 is the umbrella, placed at a y of 6.4 points where the others have 38.4. A prop
    // inserted before it would shift the index and move the wrong drawing.
    for (std::size_t i = 0; i < props.size(); ++i)
        put(*sheet, props[i], {(0.6 + static_cast<double>(i)) * kS, i == 2 ? 0.1 * kS : 0.6 * kS});
    EXPECT_FALSE(test::keepSheet(*sheet, QColor("#CDEBF7"), "alert-props.png").isNull());
}

// Each of the 25 reactions 2.5 s in, on a medium pet facing its card to the right.
TEST(AlertPropsSheet, TheTwentyFiveReactions) {
    const auto& all = core::EnumIds<AlertReaction>::ids;
    // A cell is 3 * 64 * 2 = 384 pixels wide and high. The sheet has room for five rows, so a 26th
    // reaction would be drawn outside it and not be seen.
    constexpr int columns = 5, cell = 3 * 128; // three pet sizes at two pixels a point
    QImage sheet(columns * cell, 5 * cell, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it is filled before anything is drawn.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A fresh stage for each reaction keeps props and poses of the one before out of the
        // picture.
        ReactionsFixture f;
        const auto reaction = *core::enumFromId<AlertReaction>(all[i]);
        // These two reactions get a text to show; the others are started without one.
        const bool signed_ = reaction == AlertReaction::present || reaction == AlertReaction::statusBoard;
        f.reactions.startReaction(f.pet().pet.id, ReactionsFixture::look(reaction, signed_ ? std::optional<std::string>("Hi!") : std::nullopt), 900);
        f.play(2.5);
        const auto frame = StageFrames(f.stage).frameImage(f.pet().position + QPointF(0, 1), 1, 3, 3);
        ASSERT_TRUE(frame) << all[i];
        // Cells fill row by row: index 7 goes to column 2 of row 1, at x 768 and y 384.
        const int x = static_cast<int>(i % columns) * cell, y = static_cast<int>(i / columns) * cell;
        painter.drawImage(QRect(x, y, cell, cell), *frame);
        // The name is passed with its length because it is a view, which need not end in a null
        // character.
        painter.drawText(QRect(x + 6, y + 4, cell, 20), Qt::AlignLeft, QString::fromUtf8(all[i].data(), static_cast<int>(all[i].size())));
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(render::test::savePicture(sheet, dir / "alert-reactions.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
