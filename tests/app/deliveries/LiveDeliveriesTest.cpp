/*
 * Plays deliveries through a rig with a recording stage and checks the visiting guest, the cards
 * and the texts that come back. A preview builds a script from a draft and one of the household's
 * pets, while playDelivery takes a finished script and a sender's name. Either way a guest lives
 * only as long as its run, which ends when the stage reports it finished or when the guest is
 * clicked. previewDelivery returns nothing on success and otherwise the text to show the user.
 */
#include "app/deliveries/DeliveryShowing.hpp"
#include "app/fixtures/DeliveryRig.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "stage/types/StagePet.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryDraft;

DeliveryDraft helloWave(const test::DeliveryRig& rig) {
    return DeliveryDraft::fromTemplate(*rig.content->deliveries.templateByID("hello-wave"));
}

TEST(LiveDeliveries, PreviewsWithAGuestThatLeavesWhenTheSkitEnds) {
    test::DeliveryRig rig;
    rig.addPet("Biscuit");
    EXPECT_EQ(rig.deliveries->previewDelivery(helloWave(rig), std::nullopt, true), std::nullopt);
    ASSERT_EQ(rig.stage.played.size(), 1u);
    const auto& guest = rig.deliveries->guest();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->name, "Biscuit (preview)");
    EXPECT_TRUE(guest->preview);
    // The mood comes from the template and not from the pet at home.
    EXPECT_EQ(guest->mood, core::Mood::happy);
    EXPECT_EQ(rig.stage.played[0].actor, guest->id);
    EXPECT_TRUE(rig.stage.played[0].preview);
    EXPECT_EQ(rig.stage.played[0].plan.pet.name, "Biscuit");
    EXPECT_EQ(rig.stage.played[0].plan.lines,
              (std::vector<std::string>{"hi Sam! I came all this way.", "okay, that's all. bye!"}));
    // The cast is refreshed once when the guest arrives and once when it leaves. Without the
    // second refresh the guest would stay in the cast after its skit.
    EXPECT_EQ(rig.castRefreshes, 1);
    const auto pet = rig.deliveries->deliveryGuestPet();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->id, guest->id);
    EXPECT_EQ(pet->name, "Biscuit (preview)");
    EXPECT_TRUE(rig.deliveries->deliveryPlaying());

    rig.stage.finished(stage::DeliveryEnding::completed);
    EXPECT_FALSE(rig.deliveries->guest());
    EXPECT_FALSE(rig.deliveries->deliveryGuestPet());
    EXPECT_EQ(rig.castRefreshes, 2);
    EXPECT_TRUE(rig.stage.cards.empty());
}

// A second preview is refused with a text and does not fall back to a card, so the running play is
// left alone.
TEST(LiveDeliveries, PlaysOneDeliveryAtATime) {
    test::DeliveryRig rig;
    rig.addPet("Biscuit");
    ASSERT_EQ(rig.deliveries->previewDelivery(helloWave(rig), std::nullopt, true), std::nullopt);
    EXPECT_EQ(rig.deliveries->previewDelivery(helloWave(rig), std::nullopt, true),
              "One at a time. Wait for the one that is playing.");
    EXPECT_EQ(rig.stage.played.size(), 1u);
    EXPECT_TRUE(rig.stage.cards.empty());
}

TEST(LiveDeliveries, ANewGuestEachPlay) {
    test::DeliveryRig rig;
    rig.addPet("Biscuit");
    ASSERT_EQ(rig.deliveries->previewDelivery(helloWave(rig), std::nullopt, true), std::nullopt);
    const core::Uuid first = rig.deliveries->guest()->id;
    // A click on the guest ends its play. The id is new for each play, so a late click with the
    // old id returns false and can't end the next one.
    EXPECT_TRUE(rig.deliveries->deliveryClicked(first));
    EXPECT_FALSE(rig.deliveries->guest());
    ASSERT_EQ(rig.deliveries->previewDelivery(helloWave(rig), std::nullopt, true), std::nullopt);
    EXPECT_NE(rig.deliveries->guest()->id, first);
    EXPECT_FALSE(rig.deliveries->deliveryClicked(first));
}

struct ShowCase {
    const char* name;
    void (*set)(test::DeliveryRig&);
    DeliveryShowing showing;
    // Whether the delivery is shown as a card instead. The first three cases show nothing, the
    // last three a card.
    bool card;
};

