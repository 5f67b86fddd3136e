#include "brain/group/shows/ShowWorld.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::ShowWorld;

struct ShippedShows : ShowWorld {
    static content::ShowCatalog shipped() {
        std::ifstream file(std::string(KOBBLE_SOURCE_DIR) + "/content/shows.json");
        std::stringstream text;
        text << file.rdbuf();
        return content::ShowCatalog::decode(text.str()).value();
    }
};

// A show the household may be offered with as few pets as it says must be castable with them,
// whatever their traits: its minimum is what its piece needs.
TEST_F(ShippedShows, EveryShowCastsWithItsFewestPets) {
    const content::ShowCatalog catalog = shipped();
    const std::vector<core::Uuid> pets = addPets(8);
    ASSERT_FALSE(catalog.shows.empty());
    for (const content::ShowDefinition& show : catalog.shows) {
        const auto fewest = static_cast<std::size_t>(std::max(show.minCast, 1));
        const std::vector<core::Uuid> cast(pets.begin(), pets.begin() + static_cast<long>(fewest));
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            const auto made = plan(show, cast, seed);
            EXPECT_TRUE(made) << show.id << " with " << fewest;
            if (made && show.piece == "contest") {
                EXPECT_FALSE(made->winners.empty()) << show.id;
            }
        }
        EXPECT_TRUE(plan(show, pets)) << show.id << " with 8";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
