#include "stage/fixtures/CardsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::CardsFixture;
using test::samplePet;

TEST(HelperCards, SitsBelowTheTopBarAtTheRightAndIsAnnounced) {
    CardsFixture f;
    const auto alert = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(f.deliver(alert));
    const OverlayItem* item = f.cards.helperCardItem();
    ASSERT_NE(item, nullptr);
    f.stage.scene(1)->advanceActions(1); // past the slide
    EXPECT_EQ(item->frame.topLeft(), QPointF(1440 - 300 - 16, 875 - 120 - 12));
    EXPECT_TRUE(item->interactive);
    ASSERT_EQ(f.reader.announced.size(), 1u);
    EXPECT_EQ(f.reader.announced[0], std::pair(std::string("Stand-up in 5 minutes. Room 4"), 90));
}

TEST(HelperCards, ACardReachingAStageAtRestSetsItsFramesMovingAtOnce) {
    for (const auto style : {helpers::DeliveryStyle::walkIn, helpers::DeliveryStyle::peek}) {
        CardsFixture f;
        f.world.scheduleWorld(false);
        ASSERT_EQ(f.world.viewFPS(), 2);
        ASSERT_TRUE(f.deliver(CardsFixture::alert(style)));
        EXPECT_GE(f.world.viewFPS(), 30) << "the card slides in at the moving pace";
    }
}

// How long each style stays, by urgency; none stays until closed.
TEST(HelperCards, StayTimesByStyleAndUrgency) {
    struct Case {
        helpers::DeliveryStyle style;
        helpers::Urgency urgency;
        std::optional<double> stays;
    };
    const std::vector<Case> cases{
        {helpers::DeliveryStyle::peek, helpers::Urgency::low, 8},
        {helpers::DeliveryStyle::peek, helpers::Urgency::urgent, 12},
        {helpers::DeliveryStyle::walkIn, helpers::Urgency::normal, 20},
        {helpers::DeliveryStyle::walkIn, helpers::Urgency::urgent, std::nullopt},
        {helpers::DeliveryStyle::runIn, helpers::Urgency::low, std::nullopt},
        {helpers::DeliveryStyle::banner, helpers::Urgency::urgent, 6},
        {helpers::DeliveryStyle::newsflash, helpers::Urgency::low, 25},
        {helpers::DeliveryStyle::newsflash, helpers::Urgency::urgent, std::nullopt},
        {helpers::DeliveryStyle::call, helpers::Urgency::normal, 20},
        {helpers::DeliveryStyle::call, helpers::Urgency::urgent, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(core::enumId(c.style)) + " " + std::to_string(static_cast<int>(c.urgency)));
        CardsFixture f;
        const auto alert = CardsFixture::alert(c.style, c.urgency);
        ASSERT_TRUE(f.deliver(alert));
        const double longest = c.stays.value_or(600);
        f.clock.advance(longest - 0.5);
        f.cards.updateCards(); // not yet at its time: still up
        EXPECT_TRUE(f.cards.isShowingCard());
        f.clock.advance(1);
        f.cards.updateCards();
        EXPECT_EQ(f.cards.isShowingCard(), !c.stays.has_value());
        EXPECT_EQ(f.app.cardsClosed.size(), c.stays ? 1u : 0u);
    }
}

