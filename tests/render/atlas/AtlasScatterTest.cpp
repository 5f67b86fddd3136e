/*
 * Tests AtlasLand::scatter, which picks the map points where terrain figures stand. Points are
 * fractions of the map, while the distances between them come from the painter's mapDistance and
 * so depend on its size. The tests recompute the count and gap expected at each detail level,
 * check each returned point against the rule, and then check that equal inputs repeat the same
 * points.
 */
#include "render/atlas/AtlasLand.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Landmass;
using content::atlas::Place;
using content::atlas::Region;

// The count and gap are those of detail 0, before scaling. The pins and home values are least
// distances from each place and from the map's centre.
struct Rule {
    const char* region;
    int count;
    double gap;
    std::uint64_t seed;
    double pins;
    double home;
};
// Rows of the terrain's own rules, and the fine detail's ground cover.
constexpr Rule kRules[] = {
    {"frostfur-peaks", 7, 0.085, 21, 0.09, 0.215}, {"frostfur-peaks", 34, 0.03, 22, 0.075, 0.215},
    {"cozy-hills", 70, 0.017, 200, 0.05, 0.2},   {"mossy-lowlands", 5, 0.09, 52, 0.1, 0.215},
    {"dune-reach", 22, 0.05, 61, 0.07, 0.215},     {"breeze-coast", 70, 0.017, 202, 0.05, 0.2},
};

TEST(AtlasScatter, PointsAreSortedWithinCountAndClearOfCoastPinsHomeAndEachOther) {
    for (const QSizeF size : {QSizeF(540, 450), QSizeF(1180, 780)}) {
        for (int detail = 0; detail <= 2; ++detail) {
            // An empty paint context is enough here, since the test asks for points and paints
            // nothing.
            const AtlasPainter painter = AtlasPainter::over({}, size.width(), size.height(), false, detail);
            for (const Rule& rule : kRules) {
                // Detail adds points and tightens gaps, but a gap under 0.02 keeps both as given.
                // For 34 points at 0.03, detail 1 gives 57 at 0.024 and detail 2 gives 81 at
                // 0.0204, while 70 at 0.017 stays as it is.
                const bool scaled = detail > 0 && rule.gap >= 0.02;
                const int count = scaled ? static_cast<int>((detail * 0.7 + 1) * rule.count) : rule.count;
                const double gap = scaled ? rule.gap * (detail == 1 ? 0.8 : 0.68) : rule.gap;
                const auto points = AtlasLand(painter).scatter(rule.region, rule.count, rule.gap, rule.seed, 0.035, rule.pins, rule.home);
                const std::string where = std::string(rule.region) + " detail " + std::to_string(detail) + " width " + std::to_string(size.width());
                EXPECT_FALSE(points.empty()) << where;
                // The count is a ceiling, because the distance rules can leave room for fewer
                // points.
                EXPECT_LE(std::ssize(points), count) << where;
                EXPECT_TRUE(std::ranges::is_sorted(points, {}, &MapPoint::y)) << where;
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const MapPoint p = points[i];
                    EXPECT_EQ(Region::at(p).id, rule.region) << where;
                    EXPECT_GE(Landmass::mainland().clearance(p), 0.035) << where;
                    // The home's distance has a floor of 0.045 and must be exceeded, whereas the
                    // pins' distance may be met exactly. Each row here asks for at least 0.2, so
                    // the floor does not decide.
                    EXPECT_GT(painter.mapDistance(p.x, p.y, 0.5, 0.5), std::max(0.045, rule.home)) << where;
                    for (const Place& place : Place::all())
                        EXPECT_GE(painter.mapDistance(p.x, p.y, place.x, place.y), rule.pins) << where << ' ' << place.id;
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_GE(painter.mapDistance(p.x, p.y, points[j].x, points[j].y), gap) << where;
                }
            }
        }
    }
}

TEST(AtlasScatter, StopsAtTheScaledCountAndKeepsSmallGapsUnscaled) {
    const AtlasPainter zero = AtlasPainter::over({}, 540, 450, false, 0);
    const AtlasPainter two = AtlasPainter::over({}, 540, 450, false, 2);
    // A wide-open rule: every region point passes, so only the count stops it.
    EXPECT_EQ(AtlasLand(zero).scatter("cozy-hills", 3, 0.02, 5, -1, 0, 0).size(), 3U);
    EXPECT_EQ(AtlasLand(two).scatter("cozy-hills", 3, 0.02, 5, -1, 0, 0).size(), 7U); // (2·0.7 + 1)·3, truncated
    // A gap of 0.019 falls just below the scaling threshold, so detail 2 still stops at 3 points
    // instead of 7.
    EXPECT_EQ(AtlasLand(two).scatter("cozy-hills", 3, 0.019, 5, -1, 0, 0).size(), 3U);
    EXPECT_EQ(AtlasLand(zero).scatter("cozy-hills", 3, 0.019, 5, -1, 0, 0), AtlasLand(two).scatter("cozy-hills", 3, 0.019, 5, -1, 0, 0));
    EXPECT_TRUE(AtlasLand(zero).scatter("cozy-hills", 0, 0.02, 5, -1, 0, 0).empty());
    EXPECT_TRUE(AtlasLand(zero).scatter("nowhere", 5, 0.02, 5, -1, 0, 0).empty());
}

TEST(AtlasScatter, IsTheSameEveryRunAndFollowsTheAspect) {
    const AtlasPainter a = AtlasPainter::over({}, 540, 450, false, 1);
    // Differs from the first painter only in being dark, which must not move a point.
    const AtlasPainter b = AtlasPainter::over({}, 540, 450, true, 1);
    // The greater width changes the aspect, so the same map fractions lie at other distances and
    // the gap turns away other points.
    const AtlasPainter wide = AtlasPainter::over({}, 1180, 450, false, 1);
    const auto points = AtlasLand(a).scatter("frostfur-peaks", 34, 0.03, 22, 0.035, 0.075, 0.215);
    EXPECT_EQ(points, AtlasLand(a).scatter("frostfur-peaks", 34, 0.03, 22, 0.035, 0.075, 0.215));
    EXPECT_EQ(points, AtlasLand(b).scatter("frostfur-peaks", 34, 0.03, 22, 0.035, 0.075, 0.215));
    EXPECT_NE(points, AtlasLand(wide).scatter("frostfur-peaks", 34, 0.03, 22, 0.035, 0.075, 0.215));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
