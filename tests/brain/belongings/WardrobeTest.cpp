/*
 * Checks which cosmetics a household may wear and how outfits change: on a new day, for a match
 * and for an occasion. Dressing replaces the content with eleven small pieces, and the tests write
 * outfits, days and claims straight into the household before calling the functions. Since clothes
 * are drawn at random, the tests mostly state what must hold for any draw instead of naming the
 * outfit. Events and outfits are compared with each other, so a change without a report fails.
 */
#include "brain/belongings/Wardrobe.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

using Slot = content::CosmeticDefinition::Slot;

// The id doubles as the name. Left at their defaults, job and occasions stay empty and the piece
// is plain, open to any pet on any day.
content::CosmeticDefinition piece(std::string id, Slot slot, std::optional<std::string> job = std::nullopt,
                                  std::optional<std::vector<std::string>> occasions = std::nullopt) {
    return content::CosmeticDefinition{.id = id,
                                       .name = id,
                                       .slot = slot,
                                       .tier = "basic",
                                       .occasions = std::move(occasions),
                                       .job = std::move(job)};
}

// Clothes: hoodie, suit, apron (the chef's), jersey (for gaming). Accessories: beanie, chefhat
// (the chef's), sunglasses, bowtie, headphones (for gaming), crown (a check-in piece). In hand:
// a controller for gaming.
struct Dressing : BrainFixture {
    Dressing() {
        editContent([](content::ContentBundle& c) {
            // The "checkin" tier keeps the crown out of reach until the household has claimed it.
            auto crown = piece("crown", Slot::head);
            crown.tier = "checkin";
            crown.name = "Crown";
            // The order matters, because available and wardrobe return pieces in catalog order and
            // the tests compare whole lists.
            c.cosmetics.cosmetics = {piece("hoodie", Slot::body),
                                     piece("suit", Slot::body),
                                     piece("apron", Slot::body, "chef"),
                                     piece("jersey", Slot::body, std::nullopt, {{"gaming"}}),
                                     piece("beanie", Slot::head),
                                     piece("chefhat", Slot::head, "chef"),
                                     piece("sunglasses", Slot::face),
                                     piece("bowtie", Slot::neck),
                                     piece("headphones", Slot::head, std::nullopt, {{"gaming"}}),
                                     crown,
                                     piece("controller", Slot::hand, std::nullopt, {{"gaming"}})};
        });
    }
};

// Keeps the order, so the comparisons cover it too.
std::vector<std::string> idsOf(const std::vector<content::CosmeticDefinition>& pieces) {
    std::vector<std::string> ids;
    for (const auto& p : pieces)
        ids.push_back(p.id);
    return ids;
}

TEST(Wardrobe, ACheckInPieceIsThereOnlyOnceClaimed) {
    Dressing f;
    // Pieces for a job or an occasion are listed as well; available narrows by slot and by claim,
    // not by who would wear them.
    EXPECT_EQ(idsOf(belongings::available(f.brain, {Slot::head})),
              (std::vector<std::string>{"beanie", "chefhat", "headphones"}));
    // Claims are matched without regard to case: "CROWN" is neither the id "crown" nor the name
    // "Crown", yet it unlocks the piece.
    f.brain.household.checkIn.claimedItems = {"CROWN"};
    EXPECT_EQ(idsOf(belongings::available(f.brain, {Slot::head})),
              (std::vector<std::string>{"beanie", "chefhat", "headphones", "crown"}));
    // The wardrobe holds body pieces only, so the claimed crown doesn't show up in it.
    EXPECT_EQ(idsOf(belongings::wardrobe(f.brain)),
              (std::vector<std::string>{"hoodie", "suit", "apron", "jersey"}));
    // A kit counts as clothes by the form of its id, without a catalog entry. Any other id the
    // catalog lacks, such as "sequins", does not.
    EXPECT_TRUE(belongings::isClothes(f.brain, "kit:#FF0000:#FFFFFF"));
    EXPECT_FALSE(belongings::isClothes(f.brain, "beanie"));
    EXPECT_FALSE(belongings::isClothes(f.brain, "sequins"));
}

