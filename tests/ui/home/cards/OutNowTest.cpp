/*
 * Checks the block that lists the pets out on the desktop, the menu of pets that can come out, and
 * the household button's texts. pets() builds a household by place, and outNow turns it, with a
 * mood and a reason, into lists and ready-made strings. The same texts are then read in German.
 */
#include "ui/home/cards/OutNow.hpp"

#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

std::vector<HomePet> pets(int out, int home, int elsewhere = 0) {
    std::vector<HomePet> list;
    // Numbers the pets within their place, as Out0, Out1 and Home0, so a failure message shows
    // where a pet came from.
    const auto add = [&](int count, HomePet::Where where, const char* prefix) {
        for (int i = 0; i < count; ++i) list.push_back({core::Uuid::random(), prefix + std::to_string(i), where});
    };
    add(out, HomePet::Where::out, "Out");
    add(home, HomePet::Where::home, "Home");
    add(elsewhere, HomePet::Where::inBox, "Box");
    add(elsewhere, HomePet::Where::away, "Away");
    return list;
}

TEST(OutNow, TheMenuBringsOutPetsAtHomeWhileFewerThanTenAreOut) {
    struct Case {
        int out, home;
        std::size_t menu;
        const char* count;
    };
    // At ten out the menu is empty even with a pet at home. At nine it still lists the three at
    // home, though one place is left: the menu is not cut down to the free places.
    const Case cases[] = {{0, 2, 2, "0 of 10 out"}, {10, 1, 0, "10 of 10 out"}, {3, 0, 0, "3 of 10 out"}, {9, 3, 3, "9 of 10 out"}};
    for (const Case& c : cases) {
        // The extra pet in the box and the one away must appear in neither list nor in the count.
        const OutNow block = outNow(pets(c.out, c.home, 1), brain::HouseholdMood::fine, "");
        EXPECT_EQ(block.out.size(), static_cast<std::size_t>(c.out));
        EXPECT_EQ(block.canComeOut.size(), c.menu) << c.out << " out";
        EXPECT_EQ(block.count, c.count);
        for (const HomePet& pet : block.canComeOut) EXPECT_EQ(pet.where, HomePet::Where::home) << pet.name;
    }
}

TEST(OutNow, TheHouseholdButtonSaysTheMoodAndWhy) {
    const OutNow block = outNow(pets(2, 0), brain::HouseholdMood::tense, "Pip took Miso's scarf");
    EXPECT_EQ(block.mood, "Household: tense");
    EXPECT_EQ(block.reason, "Pip took Miso's scarf");
    EXPECT_EQ(block.moodLabel, "Household: tense. Pip took Miso's scarf. Open the household map");
    EXPECT_EQ(block.countLabel, "2 of 10 out. Open Pets.");
}

TEST(OutNow, TheMoodReadsInTheChosenLanguageOnTheButtonAndForTheScreenReader) {
    // Nothing passes this object to outNow, so it has to be constructed before the call for the
    // German words to be used.
    const content::test::ShippedLanguage german("de");
    const OutNow block = outNow(pets(2, 0), brain::HouseholdMood::tense, "Pip took Miso's scarf");
    EXPECT_EQ(block.mood, "Haushalt: angespannt");
    // The reason is the caller's own text and stays as given; the words around it are translated.
    EXPECT_EQ(block.moodLabel, "Haushalt: angespannt. Pip took Miso's scarf. Haushaltskarte öffnen");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