TEST(LiveDeliveries, ShowsWhatTheStageCanShow) {
    // Reduced motion and quiet bubbles both stop the stage from playing and differ only in the
    // reason reported. In the last case the stage says it can play but then turns the run down.
    const ShowCase cases[] = {
        {"headless", [](test::DeliveryRig& r) { r.headless = true; }, DeliveryShowing::notShown, false},
        {"stage hidden", [](test::DeliveryRig& r) { r.hidden = true; }, DeliveryShowing::stageHidden, false},
        {"studio", [](test::DeliveryRig& r) { r.stage.studio = true; }, DeliveryShowing::studio, false},
        {"reduce motion", [](test::DeliveryRig& r) { r.stage.canPlay = false, r.reduceMotion = true; },
         DeliveryShowing::cardReduceMotion, true},
        {"quiet bubbles", [](test::DeliveryRig& r) { r.stage.canPlay = false; },
         DeliveryShowing::cardQuietBubbles, true},
        {"a run refused", [](test::DeliveryRig& r) { r.stage.takesRun = false; }, DeliveryShowing::card,
         true},
    };
    for (const auto& c : cases) {
        test::DeliveryRig rig;
        c.set(rig);
        const auto script =
            helloWave(rig).script({.name = "Bo", .kind = "dog", .coat = "dog.brown", .outfit = {}});
        EXPECT_EQ(rig.deliveries->playDelivery(script, std::string("Sam")), c.showing) << c.name;
        // Matters most for the refused run: no guest may be left behind when the stage did not
        // take its play.
        EXPECT_FALSE(rig.deliveries->guest()) << c.name;
        EXPECT_EQ(rig.stage.played.empty(), true) << c.name;
        ASSERT_EQ(rig.stage.cards.size(), c.card ? 1u : 0u) << c.name;
        if (c.card) {
            EXPECT_EQ(rig.stage.cards[0].headline, "A special delivery from Sam's Bo") << c.name;
            EXPECT_EQ(rig.stage.cards[0].mood, core::Mood::happy) << c.name;
        }
    }
}

// A card counts as shown just like a play on stage, while notShown and busy do not. A text is
// given for a card only when there is a reason to explain, so the plain card has none.
TEST(LiveDeliveries, AHeadlessPlayIsNeverTakenForSeen) {
    EXPECT_FALSE(wasShown(DeliveryShowing::notShown));
    EXPECT_FALSE(wasShown(DeliveryShowing::busy));
    EXPECT_TRUE(wasShown(DeliveryShowing::onStage));
    EXPECT_TRUE(wasShown(DeliveryShowing::cardReduceMotion));
    EXPECT_EQ(showingText(DeliveryShowing::onStage), std::nullopt);
    EXPECT_EQ(showingText(DeliveryShowing::card), std::nullopt);
    EXPECT_EQ(showingText(DeliveryShowing::cardQuietBubbles),
              "Speech bubbles are turned down, so it shows as a card.");
}

TEST(LiveDeliveries, PreviewsWithAPetThatCanCome) {
    test::DeliveryRig rig;
    EXPECT_EQ(rig.deliveries->previewDelivery(helloWave(rig), std::nullopt, true), "Pick a pet first.");
    const core::Uuid boxed = rig.addPet("Boxy", brain::PetStatus::InBox{}).id;
    EXPECT_EQ(rig.deliveries->previewDelivery(helloWave(rig), boxed, true), "Pick a pet first.");
    rig.addPet("Ada", brain::PetStatus::Out{});
    // The boxed pet is still the one asked for, but now a pet that is out can stand in for it.
    // Before Ada was added, the same call was refused.
    EXPECT_EQ(rig.deliveries->previewDelivery(helloWave(rig), boxed, true), std::nullopt);
    EXPECT_EQ(rig.stage.played.at(0).plan.pet.name, "Ada");
    EXPECT_TRUE(rig.stage.cards.empty());
}

TEST(LiveDeliveries, PreviewsOnlyWhatAFriendWouldPlay) {
    test::DeliveryRig rig;
    rig.addPet("Biscuit");
    DeliveryDraft empty = helloWave(rig);
    empty.beats.clear();
    EXPECT_EQ(rig.deliveries->previewDelivery(empty, std::nullopt, true), "Add a step first.");

    // A sign word this catalog offers but no receiver takes: too long for the wire.
    auto content = std::make_shared<content::ContentBundle>(*rig.content);
    // The catalog is copied first, so the word is added to this rig's content only. The word has
    // nine letters.
    content->deliveries.signs.push_back("hoorayyyy");
    // Swapped in before the draft is built, so the local catalog accepts the sign and the refusal
    // comes from the check a receiver would make.
    rig.content = content;
    DeliveryDraft loud = helloWave(rig);
    loud.beats[1].sign = "hoorayyyy";
    EXPECT_EQ(rig.deliveries->previewDelivery(loud, std::nullopt, true), "That delivery can't be played.");
    EXPECT_TRUE(rig.stage.played.empty());
}

// Stopping passes both calls to the stage even when nothing is playing, since a card can be up
// without a guest.
TEST(LiveDeliveries, StopsThePlayAndItsCard) {
    test::DeliveryRig rig;
    rig.deliveries->stopDelivery();
    EXPECT_EQ(rig.stage.skips, 1);
    EXPECT_EQ(rig.stage.hiddenCards, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