TEST(Wardrobe, EveryChangeLeavesOneSetOfClothesAndAJobsFullOutfit) {
    Dressing f;
    const auto miso = f.add("Miso");
    // One piece the catalog doesn't know and one plain hat: the first must survive every change,
    // the second has to give way to a chef's hat.
    f.pet(miso).outfit = {"sequins", "beanie"};
    std::set<std::string> worn;
    // Each day brings new draws; sixty of them give the apron, hoodie and suit ample chances to
    // come up.
    for (int day = 0; day < 60; ++day) {
        f.brain.household.day += 1;
        const BrainEvents events = belongings::changeClothes(f.brain, miso);
        // Guards the access to events[1] below, where the pet's remark is expected.
        ASSERT_EQ(events.size(), 2u);
        const std::vector<std::string>& outfit = f.pet(miso).outfit;
        const auto clothes =
            std::ranges::count_if(outfit, [&](const auto& i) { return belongings::isClothes(f.brain, i); });
        // None is allowed too: a pet may end up wearing no clothes, and its line then has to be
        // "outfit.none".
        EXPECT_LE(clothes, 1);
        EXPECT_EQ(events[1].as<event::Speak>()->line.key, clothes == 1 ? "outfit.new" : "outfit.none");
        EXPECT_NE(std::ranges::find(outfit, "sequins"), outfit.end())
            << "what the catalog lacks is never taken off";
        const bool chef = std::ranges::find(outfit, "apron") != outfit.end();
        // Holds both ways: the hat comes with the apron and leaves with it.
        EXPECT_EQ(std::ranges::find(outfit, "chefhat") != outfit.end(), chef)
            << "a chef wears the chef's hat";
        // Beanie and chef's hat share the head slot, so the beanie must be off while the apron is
        // on.
        if (chef) {
            EXPECT_EQ(std::ranges::count(outfit, std::string("beanie")), 0);
        }
        worn.insert(outfit.begin(), outfit.end());
    }
    EXPECT_TRUE(worn.contains("apron") && worn.contains("hoodie") && worn.contains("suit")) << "all get worn";
}

TEST(Wardrobe, APetThatDoesNotDressItselfIsLeftAlone) {
    Dressing f;
    const auto miso = f.add("Miso");
    // This flag blocks both a direct change and the morning round, so both are called below.
    f.pet(miso).dressesThemselves = false;
    f.pet(miso).outfit = {"hoodie"};
    EXPECT_TRUE(belongings::changeClothes(f.brain, miso).empty());
    belongings::morningOutfits(f.brain);
    EXPECT_EQ(f.pet(miso).outfit, (std::vector<std::string>{"hoodie"}));
    // The check on the flag has to come before any draw; otherwise a stream would have left its
    // state here.
    EXPECT_TRUE(f.brain.household.rngStates.empty()) << "nothing was drawn";
}

TEST(Wardrobe, WhenTheOnlyClothesAreWornTheyComeOff) {
    Dressing f;
    // Replaces the catalog once more, leaving a single piece of clothing.
    f.editContent([](content::ContentBundle& c) { c.cosmetics.cosmetics = {piece("hoodie", Slot::body)}; });
    const auto miso = f.add("Miso");
    f.pet(miso).outfit = {"hoodie"};
    // A pet doesn't change into what it already wears, so with the hoodie on there is nothing left
    // to pick and it comes off.
    const BrainEvents events = belongings::changeClothes(f.brain, miso);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].as<event::Speak>()->line.key, "outfit.none");
    EXPECT_TRUE(f.pet(miso).outfit.empty());
}