TEST(HelperCards, ANewCardReplacesTheOldOneAndTheOldTimerLeavesItAlone) {
    CardsFixture f;
    const auto banner = CardsFixture::alert(helpers::DeliveryStyle::banner); // 6 s
    const auto walkIn = CardsFixture::alert(helpers::DeliveryStyle::walkIn); // 20 s
    ASSERT_TRUE(f.deliver(banner));
    const auto oldNode = f.cards.helperCardItem()->hosting;
    f.clock.advance(3);
    ASSERT_TRUE(f.deliver(walkIn));
    EXPECT_EQ(f.app.cardsClosed, std::vector{banner.id}); // replaced: told once
    const auto newNode = f.cards.helperCardItem()->hosting;

    f.clock.advance(4); // past the banner's 6 s
    f.cards.updateCards();
    f.stage.scene(1)->advanceActions(1); // the old card's fade runs out
    ASSERT_TRUE(f.cards.isShowingCard());
    EXPECT_EQ(f.cards.cardAlert()->id, walkIn.id);
    EXPECT_EQ(oldNode->parent(), nullptr);
    EXPECT_NE(newNode->parent(), nullptr);
    EXPECT_EQ(f.app.cardsClosed.size(), 1u);

    f.clock.advance(16.1); // the walk-in card's own 20 s
    f.cards.updateCards();
    EXPECT_FALSE(f.cards.isShowingCard());
    EXPECT_EQ(f.app.cardsClosed, (std::vector{banner.id, walkIn.id}));
}

TEST(HelperCards, ButtonsReportTheActionOnlyAndUnknownButtonsByTheirId) {
    CardsFixture f;
    const auto alert = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(f.deliver(alert));
    f.views.pressed("snooze");
    ASSERT_EQ(f.app.cardActions.size(), 1u);
    EXPECT_EQ(f.app.cardActions[0].first, alert.id);
    EXPECT_EQ(f.app.cardActions[0].second, (helpers::CardAction{"snooze", "snooze", std::nullopt}));
    EXPECT_TRUE(f.app.cardsClosed.empty());
    EXPECT_FALSE(f.cards.isShowingCard());

    ASSERT_TRUE(f.deliver(alert));
    f.views.pressed("open");
    EXPECT_EQ(f.app.cardActions.back().second, (helpers::CardAction{"open", "Open", std::nullopt}));
    // A second press or close of a gone card does nothing.
    f.views.pressed("open");
    f.views.closed();
    EXPECT_EQ(f.app.cardActions.size(), 2u);
    EXPECT_TRUE(f.app.cardsClosed.empty());
}

TEST(HelperCards, WithNoPlaceToShowItTheDeliveryFails) {
    CardsFixture f(std::vector<Screen>{}); // no monitor yet
    const auto alert = CardsFixture::alert(helpers::DeliveryStyle::banner);
    EXPECT_FALSE(f.deliver(alert));
    EXPECT_FALSE(f.cards.isShowingCard());
    EXPECT_TRUE(f.reader.announced.empty());
    EXPECT_TRUE(f.app.cardsClosed.empty());
}

TEST(HelperCards, UpdatingSwapsContentInPlaceKeepingTheTopEdge) {
    CardsFixture f;
    const auto first = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
    ASSERT_TRUE(f.deliver(first));
    f.stage.scene(1)->advanceActions(1);
    const QRectF before = f.cards.helperCardItem()->frame;

    auto next = CardsFixture::alert(helpers::DeliveryStyle::banner);
    EXPECT_FALSE(f.cards.updateCard(next.id, next, {})); // not on screen
    f.views.cardSize = {300, 160};
    f.clock.advance(5);
    ASSERT_TRUE(f.cards.updateCard(first.id, next, {}));
    const OverlayItem& item = *f.cards.helperCardItem();
    EXPECT_EQ(item.frame.x(), before.x());
    EXPECT_EQ(item.frame.y() + item.frame.height(), before.y() + before.height());
    EXPECT_EQ(item.frame.height(), 160);
    EXPECT_EQ(f.cards.card()->endsAt, f.world.steppedSeconds() + 6) << "a fresh stay from now";
    EXPECT_EQ(f.cards.cardAlert()->id, next.id);
    EXPECT_TRUE(f.app.cardsClosed.empty());
}

TEST(HelperCards, ANewsflashNobodyPresentsComesUnrolled) {
    CardsFixture f;
    ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::newsflash)));
    ASSERT_FALSE(f.views.drawn.empty());
    EXPECT_TRUE(f.views.drawn.back().newspaper);
    EXPECT_TRUE(f.views.drawn.back().unrolled);
    EXPECT_EQ(f.cards.helperCardItem()->hosting->parent(), &f.stage.scene(1)->overlay());
    EXPECT_EQ(f.stage.scene(1)->overlay().children().size(), 1u);
}

