/*
 * Checks the badge a visiting pet wears, from its arithmetic up to a running stage. The layout
 * functions are tested with plain numbers. VisitorMarkNode is then built from a Spec and a small
 * pet sprite, and its child nodes are inspected in three groups: the flipper, which mirrors with
 * the pet, the letters, which stay readable, and the outline copies. The last test goes through
 * StageFixture, where pets, settings and turns reach the mark by way of PetActor. Tests that build
 * nodes call ensureGui first.
 */
#include "render/pet/PetArtwork.hpp"
#include "scene/fixtures/Blob.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/marks/Silhouettes.hpp"
#include "stage/marks/VisitorMarkLayout.hpp"
#include "stage/marks/VisitorMarkNode.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

namespace L = VisitorMarkLayout;
using Spec = VisitorMarkNode::Spec;


// The two roles share their colours and differ in the initial: the stray's is empty, and its mark
// is expected to show "?" instead.
VisitorInfo guest() { return {VisitorInfo::Role::guest, "M", "#4A90E2", "#FFFFFF"}; }
VisitorInfo stray() { return {VisitorInfo::Role::stray, "", "#4A90E2", "#FFFFFF"}; }

// The defaults give a 64-point dog guest, so a test names just what it varies. `info` is taken by
// value and moved into the Spec.
Spec spec(VisitorMarkStyle style, VisitorInfo info = guest(), double size = 64) {
    return {.style = style, .info = std::move(info), .size = size, .kind = core::Kind::dog};
}

// One opaque pixel at (3, 3) on a clear 8 × 8 canvas. The outline test reads exactly that pixel
// and the clear corner at (0, 0), so moving it means changing the test too.
std::shared_ptr<scene::SpriteNode> petPicture() {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(3, 3, QColor(200, 100, 50));
    auto sprite = scene::SpriteNode::make(image, {64, 64});
    sprite->setAnchor({0.5, 1.0 / 7});
    return sprite;
}

// Adds up the three groups a mark's nodes live in; the outline style, for example, gives 8 copies
// plus chip and letter, 10 in all.
std::size_t parts(const VisitorMarkNode& mark) {
    return mark.flipper()->children().size() + mark.letters()->children().size() + mark.copies().size();
}

TEST(VisitorMarkLayout, SizesAtTheSmallestAndLargestPets) {
    struct Row {
        double s, dot, tagW, tagH, pin, outline, chip;
    };
    // Marks do not shrink in proportion to the pet. The tag is 17.6 wide at 80 points, which would
    // scale to 10.56 at 48, yet 13 is expected there. The tag's height is 1.2 times its width in
    // both rows: 1.2 × 13 = 15.6 and 1.2 × 17.6 = 21.12.
    for (const Row& r : {Row{48, 12, 13, 15.6, 12, 1.1, 10}, Row{80, 16, 17.6, 21.12, 16.8, 1.6, 12.8}}) {
        SCOPED_TRACE(r.s);
        EXPECT_DOUBLE_EQ(L::dotDiameter(r.s), r.dot);
        EXPECT_NEAR(L::tagWidth(r.s), r.tagW, 1e-9);
        EXPECT_NEAR(L::tagHeight(r.s), r.tagH, 1e-9);
        EXPECT_NEAR(L::pinDiameter(r.s), r.pin, 1e-9);
        EXPECT_NEAR(L::outlineWidth(r.s), r.outline, 1e-9);
        EXPECT_NEAR(L::chipDiameter(r.s), r.chip, 1e-9);
    }
}

TEST(VisitorMarkLayout, DotSitsAboveEarsHatsAndMoodSigns) {
    const double s = 64, d = L::dotDiameter(s);
    const double bunnyTop = render::PetArtwork::headTopHeight(core::Kind::bunny, s);
    const double dogTop = render::PetArtwork::headTopHeight(core::Kind::dog, s);
    // The dot's centre is the head top, plus an allowance per kind (0.17 of the size for a bunny,
    // 0.02 for a dog), a gap of 0.06 and half the dot's diameter. At 64 points the allowances come
    // to 10.88 and 1.28.
    EXPECT_NEAR(L::dotCenterY(core::Kind::bunny, s, false, false), bunnyTop + 0.17 * s + 0.06 * s + d / 2, 1e-9);
    EXPECT_NEAR(L::dotCenterY(core::Kind::dog, s, false, false), dogTop + 0.02 * s + 0.06 * s + d / 2, 1e-9);
    // Turning both flags on lifts the dot by 0.34 × 64 = 21.76 points. Taking the difference keeps
    // the head height and the dot's size out of the check.
    EXPECT_NEAR(L::dotCenterY(core::Kind::dog, s, true, true) - L::dotCenterY(core::Kind::dog, s, false, false),
                0.34 * s, 1e-9);
}