TEST(Wardrobe, KitsReplaceClothesAndRememberTheOutfitOfPetsThatDoNotDressThemselves) {
    Dressing f;
    const auto miso = f.add("Miso"), bean = f.add("Bean");
    // Miso dresses itself and Bean doesn't, which decides whether the old outfit is remembered.
    f.pet(bean).dressesThemselves = false;
    f.pet(miso).outfit = {"suit", "beanie"};
    f.pet(bean).outfit = {"hoodie", "bowtie"};
    // The first match. The second call, for Bean alone, puts another kit over the one it is still
    // wearing.
    const BrainEvents events =
        belongings::matchDayKits(f.brain, {{miso, "kit:#FF0000:#FFFFFF"}, {bean, "kit:#FF0000:#FFFFFF"}});
    EXPECT_EQ(events.size(), 2u);
    (void)belongings::matchDayKits(f.brain, {{bean, "kit:#0000FF:#000000"}});
    // The suit goes, the beanie stays and the kit is added at the end.
    EXPECT_EQ(f.pet(miso).outfit, (std::vector<std::string>{"beanie", "kit:#FF0000:#FFFFFF"}));
    EXPECT_FALSE(f.pet(miso).outfitBeforeMatch);
    EXPECT_EQ(f.pet(bean).outfit, (std::vector<std::string>{"bowtie", "kit:#0000FF:#000000"}));
    // Still the outfit from before the first kit: the second call must not overwrite it, or Bean
    // would be left with a kit as its own clothes.
    EXPECT_EQ(f.pet(bean).outfitBeforeMatch, (std::vector<std::string>{"hoodie", "bowtie"}));
}

TEST(Wardrobe, AnOccasionDressesPetsOnTheDesktopAndOneOfThemSaysSo) {
    Dressing f;
    std::vector<core::Uuid> pets;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        pets.push_back(f.add(name));
    // No occasion is running, so ending one changes nothing and reports nothing.
    EXPECT_TRUE(belongings::setOccasion(f.brain, std::nullopt).empty());
    const BrainEvents events = belongings::setOccasion(f.brain, "gaming");
    EXPECT_EQ(f.brain.household.occasion, "gaming");
    // All six staying as they are has a chance of 0.25 to the sixth, about 1 in 4096.
    ASSERT_FALSE(events.empty()) << "six pets at 0.75 each";
    EXPECT_TRUE(events[0].is<event::PetStatusChanged>());
    // The line's key is made from the occasion, "dress." and "gaming", and follows the first pet's
    // change.
    EXPECT_EQ(events[1].as<event::Speak>()->line.key, "dress.gaming");
    // However many pets dress up, one remark is enough.
    EXPECT_EQ(std::ranges::count_if(events, [](const BrainEvent& e) { return e.is<event::Speak>(); }), 1);
    for (const core::Uuid& pet : pets) {
        const auto& outfit = f.pet(pet).outfit;
        const auto gaming = std::ranges::count_if(outfit, [](const std::string& i) {
            return i == "jersey" || i == "headphones" || i == "controller";
        });
        // Checked in both directions: a pet in a gaming piece must have been reported, and a
        // reported pet must be wearing one.
        EXPECT_EQ(gaming > 0, std::ranges::any_of(events, [&](const BrainEvent& e) {
                      return e.is<event::PetStatusChanged>() && e.as<event::PetStatusChanged>()->pet == pet;
                  }));
    }
    EXPECT_TRUE(belongings::setOccasion(f.brain, "gaming").empty()) << "the same occasion again";
    // A copy, so that it can show whether the next call altered the outfit.
    const auto dressed = f.pet(pets[0]).outfit;
    EXPECT_TRUE(belongings::setOccasion(f.brain, std::nullopt).empty());
    EXPECT_FALSE(f.brain.household.occasion);
    EXPECT_EQ(f.pet(pets[0]).outfit, dressed) << "nobody changes when the occasion ends";
}

TEST(Wardrobe, PetsInTheBoxGetNoMorningOutfit) {
    Dressing f;
    const auto miso = f.add("Miso"), bean = f.add("Bean");
    // The box is the one thing that keeps Bean out of the round.
    f.pet(bean).status = PetStatus{PetStatus::InBox{.since = f.brain.now(), .returnsBy = f.brain.now()}};
    f.pet(bean).outfit = {"suit"};
    for (int day = 0; day < 10; ++day) {
        f.brain.household.day += 1;
        belongings::morningOutfits(f.brain);
    }
    EXPECT_EQ(f.pet(bean).outfit, (std::vector<std::string>{"suit"}));
    // Shows that the rounds did dress somebody; otherwise Bean's unchanged outfit would prove
    // nothing.
    EXPECT_TRUE(f.brain.household.rngStates.size() > 0) << "Miso dressed";
    (void)miso;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