TEST(HelperCards, StudioModeHoldsTheCardHiddenWithoutPetOrAnnouncement) {
    CardsFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    f.hooks.studio = true;
    ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::banner), {.pet = samplePet(1).id}));
    EXPECT_TRUE(f.cards.helperCardItem()->hosting->hidden());
    EXPECT_TRUE(f.reader.announced.empty());
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(pet.mode));
    f.clock.advance(60);
    f.cards.updateCards();
    EXPECT_TRUE(f.cards.isShowingCard()); // does not expire while studio mode runs
}

TEST(HelperCards, AtStudioModesEndAHeldCardComesBackForAFreshStayOrClosesOnceItsAlertRanOut) {
    for (const bool stillValid : {true, false}) {
        SCOPED_TRACE(stillValid);
        CardsFixture f;
        f.hooks.studio = true;
        auto alert = CardsFixture::alert(helpers::DeliveryStyle::banner);
        alert.validUntil = f.clock.now().adding(stillValid ? 3600 : 300);
        ASSERT_TRUE(f.deliver(alert));
        f.clock.advance(600);
        f.hooks.studio = false;
        f.cards.setCardsHidden(false);
        f.cards.backFromStudio(f.clock.now());
        EXPECT_EQ(f.cards.isShowingCard(), stillValid);
        if (!stillValid) continue;
        const OverlayItem& item = *f.cards.helperCardItem();
        EXPECT_FALSE(item.hosting->hidden());
        EXPECT_EQ(item.hosting->alpha(), 0) << "fading in";
        ASSERT_TRUE(f.cards.card()->endsAt);
        EXPECT_GT(*f.cards.card()->endsAt, f.world.steppedSeconds()) << "a fresh stay from now";
        EXPECT_EQ(f.reader.announced.size(), 1u);
    }
}

TEST(HelperCards, ABroughtPetWalksUnderTheCardThenSpeaksAndRingsItsPhone) {
    CardsFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    const auto alert = CardsFixture::alert(helpers::DeliveryStyle::call);
    ASSERT_TRUE(f.deliver(alert, {.pet = pet.pet.id, .line = "Your call!", .look = AlertLook{}}));
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(pet.mode));
    EXPECT_EQ(pet.nextBehavior, f.clock.now().adding(20));
    f.clock.advance(30);
    const double cardLeft = 1440 - 300 - 16;
    EXPECT_NEAR(pet.position.x(), cardLeft + 0.3 * 300, 1);
    EXPECT_EQ(f.hooks.said, (std::vector<std::pair<core::Uuid, std::string>>{{pet.pet.id, "Your call!"}}));
    EXPECT_EQ(f.hooks.phonesRung, std::vector{pet.pet.id});
    ASSERT_EQ(f.hooks.reactions.size(), 1u);
    EXPECT_NEAR(f.hooks.reactions[0].second, cardLeft + 150, 1e-9);

    f.cards.closeCard(CardCloseReason::resolved);
    EXPECT_EQ(pet.mode, ActorMode(mode::Sitting{f.clock.now().adding(2)}));
}

// A helper updates its card while the pet walks to it (the next minute of a meeting's countdown):
// the card stays with its pet's walk, which still ends with the pet counted as come and the new
// alert's call rung.
TEST(HelperCards, ACardUpdatedWhileItsPetWalksKnowsThePetCame) {
    CardsFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    const auto first = CardsFixture::alert(helpers::DeliveryStyle::runIn);
    ASSERT_TRUE(f.deliver(first, {.pet = pet.pet.id}));
    f.clock.advance(0.5);
    ASSERT_TRUE(std::holds_alternative<mode::Walking>(pet.mode));
    const auto next = CardsFixture::alert(helpers::DeliveryStyle::call);
    ASSERT_TRUE(f.cards.updateCard(first.id, next, {}));
    for (int step = 0; step < 60 && !f.cards.card()->broughtAt; ++step)
        f.clock.advance(0.5);
    ASSERT_TRUE(f.cards.card()->broughtAt) << "the pet came, but the card never knew";
    EXPECT_NEAR(*f.cards.card()->broughtAt, 1440 - 300 - 16 + 0.3 * 300, 1);
    EXPECT_EQ(f.hooks.phonesRung, std::vector{pet.pet.id});
}

