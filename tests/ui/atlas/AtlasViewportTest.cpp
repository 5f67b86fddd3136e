/*
 * Checks the arithmetic of the map: how a view limits its pan, projects points, zooms, steps and
 * resizes, and how entries near each other gather into clusters. The viewport tests use a small
 * view whose results can be worked out by hand. The cluster tests build on the same views, since
 * scale and pan decide how far apart two entries stand on screen. The last test goes through the
 * map's state, from the rows a page hands over to the markers it gets back.
 */
#include "ui/atlas/map/AtlasCluster.hpp"
#include "ui/atlas/map/AtlasMapState.hpp"
#include "ui/atlas/map/AtlasViewport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kobble::ui::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::MapPoint;

// At scale s the map measures 400s by 300s, so the pan runs from 0 to 400(s - 1) across and 300(s
// - 1) down.
constexpr QSizeF kView(400, 300);

// Without a pan the view is centred, and without a layout size there is nothing yet for a resize
// to scale from.
AtlasViewport at(double scale, std::optional<QPointF> pan = std::nullopt) { return {scale, pan, std::nullopt}; }

void expectNear(QPointF got, QPointF want, const std::string& what) {
    EXPECT_NEAR(got.x(), want.x(), 1e-9) << what;
    EXPECT_NEAR(got.y(), want.y(), 1e-9) << what;
}

TEST(AtlasViewport, ThePanStaysWithinTheZoomedMap) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        AtlasViewport view;
        QPointF pan;
    };
    // At scale 2 the map is 800 by 600. Centred, that leaves (800 - 400) / 2 = 200 and (600 - 300)
    // / 2 = 150, and the furthest pan is (400, 300). Each axis is limited by itself, so a value
    // that is not a number becomes 0 without disturbing the other.
    const Case cases[] = {
        {"whole map, any pan", at(1, QPointF(50, 80)), {0, 0}},
        {"none is centred", at(2), {200, 150}},
        {"past the far edges", at(2, QPointF(900, 900)), {400, 300}},
        {"before the near edges", at(3, QPointF(-10, -1)), {0, 0}},
        {"not a number", at(2, QPointF(nan, 20)), {0, 20}},
    };
    for (const Case& c : cases) expectNear(c.view.effectivePan(kView), c.pan, c.name);
}

TEST(AtlasViewport, ProjectsMapPointsThroughZoomAndPan) {
    // A point is scaled to the zoomed map and the pan taken off: 0.5 of 800 less 200 is 200. From
    // the corner, 0.25 of 800 is 200 and 0.5 of 600 is 300.
    expectNear(at(1).project({0.5, 0.5}, kView), {200, 150}, "whole map");
    expectNear(at(2).project({0.5, 0.5}, kView), {200, 150}, "centred zoom keeps the middle");
    expectNear(at(2, QPointF(0, 0)).project({0.25, 0.5}, kView), {200, 300}, "zoom from the corner");
}

TEST(AtlasViewport, ZoomKeepsThePointUnderTheAnchorAndClampsTheScale) {
    struct Case {
        const char* name;
        AtlasViewport view;
        double target;
        QPointF anchor;
        double scale;
        QPointF pan;
    };
    // Past the most, the scale stops at 3.4, where the middle is at 680 by 510; less the anchor
    // this gives (480, 360). In the last case the anchor is over the map's far corner, and at
    // scale 2 that corner can stand no further in than a pan of (400, 300).
    const Case cases[] = {
        {"in around the middle", at(1), 2, {200, 150}, 2, {200, 150}},
        {"in around a corner", at(1), 2, {0, 0}, 2, {0, 0}},
        {"past the most", at(1), 5, {200, 150}, 3.4, {480, 360}},
        {"below the least", at(2), 0.5, {100, 100}, 1, {0, 0}},
        {"out stops at the edge", at(3, QPointF(800, 600)), 2, {400, 300}, 2, {400, 300}},
    };
    for (const Case& c : cases) {
        AtlasViewport view = c.view;
        const QPointF pan = view.effectivePan(kView);
        // The point under the anchor is worked out before the zoom, which changes the view in
        // place.
        const MapPoint under{(pan.x() + c.anchor.x()) / (view.scale * kView.width()),
                             (pan.y() + c.anchor.y()) / (view.scale * kView.height())};
        view.zoom(c.target, c.anchor, kView);
        EXPECT_DOUBLE_EQ(view.scale, c.scale) << c.name;
        ASSERT_TRUE(view.pan) << c.name;
        expectNear(*view.pan, c.pan, c.name);
        // Checked only where the scale was reached. Zooming from 2 to the least, 1, leaves the pan
        // no room: the point 0.375 across, which was at 100, lands at 150.
        if (c.scale == c.target) expectNear(view.project(under, kView), c.anchor, c.name);
    }
}