TEST(VisitorMarkLayout, FadedFur) {
    // Red loses saturation as well as being lifted: its empty channels rise to 0x61 = 97, while
    // black's rise to 26. Grey 128 moves a tenth of the way to white, 12.7 of 127 steps, and lands
    // on 141 = 0x8D.
    EXPECT_EQ(L::fadedFur("#FF0000"), "#FF6161");
    EXPECT_EQ(L::fadedFur("#808080"), "#8D8D8D");
    EXPECT_EQ(L::fadedFur("not a colour"), "#1A1A1A"); // black, lifted
}

TEST(VisitorMarkNode, EachStyleDrawsItsParts) {
    test::ensureGui();
    const auto sprite = petPicture();
    struct Row {
        VisitorMarkStyle style;
        VisitorInfo info;
        std::size_t parts;
        bool reachesUp;
    };
    // A guest's parts follow the chosen style, and with the style off the node still exists but is
    // empty. A stray gets its three parts with the style off and with tags alike. `reachesUp`
    // tells whether the mark claims room above the pet.
    const std::vector<Row> rows{
        {VisitorMarkStyle::dots, guest(), 2, true},     // dot and letter
        {VisitorMarkStyle::tag, guest(), 3, false},     // string, tag, letter
        {VisitorMarkStyle::outline, guest(), 10, false}, // 8 copies, chip, letter
        {VisitorMarkStyle::pin, guest(), 3, false},     // pin, glint, letter
        {VisitorMarkStyle::off, guest(), 0, false},
        {VisitorMarkStyle::off, stray(), 3, true}, // ring, chip, "?" whatever the style
        {VisitorMarkStyle::tag, stray(), 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(core::enumId(row.style)) + (row.info.role == VisitorInfo::Role::stray ? " stray" : ""));
        const auto mark = VisitorMarkNode::make(spec(row.style, row.info), sprite);
        EXPECT_EQ(mark->name(), "visitorMark");
        EXPECT_EQ(parts(*mark), row.parts);
        EXPECT_EQ(mark->topExtent() > 0, row.reachesUp);
    }
    const auto strayMark = VisitorMarkNode::make(spec(VisitorMarkStyle::off, stray()), sprite);
    // The letter is expected to be the last child of its group, in front of the chip. The cast
    // gives null for any other node type, so the assertion has to come before the text is read.
    const auto* letter = dynamic_cast<const scene::LabelNode*>(strayMark->letters()->children().back().get());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->text(), "?");
}

TEST(VisitorMarkNode, UpdateRebuildsOnlyOnAChange) {
    test::ensureGui();
    const auto mark = VisitorMarkNode::make(spec(VisitorMarkStyle::dots), petPicture());
    // Copying the pointer keeps the old dot alive through the rebuild, so a new node cannot turn
    // up at the same address and make the comparison below fail by chance.
    const auto dot = mark->letters()->children().front();
    EXPECT_FALSE(mark->update(spec(VisitorMarkStyle::dots)));
    EXPECT_EQ(mark->letters()->children().front(), dot);
    // Appearance is the single difference from the spec in use, which shows that it alone is
    // enough for a rebuild. The new rim's stroke then proves that the dark colours were really
    // used.
    Spec darker = spec(VisitorMarkStyle::dots);
    darker.dark = true;
    EXPECT_TRUE(mark->update(darker));
    EXPECT_NE(mark->letters()->children().front(), dot);
    const auto* rim = dynamic_cast<const scene::ShapeNode*>(mark->letters()->children().front().get());
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->style().stroke, QColor("#F4F1FA"));
}

TEST(VisitorMarkNode, TagHangsClearOfTheGround) {
    test::ensureGui();
    // 24.8 is 0.31 × 80, but the same share of 48 would be 14.88, less than the small tag's own
    // height of 15.6. The expected 17.1 is that height plus 1.5.
    for (const auto& [size, hangY] : {std::pair{48.0, 17.1}, std::pair{80.0, 24.8}}) {
        const auto mark = VisitorMarkNode::make(spec(VisitorMarkStyle::tag, guest(), size), petPicture());
        // Index 1 is the tag because the string is added before it; a change in that order breaks
        // this lookup.
        const auto& tag = mark->flipper()->children().at(1);
        EXPECT_NEAR(tag->position().y(), hangY, 1e-9);
        EXPECT_NEAR(tag->position().x(), 0.24 * size, 1e-9);
    }
}

