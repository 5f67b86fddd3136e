#include "content/atlas/AtlasPlaces.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kobble::content::atlas {
namespace KOBBLE_TEST_UNIT {

TEST(AtlasPlaces, PlacesAreFoundByTheirExactIdAndLieOnTheirLand) {
    ASSERT_EQ(Place::all().size(), 10u);
    EXPECT_EQ(Place::withID("noodle-town"), Place::all()[9]);
    EXPECT_EQ(Place::withID("noodle-town")->name(), "Noodle Town");
    EXPECT_EQ(Place::withID("sunny-cove")->blurb(), "A beach full of sandcastles.");
    for (const char* missing : {"Noodle-Town", "", "noodle-town "}) EXPECT_FALSE(Place::withID(missing)) << missing;
    for (const Place& place : Place::all()) {
        const Landmass* land = Landmass::at({place.x, place.y});
        ASSERT_TRUE(land) << place.id;
        const std::string expected = place.id == "breezy-bluffs" ? "north-isle"
                                     : place.id == "harbor-hop"  ? "south-isle"
                                                                 : "mainland";
        EXPECT_EQ(land->id(), expected) << place.id;
    }
}

TEST(AtlasPlaces, TheCoastIsSmoothedThroughEveryCornerAndMeasuresInsideAndOut) {
    ASSERT_EQ(Landmass::all().size(), 3u);
    EXPECT_EQ(Landmass::mainland().coast().size(), 312u);
    EXPECT_EQ(Landmass::all()[1].coast().size(), 64u);
    const MapPoint firstCorner{0.07, 0.4};
    EXPECT_EQ(Landmass::mainland().coast().front(), firstCorner) << "the coast starts at the first corner";
    EXPECT_NEAR(Landmass::mainland().clearance(firstCorner), 0, 1e-12);
    EXPECT_EQ(Landmass::at(firstCorner), &Landmass::mainland());
    EXPECT_TRUE(Landmass::mainland().contains(firstCorner, 0));

    const MapPoint sea{0.02, 0.02};
    EXPECT_EQ(Landmass::at(sea), nullptr);
    const double out = Landmass::deepestClearance(sea);
    EXPECT_LT(out, 0);
    double nearest = 1;
    for (const Landmass& land : Landmass::all())
        for (const MapPoint p : land.coast()) nearest = std::min(nearest, std::hypot(p.x - sea.x, p.y - sea.y));
    EXPECT_LE(-out, nearest + 1e-12) << "no farther than the nearest coast point";
    EXPECT_TRUE(Landmass::mainland().contains({0.5, 0.5}, 0.2));
    EXPECT_TRUE(Landmass::mainland().contains({0.05, 0.4}, -0.05)) << "a negative margin reaches out to sea";
}

TEST(AtlasPlaces, RegionsGoToTheNearestCentreAndATieToTheEarlierRow) {
    EXPECT_EQ(Region::at({0.5, 0.38}).id, "cozy-hills");
    EXPECT_EQ(Region::at({0.2, 0.49}).id, "frostfur-peaks") << "as near to the Mossy Lowlands' centre";
    EXPECT_EQ(Region::at({0.9, 0.9}).id, "dune-reach");
    EXPECT_EQ(Region::at({0.9, 0.9}).name(), "Dune Reach");
}

TEST(AtlasLayout, FriendsCottagesHashToSlotsColoursAndSpotsOnLand) {
    EXPECT_EQ(AtlasLayout::hash(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(AtlasLayout::slot(""), 5);
    EXPECT_EQ(AtlasLayout::tint(""), 2);
    EXPECT_EQ(AtlasLayout::hash("a"), 0xaf63dc4c8601ec8cULL);
    const auto slots = AtlasLayout::assign({"x", "y", "x"});
    EXPECT_EQ(slots.size(), 2u) << "a repeated id is listed once";
    for (int slot = 0; slot < AtlasLayout::slots; ++slot)
        EXPECT_GE(Landmass::mainland().clearance(AtlasLayout::point(slot)), 0.1) << slot;
    std::set<std::pair<double, double>> spots;
    for (const char* id : {"", "a", "friend-1", "friend-2", "0F8A7C2E-7A4B-4E2B-9C55-1B2C3D4E5F60"}) {
        const MapPoint spot = AtlasLayout::point(std::string_view(id));
        EXPECT_EQ(AtlasLayout::point(std::string_view(id)), spot) << "the same on every computer";
        const bool inland = Landmass::mainland().clearance(spot) >= 0.06;
        EXPECT_TRUE(inland || spot == AtlasLayout::point(AtlasLayout::slot(id))) << id;
        spots.insert({spot.x, spot.y});
    }
    EXPECT_EQ(spots.size(), 5u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content::atlas