// Something else takes the pet on its way (here a walk elsewhere, as a scene or the user's drag
// would): once it stands free again it is sent to the card once more, and comes.
TEST(HelperCards, APetTakenAwayOnItsWayIsSentToTheCardAgain) {
    CardsFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::runIn), {.pet = pet.pet.id}));
    f.clock.advance(0.5);
    f.world.walk(pet, 100, pet.pet.walkSpeed);
    for (int step = 0; step < 120 && !f.cards.card()->broughtAt; ++step) {
        f.clock.advance(0.5);
        f.cards.updateCards();
    }
    ASSERT_TRUE(f.cards.card()->broughtAt) << "the pet never came back to the card";
    EXPECT_NEAR(pet.position.x(), 1440 - 300 - 16 + 0.3 * 300, 1);
}

// One of Kobble's own windows standing on the floor between the pet and the card splits the floor;
// the pet goes on to the piece under the card instead of stopping at the end of its own.
TEST(HelperCards, ABroughtPetCrossesAFloorSplitByKobblesOwnWindowToComeUnderTheCard) {
    CardsFixture f;
    f.desktop.windowList.push_back(WindowInfo{.id = 70, .frame = QRectF(800, 300, 150, 600), .own = true});
    f.stage.pollSurfaces();
    PetActor& pet = f.place(1, "floor-1", 200);
    ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::runIn), {.pet = pet.pet.id}));
    for (int step = 0; step < 60 && !f.cards.card()->broughtAt; ++step)
        f.clock.advance(0.5);
    ASSERT_TRUE(f.cards.card()->broughtAt) << "the pet never came";
    const double stand = 1440 - 300 - 16 + 0.3 * 300;
    EXPECT_NEAR(*f.cards.card()->broughtAt, stand, 1);
    EXPECT_NEAR(pet.position.x(), stand, 1);
}

// One of Kobble's own windows on the floor closes while the pet walks: the floor it set out on
// ended at the window, and once the stage learns the window is gone the pet walks on to the card.
TEST(HelperCards, ABroughtPetStoppedShortByAWindowThatClosedSinceWalksOnToTheCard) {
    CardsFixture f;
    f.desktop.windowList.push_back(WindowInfo{.id = 70, .frame = QRectF(1100, 300, 340, 600), .own = true});
    f.stage.pollSurfaces();
    PetActor& pet = f.place(1, "floor-1", 200);
    ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::runIn), {.pet = pet.pet.id}));
    f.clock.advance(1);
    f.desktop.windowList.clear();
    for (int step = 0; step < 60 && !f.cards.card()->broughtAt; ++step) {
        f.stage.pollSurfaces();
        f.clock.advance(0.5);
    }
    ASSERT_TRUE(f.cards.card()->broughtAt) << "the pet never came";
    const double stand = 1440 - 300 - 16 + 0.3 * 300;
    EXPECT_NEAR(*f.cards.card()->broughtAt, stand, 1);
}

