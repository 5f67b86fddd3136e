/*
 * Shows a choice card for a run built by hand, presses a choice, replaces the card and removes it,
 * following its node on and off the overlay. The fake views keep the offered choices and the
 * handler, so calling chosen stands for a press.
 */
#include "stage/surprises/SurpriseCard.hpp"

#include "stage/fixtures/SurpriseFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::pet;

// A card of its own beside the stage's, over pets 0 to 3 on the floor.
struct Card : ::testing::Test, test::SurpriseWorld {
    SurpriseCard card{parts(speech, &reader), fakeCards};
    std::vector<std::string> chosen;

    // The script has no steps, since the card is shown directly here and no run has to reach it.
    SurpriseRun fight(std::map<std::string, core::Uuid> roles = {{"a", pet(0)}, {"b", pet(1)}}) const {
        const auto definition = script("fight", {}, 20, {"pullApart", "cheer"});
        return SurpriseRun(instance(definition, std::move(roles)), definition,
                           {{"pullApart", "Say pullApart"}, {"cheer", "Say cheer"}}, clock.now());
    }
    void show(const SurpriseRun& run) {
        card.show(run, [this](const std::string& id) { chosen.push_back(id); });
    }
};

TEST_F(Card, ShowsTheChoicesOverItsPetInPlaceOfTheLastAndHandsBackThePressedOne) {
    const SurpriseRun run = fight();
    show(run);
    ASSERT_NE(card.item(), nullptr);
    const OverlayItem* first = card.item();
    EXPECT_EQ(first->anchorPet, pet(0));
    ASSERT_NE(first->hosting->parent(), nullptr) << "on the overlay";
    ASSERT_EQ(fakeCards.choices.size(), 2u);
    EXPECT_EQ(fakeCards.choices[1].id, "cheer");
    fakeCards.chosen("cheer");
    EXPECT_EQ(chosen, std::vector<std::string>{"cheer"});
    EXPECT_TRUE(reader.announced.empty()) << "a fight is no report";

    // The node is held on its own because the next show replaces the item that first points to.
    const std::shared_ptr<scene::Node> firstHosting = first->hosting;
    show(run);
    EXPECT_EQ(firstHosting->parent(), nullptr) << "the earlier card is taken down";
    ASSERT_NE(card.item(), nullptr);
    const std::shared_ptr<scene::Node> second = card.item()->hosting;
    card.remove();
    EXPECT_EQ(card.item(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);

    // The card hangs over role a, so an id that is not on the stage leaves no card at all, even
    // with b present.
    show(fight({{"a", core::Uuid::random()}, {"b", pet(1)}}));
    EXPECT_EQ(card.item(), nullptr) << "nobody of role a on the stage";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
