/*
 * These tests deliver a card, ask for the element a screen reader would be given, and press its
 * button. The element is a reading taken at one moment, but its button acts on the cards as they
 * are when pressed, so the tests also change the cards between the reading and the press.
 */
#include "stage/access/StageElementAccessible.hpp"
#include "stage/cards/CardAccessibility.hpp"
#include "stage/fixtures/CardsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::CardsFixture;

// The display's points on a screen 900 pixels high, its rows running down.
struct FlippedView final : AccessibleView {
    std::optional<QRectF> toScreen(QRectF r) const override {
        // Where heights grow upwards bottom() is the upper edge, so it becomes the new top: a card
        // at y 743 and 120 high lands at 900 - 863 = 37.
        return QRectF(r.x(), 900 - r.bottom(), r.width(), r.height());
    }
};

scene::DesktopCardModel drawnCard(const helpers::HelperAlert& alert) {
    scene::DesktopCardModel model;
    model.title = alert.card.title;
    model.body = alert.card.body;
    model.actions = {{"open", "Open", true}};
    return model;
}

TEST(CardAccessibility, TheCardIsANoticeWithItsTextAndButtonsWhereItShows) {
    CardsFixture f;
    const auto alert = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(f.cards.deliver(alert, drawnCard(alert), {}));
    f.stage.scene(1)->advanceActions(1); // past the slide
    const FlippedView view;
    const auto card = cardElement(f.cards, 1, view);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, AccessibleElement::Kind::card);
    EXPECT_EQ(card->label, "Stand-up in 5 minutes");
    EXPECT_EQ(card->value, "Room 4");
    EXPECT_EQ(card->frame, view.toScreen(f.cards.helperCardItem()->frame));
    EXPECT_EQ(StageElementAccessible(*card, nullptr).role(), QAccessible::Notification);
    ASSERT_EQ(card->actions.size(), 1u);
    EXPECT_EQ(card->actions[0].name, "Open");

    EXPECT_FALSE(cardElement(f.cards, 2, view)) << "no card on another display";
    f.cards.setCardsHidden(true);
    EXPECT_FALSE(cardElement(f.cards, 1, view)) << "none while the cards hide";
    // Shown again before the press, which uses the element read before the cards were hidden.
    f.cards.setCardsHidden(false);

    ASSERT_TRUE(card->actions[0].perform());
    ASSERT_EQ(f.app.cardActions.size(), 1u);
    EXPECT_EQ(f.app.cardActions[0].first, alert.id);
    EXPECT_EQ(f.app.cardActions[0].second.id, "open");
    EXPECT_FALSE(f.cards.isShowingCard()) << "a button closes its card";
    EXPECT_FALSE(cardElement(f.cards, 1, view));
}

// A screen reader may press a button of the element it read before another card took the place.
TEST(CardAccessibility, AButtonOfACardSinceReplacedDoesNothing) {
    CardsFixture f;
    const auto first = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(f.cards.deliver(first, drawnCard(first), {}));
    // The view lives only for this call, so the element has to carry its frame and button without
    // it.
    const auto read = cardElement(f.cards, 1, FlippedView());
    ASSERT_TRUE(read);
    const auto second = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(f.cards.deliver(second, drawnCard(second), {}));
    // The press is refused and reported as failed; it neither reaches the app nor closes the
    // second card.
    EXPECT_FALSE(read->actions[0].perform());
    EXPECT_TRUE(f.app.cardActions.empty());
    EXPECT_TRUE(f.cards.isShowingCard());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