TEST(AtlasViewport, StepsGoToTheNextZoomStop) {
    struct Case {
        double scale;
        int direction;
        double stop;
    };
    // A scale close to a stop counts as standing on it: 1.68 goes up to 2.6 and not to 1.7, and
    // 2.64 goes down to 1.7 and not to 2.6. A direction of 0 steps down, and at either end the
    // scale stays where it is.
    const Case cases[] = {
        {1, 1, 1.7},   {1.68, 1, 2.6}, {1.7, 1, 2.6},  {2.6, 1, 3.4}, {3.4, 1, 3.4},
        {1.7, -1, 1},  {2.6, -1, 1.7}, {2.64, -1, 1.7}, {3.4, 0, 2.6}, {1, -1, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(at(c.scale).step(c.direction), c.stop) << c.scale << ' ' << c.direction;
}

TEST(AtlasViewport, ResizingKeepsThePartOfTheMapInView) {
    // The view doubles from 400 to 800, so the pan doubles from 100 to 200 and the same part of
    // the map stays in view.
    AtlasViewport view{2, QPointF(100, 100), QSizeF(400, 400)};
    view.resize({800, 800});
    ASSERT_TRUE(view.pan);
    expectNear(*view.pan, {200, 200}, "twice as large");
    EXPECT_EQ(view.layoutSize, QSizeF(800, 800));

    AtlasViewport first = at(2, QPointF(30, 40));
    first.resize({400, 400});
    expectNear(*first.pan, {30, 40}, "no earlier size leaves the pan");
    EXPECT_EQ(first.layoutSize, QSizeF(400, 400));

    // A view with no width or height changes nothing, not even the remembered size, so the next
    // real size still scales from 400 by 400.
    for (const QSizeF flat : {QSizeF(0, 300), QSizeF(400, -1)}) {
        AtlasViewport unchanged{2, QPointF(100, 100), QSizeF(400, 400)};
        unchanged.resize(flat);
        EXPECT_EQ(unchanged, (AtlasViewport{2, QPointF(100, 100), QSizeF(400, 400)}));
    }
}

TEST(AtlasViewport, MovingPansWithinTheMap) {
    AtlasViewport view = at(2);
    // The view has no pan yet, so the move starts from the centred (200, 150) and stores (230,
    // 130).
    view.move({30, -20}, kView);
    expectNear(*view.pan, {230, 130}, "from the centre");
    view.move({1000, 1000}, kView);
    expectNear(*view.pan, {400, 300}, "to the far corner");
    AtlasViewport whole = at(1);
    whole.move({48, 0}, kView);
    expectNear(*whole.pan, {0, 0}, "the whole map cannot move");
}

TEST(AtlasViewport, DetailFollowsTheScale) {
    // Both limits belong to the finer level: 1.35 already has detail 1 and 2.1 already has detail
    // 2.
    for (const auto& [scale, detail] : std::vector<std::pair<double, int>>{
             {1, 0}, {1.34, 0}, {1.35, 1}, {2.09, 1}, {2.1, 2}, {3.4, 2}})
        EXPECT_EQ(detailForScale(scale), detail) << scale;
}

// The texts are left blank, since grouping goes by the pin and its point.
AtlasEntry place(std::string id, MapPoint point) { return {AtlasPin::place(std::move(id)), "", "", "", point}; }
AtlasEntry cottage(std::string id, MapPoint point) {
    return {AtlasPin{AtlasPin::Kind::friendHome, std::move(id)}, "", "", "", point};
}

std::vector<std::string> ids(const std::vector<AtlasCluster>& clusters) {
    std::vector<std::string> out;
    for (const AtlasCluster& c : clusters) out.push_back(c.id());
    return out;
}

// In an 832 × 448 view, where at scale 2 a sixteenth of the map is 104 points across and 56 down.
TEST(AtlasCluster, GroupsNeighboursTransitivelyAndKeepsAPointsApart) {
    constexpr QSizeF view(832, 448);
    struct Case {
        const char* name;
        double scale;
        std::vector<AtlasEntry> entries;
        std::vector<std::string> clusters;
    };
    // Two cottages whose ids share a slot, and one of another slot.
    std::string a = "a", b, other;
    // The ids are searched for, so the cases do not depend on which slot a given text falls into.
    // The loop ends once it has one id that shares the slot of "a" and one that does not.
    for (int i = 0; b.empty() || other.empty(); ++i) {
        const std::string id = "friend-" + std::to_string(i);
        const int slot = content::atlas::AtlasLayout::slot(id);
        if (b.empty() && slot == content::atlas::AtlasLayout::slot(a)) b = id;
        if (other.empty() && slot != content::atlas::AtlasLayout::slot(a)) other = id;
    }
    // The map is 1664 by 896 at scale 2. A step of 0.05 in the row is 83.2 points and links, while
    // its ends are 166.4 apart and need the middle one. Exactly 104 or 56 no longer links; taking
    // 1/1664 off leaves 103, which does. Below 1.35 distance plays no part. Several cases give
    // their entries in reverse, because the clusters and the ids inside them come out sorted.
    const Case cases[] = {
        {"nothing", 1, {}, {}},
        {"nothing zoomed", 3, {}, {}},
        {"the whole map gathers all", 1.34, {place("b", {0, 0}), place("a", {0.9, 0.9})}, {"place.a|place.b"}},
        {"from 1.35 by distance", 1.35, {place("b", {0, 0}), place("a", {0.5, 0.5})}, {"place.a", "place.b"}},
        {"a row links through its middle", 2,
         {place("a", {0.10, 0.1}), place("b", {0.15, 0.1}), place("c", {0.20, 0.1})}, {"place.a|place.b|place.c"}},
        {"the row's ends alone stay apart", 2, {place("a", {0.10, 0.1}), place("c", {0.20, 0.1})},
         {"place.a", "place.c"}},
        {"104 across stays apart", 2, {place("a", {0.25, 0.25}), place("b", {0.3125, 0.25})}, {"place.a", "place.b"}},
        {"103 across joins", 2, {place("a", {0.25, 0.25}), place("b", {0.3125 - 1 / 1664.0, 0.25})},
         {"place.a|place.b"}},
        {"56 down stays apart", 2, {place("a", {0.25, 0.25}), place("b", {0.25, 0.3125})}, {"place.a", "place.b"}},
        {"a cottage on a place stays alone", 2, {place("a", {0.3, 0.3}), cottage(a, {0.3, 0.3})},
         {"friend.a", "place.a"}},
        {"cottages of one slot join", 2, {cottage(b, {0.3, 0.3}), cottage(a, {0.31, 0.3})},
         {"friend." + a + "|friend." + b}},
        {"cottages of two slots do not", 2, {cottage(other, {0.3, 0.3}), cottage(a, {0.3, 0.3})},
         {"friend." + a, "friend." + other}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(AtlasCluster::groups(c.entries, at(c.scale), view)), c.clusters) << c.name;
}

TEST(AtlasCluster, SitsAtItsMembersMiddleOrTheMapsWhenWhole) {
    constexpr QSizeF view(1000, 1000);
    const auto one = AtlasCluster::groups({place("a", {0.2, 0.3})}, at(1), view);
    ASSERT_EQ(one.size(), 1U);
    expectNear(one[0].screenPoint, {200, 300}, "one alone stands at its own point");
    const auto whole = AtlasCluster::groups({place("a", {0.2, 0.3}), place("b", {0.8, 0.1})}, at(1), view);
    ASSERT_EQ(whole.size(), 1U);
    // Not the mean of the members, which would be (500, 200): a marker for the whole map has a
    // place of its own.
    expectNear(whole[0].screenPoint, {500, 665}, "the whole map");
    const auto pair = AtlasCluster::groups({place("a", {0.10, 0.1}), place("b", {0.12, 0.12})}, at(2, QPointF(0, 0)), view);
    ASSERT_EQ(pair.size(), 1U);
    // The mean of the two points is 0.11, and 0.11 of 2000 is 220 on both axes.
    expectNear(pair[0].screenPoint, {220, 220}, "the middle of two");
    // Members come seed first, then each wave of neighbours.
    const auto row = AtlasCluster::groups({place("c", {0.14, 0.1}), place("b", {0.18, 0.1}), place("a", {0.10, 0.1})},
                                          at(2, QPointF(0, 0)), view);
    // The entry with the lowest id, a, is the seed. c is 80 points from it and joins in the first
    // wave; b is 160 away and comes in through c, so the order is neither that of the input nor
    // that of the ids.
    ASSERT_EQ(row.size(), 1U);
    std::vector<std::string> order;
    for (const AtlasEntry& m : row[0].members) order.push_back(m.pin.id);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b"}));
}

// The ten places at each zoom stop: one marker for the whole map, each place apart from the
// second stop on.
TEST(AtlasCluster, ThePlacesAtEachStop) {
    std::vector<AtlasEntry> places;
    for (const content::atlas::Place& p : content::atlas::Place::all()) places.push_back(place(std::string(p.id), {p.x, p.y}));
    constexpr QSizeF view(540, 450);
    struct Stop {
        double scale;
        std::size_t markers;
    };
    for (const Stop stop : {Stop{1, 1}, Stop{1.7, 10}, Stop{2.6, 10}, Stop{3.4, 10}}) {
        const auto clusters = AtlasCluster::groups(places, at(stop.scale), view);
        // Adding up the members shows that no place is lost or counted twice, which the number of
        // clusters alone would not tell.
        std::size_t members = 0;
        for (const AtlasCluster& c : clusters) members += c.members.size();
        EXPECT_EQ(members, places.size()) << stop.scale;
        EXPECT_EQ(clusters.size(), stop.markers) << stop.scale;
    }
}

// A friend's id is any text: its cottage's slot and colour come from the id's UTF-8 bytes, the same
// on every computer, never from another encoding of it.
TEST(AtlasCluster, AFriendsIdCountsByItsUtf8Bytes) {
    using content::atlas::AtlasLayout;
    const std::string utf8 = "Zo\xC3\xAB", latin1 = "Zo\xEB";
    // The test can only tell the encodings apart if they give different slots, so it stops here if
    // they do not.
    ASSERT_NE(AtlasLayout::slot(utf8), AtlasLayout::slot(latin1)) << "the two encodings tell apart";
    std::string partner;
    for (int i = 0; partner.empty(); ++i) {
        const std::string id = "friend-" + std::to_string(i);
        // The partner shares its slot with the UTF-8 bytes and not with the Latin-1 ones, so the
        // two rows join only if the slot comes from UTF-8.
        if (AtlasLayout::slot(id) == AtlasLayout::slot(utf8) && AtlasLayout::slot(id) != AtlasLayout::slot(latin1)) partner = id;
    }
    AtlasMapState state;
    state.setMapSize({540, 450});
    // Two steps up bring the map to at least 2.6 from any stop. On the whole map everything
    // gathers whatever its slot, and the test would prove nothing.
    state.zoomStep(1);
    state.zoomStep(1);
    const auto row = [](const QString& id) {
        // Both rows stand on the same point, so nothing but their slots could keep them apart.
        return QVariantMap{{"key", "friend." + id}, {"title", id}, {"x", 0.4}, {"y", 0.4}};
    };
    const QVariantList markers = state.markers({row(QString::fromUtf8(utf8.c_str())), row(QString::fromStdString(partner))});
    ASSERT_EQ(markers.size(), 1) << "neighbours of one slot";
    EXPECT_EQ(markers[0].toMap()["kind"].toString(), "cluster");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui::atlas
