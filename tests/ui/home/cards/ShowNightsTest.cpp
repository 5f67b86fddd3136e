/*
 * Checks that showNightRow swaps a planned show's id for its name in the catalogue, keeps the
 * time, and gives no row when nothing is planned.
 */
#include "content/catalogs/story/ShowCatalog.hpp"
#include "ui/home/cards/ShowNights.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(ShowNightRow, NamesTheShowNightsShowOrNothing) {
    content::ShowCatalog catalog;
    catalog.shows.push_back({.id = "learn.bees", .name = "Buzz School", .category = "learn", .piece = "quiz"});
    const core::Date at = core::Date::fromSeconds(1'750'000'000);
    // The id "learn.bees" is looked up in the catalogue and comes back as "Buzz School", paired
    // with the unchanged time.
    EXPECT_EQ(showNightRow(catalog, std::pair(at, std::string("learn.bees"))), std::pair(at, std::string("Buzz School")));
    EXPECT_EQ(showNightRow(catalog, std::pair(at, std::string("learn.gone"))), std::nullopt) << "its show left the catalogue";
    EXPECT_EQ(showNightRow(catalog, std::nullopt), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