// On a machine too busy to tick the stage on time its pets step on a tick's worth at a time, and a
// walked-in card's stay counts the same time: it waits for its slow pet and still ends.
TEST(HelperCards, AWalkedInCardStaysUntilItsPetComesOnAMachineThatTicksLate) {
    CardsFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::walkIn), {.pet = pet.pet.id})); // 20 s
    ASSERT_TRUE(std::holds_alternative<mode::Walking>(pet.mode));
    // Each tick a second late: half a minute of the clock.
    for (int second = 0; second < 30; ++second) {
        f.clock.stall(1);
        f.clock.advance(0);
        f.cards.updateCards();
    }
    ASSERT_TRUE(f.cards.isShowingCard()) << "gone before its pet came";
    EXPECT_FALSE(f.cards.card()->broughtAt);
    // On time again, the pet comes to the card while it shows, and the card goes once the stage
    // has run its stay.
    double ranOnTime = 0;
    while (!f.cards.card()->broughtAt && ranOnTime < 20) {
        f.clock.advance(0.5);
        ranOnTime += 0.5;
        f.cards.updateCards();
        ASSERT_TRUE(f.cards.isShowingCard()) << ranOnTime;
    }
    EXPECT_TRUE(f.cards.card()->broughtAt);
    f.clock.advance(20 - ranOnTime);
    f.cards.updateCards();
    EXPECT_FALSE(f.cards.isShowingCard());
}

TEST(HelperCards, APeekLeavesThePetItselfAloneAndGoesAfterAtLeastFourSeconds) {
    CardsFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    const auto alert = CardsFixture::alert(helpers::DeliveryStyle::peek, helpers::Urgency::low);
    ASSERT_TRUE(f.deliver(alert, {.pet = pet.pet.id, .line = "Psst"}));
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(pet.mode));
    auto& zida = f.stage.scene(1)->zida();
    const auto peeker = std::ranges::find_if(zida.children(), [&](const auto& node) {
        return node != pet.sprite && dynamic_cast<scene::PetSprite*>(node.get());
    });
    ASSERT_NE(peeker, zida.children().end());
    const auto sprite = *peeker;
    const double size = f.stage.pointSize();
    EXPECT_EQ(sprite->position(), QPointF(1124 + 90, -0.35 * size - size));
    f.stage.scene(1)->advanceActions(0.3);
    EXPECT_EQ(sprite->position(), QPointF(1124 + 90, -0.35 * size));
    f.stage.scene(1)->advanceActions(8.3); // held the card's 8 s, then sinks
    EXPECT_EQ(sprite->parent(), nullptr);
}

