/*
 * Checks the card that shows the message of a delivery: how long it stays, where it sits, what the
 * screen reader is told, and how it is replaced or hidden. The shared fixture shows a card through
 * the reactions object and plays time forward, then looks at the current item and at its node in
 * the scene's overlay. The last test draws the card with real pet artwork and keeps the picture.
 */
#include "scene/graph/Scene.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/views/deliveries/DeliveryCardView.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/reactions/DeliveryCard.hpp"
#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ReactionsFixture;

TEST(DeliveryCard, ItStaysASecondForEveryTwelveScalarsAndThreeMoreButNeverUnderTen) {
    struct Case {
        std::vector<std::string> lines;
        double seconds;
    };
    // The lines are added up before dividing: 100 + 68 = 168 gives 168 / 12 + 3 = 17. Sixty would
    // give 8 and is raised to 10. Just the last case tells scalars from bytes: 144 scalars give
    // 15, while its 146 bytes would give more.
    for (const Case& c : {Case{{std::string(120, 'a')}, 13}, Case{{std::string(60, 'a')}, 10},
                          Case{{std::string(100, 'a'), std::string(68, 'b')}, 17}, Case{{}, 10},
                          Case{{std::string(40, 'x') + "\u00E9\u00E9"}, 10}, // scalars, not bytes
                          Case{{std::string(142, 'x') + "\u00E9\u00E9"}, 15}}) {
        EXPECT_DOUBLE_EQ(DeliveryCard::stays(c.lines), c.seconds) << c.lines.size();
    }
}

struct ShownCard : ::testing::Test {
    ReactionsFixture f;
    test::FakeScreenReader reader;
    ShownCard() {
        // The fake reader goes in before any card is shown, so every announcement can be read back
        // from it.
        f.reactions.deliveryCard().screenReader = &reader;
    }
    // Without a time the card works out its own. These two lines have 34 scalars, which gives the
    // minimum of 10 seconds.
    bool show(std::optional<double> seconds = std::nullopt) {
        return f.reactions.showDeliveryCard("A special delivery from Ada's Biscuit", test::samplePet(2).look,
                                            core::Mood::happy, {"Happy birthday!", "Cake is on the way."}, seconds);
    }
    // Null when no card is up. It is asked again after each change, since the item may have gone
    // or been replaced.
    const OverlayItem* card() { return f.reactions.deliveryCard().item(); }
};

// Centred over the floor, fading in, read out, and gone once its time is up.
TEST_F(ShownCard, TheCardSitsAboveTheFloorIsReadOutAndGoesByItself) {
    ASSERT_TRUE(show());
    ASSERT_TRUE(card());
    const double s = f.stage.pointSize();
    EXPECT_NEAR(card()->frame.x(), (1440 - card()->frame.width()) / 2, 1e-9);
    EXPECT_NEAR(card()->frame.y(), 0.4 * s, 1e-9);
    EXPECT_FALSE(card()->interactive);
    ASSERT_EQ(reader.announced.size(), 1u);
    // The title and lines are joined with a full stop and a space whatever they end in, hence the
    // "!." in the middle.
    EXPECT_EQ(reader.announced[0].first, "A special delivery from Ada's Biscuit. Happy birthday!. Cake is on the way.");
    const auto node = card()->hosting;
    EXPECT_EQ(node->parent(), &f.stage.scene(1)->overlay());
    f.play(9.9);
    EXPECT_TRUE(card());
    f.play(0.2);
    // The item is gone at 10.1 s, but its node stays in the overlay while it fades, so the node
    // was kept above to check that it leaves.
    EXPECT_FALSE(card());
    f.play(0.25);
    EXPECT_EQ(node->parent(), nullptr);
}

// A newer card takes the place of the old one, whose timer then leaves the new one alone.
TEST_F(ShownCard, ANewerCardReplacesTheOldAndOutlivesItsTimer) {
    ASSERT_TRUE(show(4));
    f.play(3);
    ASSERT_TRUE(show(6));
    const auto newer = card()->hosting;
    // The clock is now at 5 s, past the first card's end at 4 s but before the second's at 3 + 6 =
    // 9 s.
    f.play(2); // the first card's 4 s
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->hosting, newer);
    EXPECT_EQ(f.stage.scene(1)->overlay().children().size(), 1u);
    f.reactions.hideDeliveryCard(); // as the desk's Stop does
    EXPECT_FALSE(card());
}

TEST_F(ShownCard, AHiddenStageShowsNoCard) {
    f.stage.setHidden(true, HideReason::hotkey);
    // A card that isn't shown must not be read out either.
    EXPECT_FALSE(show());
    EXPECT_TRUE(reader.announced.empty());
}

// With the real pet drawings, as a user meets it.
TEST(DeliveryCardPicture, TheCardAsDrawn) {
    test::ensureGui();
    const scene::ArtworkPetArtist artist;
    const OverlayView card = hostedView(scene::DeliveryCardView::make(
        scene::ViewContext{test::theme()}, artist, "A special delivery from Ada's Biscuit", test::samplePet(2).look,
        core::Mood::happy, {"Happy birthday!", "Cake is on the way, with a candle or two and a song."}));
    auto sheet = scene::Scene::make(QSizeF(card.size.width() + 40, card.size.height() + 40));
    // The node's position is the card's top left corner and y grows upwards, so adding the height
    // leaves a margin of 20 points on every side.
    card.node->setPosition({20, 20 + card.size.height()});
    sheet->addChild(card.node);
    // The second line is long on purpose: it may not widen the card beyond linesWidth plus 97
    // points.
    EXPECT_LE(card.size.width(), 14 + 56 + 12 + scene::DeliveryCardView::linesWidth + 14 + 1);
    EXPECT_FALSE(test::keepSheet(*sheet, QColor("#CDEBF7"), "delivery-card.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