TEST(VisitorMarkNode, TurningMovesThePinButKeepsItsLetterReadable) {
    test::ensureGui();
    const double s = 64;
    const auto mark = VisitorMarkNode::make(spec(VisitorMarkStyle::pin), petPicture());
    const auto& letter = mark->letters()->children().front();
    EXPECT_NEAR(letter->position().x(), 0.17 * s, 1e-9);
    mark->setFacingLeft(true);
    EXPECT_EQ(mark->flipper()->xScale(), -1);
    // The letter sits outside the mirrored flipper, so its x has to be negated separately: 10.88
    // becomes -10.88 at 64 points. Its own scale stays 1, or the initial would read backwards.
    EXPECT_NEAR(letter->position().x(), -0.17 * s, 1e-9);
    EXPECT_EQ(letter->xScale(), 1);
    mark->setFacingLeft(false);
    EXPECT_NEAR(letter->position().x(), 0.17 * s, 1e-9);
}

TEST(VisitorMarkNode, OutlineFollowsThePetsPicture) {
    test::ensureGui();
    const auto sprite = petPicture();
    const auto mark = VisitorMarkNode::make(spec(VisitorMarkStyle::outline), sprite);
    ASSERT_EQ(mark->copies().size(), 8u);
    const QImage copy = mark->copies().front()->texture().canvasImage();
    // The copy takes the visitor's colour where the pet's picture is opaque and stays clear
    // elsewhere. The picture's own orange must not come through.
    EXPECT_EQ(copy.pixelColor(3, 3), QColor("#4A90E2"));
    EXPECT_EQ(copy.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(mark->copies().front()->position(), QPointF(L::outlineWidth(64), 0));

    QImage next(8, 8, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    next.setPixelColor(5, 6, Qt::black);
    // The mark does not learn of a new texture or size in this test until syncPicture is called.
    // The last copy is checked here and the first one above, so a sync that stopped early would
    // show.
    sprite->setTexture(next);
    sprite->setSize({80, 80});
    mark->syncPicture();
    EXPECT_EQ(mark->copies().back()->texture().canvasImage().pixelColor(5, 6), QColor("#4A90E2"));
    EXPECT_EQ(mark->copies().back()->size(), QSizeF(80, 80));
}

// A pet's picture from the texture cache is cut to the part that shows: its outline is cut alike,
// lies in the same place on the canvas and looks as the outline of the whole picture would.
TEST(VisitorMarkNode, TheOutlineOfACutPictureSitsWhereThePictureDoes) {
    test::ensureGui();
    const QImage canvas = scene::test::blobOnCanvas({40, 40}, QRectF(9.5, 17.2, 13, 19), QColor(200, 100, 50));
    const auto sprite = petPicture();
    sprite->setTexture(scene::Texture::cut(canvas));
    const auto mark = VisitorMarkNode::make(spec(VisitorMarkStyle::outline), sprite);
    // The expected result is the silhouette of the uncut canvas. canvasImage gives the picture on
    // its full canvas, so the cut and whole versions can be compared pixel for pixel.
    const QImage wholeOutline = Silhouettes::of(scene::Texture(canvas), QColor("#4A90E2")).canvasImage();
    ASSERT_EQ(mark->copies().size(), 8u);
    for (const auto& copy : mark->copies()) {
        EXPECT_EQ(copy->texture().place(), sprite->texture().place());
        EXPECT_EQ(copy->texture().canvas(), canvas.size());
        EXPECT_EQ(copy->texture().canvasImage(), wholeOutline);
        EXPECT_EQ(copy->contentBounds(), sprite->contentBounds());
    }
}

TEST(PetActorMark, OnlyVisitorsWearMarksAndStraysAlways) {
    test::ensureGui();
    test::StageFixture f;
    f.start();
    StagePet visitor = test::samplePet(1);
    visitor.visitor = guest();
    f.stage.setZida({visitor, test::samplePet(2)});
    PetActor& guestActor = f.actor(1);
    ASSERT_TRUE(guestActor.markNode);
    EXPECT_EQ(guestActor.markNode->parent(), guestActor.sprite.get());
    EXPECT_FALSE(f.actor(2).markNode);

    test::change(f.stage, &StageSettings::visitorMarks, VisitorMarkStyle::off);
    // Both the actor's pointer and the sprite's child must go; a node left in the tree would still
    // be drawn after the actor had let go of it.
    EXPECT_FALSE(guestActor.markNode);
    EXPECT_EQ(guestActor.sprite->childNamed("visitorMark"), nullptr);

    // The setting is still off here, so the mark that comes back is owed to the stray role alone.
    visitor.visitor = stray();
    f.stage.setZida({visitor, test::samplePet(2)});
    ASSERT_TRUE(f.actor(1).markNode);
    EXPECT_GT(f.actor(1).markNode->topExtent(), 0);
    // The mark turns with the sprite.
    f.actor(1).sprite->setFacingLeft(!f.actor(1).sprite->facingLeft());
    // The sprite was turned away from whichever side it faced, so a mark that missed the turn
    // would now disagree with it.
    EXPECT_EQ(f.actor(1).markNode->facingLeft(), f.actor(1).sprite->facingLeft());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