// One of Kobble's own windows (desktop space, y down) where the card would go, on the 1440 × 900
// display: the card stands on its left when there is room, else waits; another program's window
// changes nothing, since the card is drawn over it. The windows open just before the card comes,
// with no look at them since: the card's own look sees them.
TEST(HelperCards, ACardKeepsClearOfKobblesOwnWindows) {
    struct Case {
        const char* name;
        WindowInfo window;
        std::optional<QPointF> at; // none: it waits
    };
    const QPointF usual(1440 - 300 - 16, 875 - 120 - 12);
    const std::vector<Case> cases{
        {"the panel at the top right", {.id = 5, .frame = QRectF(860, 25, 580, 500), .own = true}, QPointF(544, usual.y())},
        {"a window on the left", {.id = 5, .frame = QRectF(0, 25, 700, 600), .own = true}, usual},
        {"a window below the card", {.id = 5, .frame = QRectF(900, 300, 540, 500), .own = true}, usual},
        {"a window across the top", {.id = 5, .frame = QRectF(0, 0, 1440, 400), .own = true}, std::nullopt},
        {"a wide window leaving no room on its left", {.id = 5, .frame = QRectF(200, 25, 1240, 500), .own = true},
         std::nullopt},
        {"another program's window", {.id = 5, .frame = QRectF(0, 0, 1440, 400)}, usual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardsFixture f;
        f.stage.pollSurfaces();
        f.desktop.windowList = {c.window};
        const auto alert = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
        ASSERT_TRUE(f.deliver(alert));
        ASSERT_EQ(f.cards.cardAlert()->id, alert.id) << "up or waiting, the card is the one delivered";
        if (!c.at) {
            EXPECT_TRUE(f.cards.isWaiting());
            EXPECT_EQ(f.cards.helperCardItem(), nullptr);
            EXPECT_TRUE(f.app.cardsShown.empty());
            EXPECT_TRUE(f.reader.announced.empty());
            continue;
        }
        const OverlayItem* item = f.cards.helperCardItem();
        ASSERT_NE(item, nullptr);
        f.stage.scene(1)->advanceActions(1); // past the slide
        EXPECT_EQ(item->frame.topLeft(), *c.at);
        EXPECT_EQ(f.app.cardsShown, std::vector{alert.id});
    }
}

// A card that waited comes at its usual place once the window has gone and the stage has looked,
// and its stay only starts then.
TEST(HelperCards, AWaitingCardComesOnceItsPlaceIsClear) {
    CardsFixture f;
    f.desktop.windowList = {{.id = 5, .frame = QRectF(0, 0, 1440, 400), .own = true}};
    auto alert = CardsFixture::alert(helpers::DeliveryStyle::walkIn); // stays 20 s
    alert.validUntil = f.clock.now().adding(600);
    ASSERT_TRUE(f.deliver(alert));
    f.clock.advance(30);
    f.cards.updateCards();
    ASSERT_TRUE(f.cards.isWaiting()) << "the window is still open";

    f.desktop.windowList.clear();
    f.cards.updateCards();
    EXPECT_TRUE(f.cards.isWaiting()) << "not before the stage has looked again";
    f.stage.pollSurfaces();
    f.cards.updateCards();
    ASSERT_FALSE(f.cards.isWaiting());
    const OverlayItem* item = f.cards.helperCardItem();
    ASSERT_NE(item, nullptr);
    f.stage.scene(1)->advanceActions(1);
    EXPECT_EQ(item->frame.topLeft(), QPointF(1440 - 300 - 16, 875 - 120 - 12));
    EXPECT_EQ(f.app.cardsShown, std::vector{alert.id});
    EXPECT_EQ(f.reader.announced.size(), 1u);

    f.clock.advance(19.5);
    f.cards.updateCards();
    EXPECT_TRUE(f.cards.isShowingCard()) << "its 20 s count from when it came";
    f.clock.advance(1);
    f.cards.updateCards();
    EXPECT_FALSE(f.cards.isShowingCard());
    EXPECT_EQ(f.app.cardsClosed, std::vector{alert.id});
}

// What befalls a card on show befalls a waiting one: a newer card replaces it, its alert resolves
// or runs out, its content is updated; each but the update is told as the card closed, and none
// of them ever comes on screen.
TEST(HelperCards, AWaitingCardIsReplacedResolvedExpiredOrUpdated) {
    struct Case {
        const char* name;
        std::function<void(CardsFixture&, const helpers::HelperAlert&)> act;
        bool closed;
    };
    const std::vector<Case> cases{
        {"replaced",
         [](CardsFixture& f, const helpers::HelperAlert&) {
             ASSERT_TRUE(f.deliver(CardsFixture::alert(helpers::DeliveryStyle::walkIn)));
         },
         true},
        {"resolved", [](CardsFixture& f, const helpers::HelperAlert&) { f.cards.closeCard(CardCloseReason::resolved); },
         true},
        {"expired",
         [](CardsFixture& f, const helpers::HelperAlert&) {
             f.clock.advance(61);
             f.cards.updateCards();
         },
         true},
        {"updated",
         [](CardsFixture& f, const helpers::HelperAlert& waiting) {
             auto next = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
             next.validUntil = waiting.validUntil;
             ASSERT_TRUE(f.cards.updateCard(waiting.id, next, {}));
             EXPECT_EQ(f.cards.cardAlert()->id, next.id);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardsFixture f;
        f.desktop.windowList = {{.id = 5, .frame = QRectF(0, 0, 1440, 400), .own = true}};
        auto alert = CardsFixture::alert(helpers::DeliveryStyle::walkIn);
        alert.validUntil = f.clock.now().adding(60);
        ASSERT_TRUE(f.deliver(alert));
        c.act(f, alert);
        EXPECT_EQ(f.app.cardsClosed, c.closed ? std::vector{alert.id} : std::vector<core::Uuid>{});
        EXPECT_TRUE(f.app.cardsShown.empty());
        EXPECT_EQ(f.cards.helperCardItem(), nullptr);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
