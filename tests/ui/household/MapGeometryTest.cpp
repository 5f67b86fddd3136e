/*
 * Checks the geometry and the bond styling behind the relationship map, without a window.
 * ringOrder decides which pets stand side by side, using weight for the strength of a tie, and
 * ring places that many points on an oval. Between the points, strokes and tag tell how a pair is
 * drawn and labelled, zigzag shapes the line of a beef, and chipPoint finds a spot for the label.
 * The pets and pairs are made by petNamed and pair, and pairs refer to pets by id.
 */
#include "ui/household/MapGeometry.hpp"

#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

brain::Pet petNamed(const std::string& name, int n) {
    brain::Pet pet;
    std::array<std::uint8_t, 16> bytes{};
    // The number becomes the last byte of the id, which makes ids distinct and the same on each
    // run. Keep n within 0 to 255: a larger one wraps, so 257 would give the same id as 1.
    bytes[15] = static_cast<std::uint8_t>(n);
    pet.id = core::Uuid(bytes);
    pet.name = name;
    return pet;
}

brain::PairLabel pair(const brain::Pet& a, const brain::Pet& b, brain::RelationshipLabel label, bool crush = false,
                      std::optional<std::string> topic = std::nullopt) {
    return {.a = a.id, .b = b.id, .label = label, .crushAB = crush, .topic = std::move(topic)};
}

std::vector<std::string> names(const std::vector<brain::Pet>& pets) {
    std::vector<std::string> made;
    for (const auto& pet : pets) made.push_back(pet.name);
    return made;
}

using L = brain::RelationshipLabel;
using Names = std::vector<std::string>;

TEST(RelationshipMap, TheRingFollowsTheStrongestTies) {
    const auto p1 = petNamed("P1", 1), p2 = petNamed("P2", 2), p3 = petNamed("P3", 3), p4 = petNamed("P4", 4);
    const std::vector<brain::Pet> four{p1, p2, p3, p4};
    // It can be followed as a walk from P1: besties with P3 (3) outweigh friends with P2 (1), from
    // P3 the beef leads to P4 (4), and P2 is what remains.
    EXPECT_EQ(names(map::ringOrder(four, {pair(p1, p2, L::friends), pair(p1, p3, L::besties), pair(p3, p4, L::beef)})),
              (Names{"P1", "P3", "P4", "P2"}));
    EXPECT_EQ(names(map::ringOrder(four, {})), (Names{"P1", "P2", "P3", "P4"})) << "no ties: household order";
    // In a ring of three each pet already stands next to both others, so reordering would bring no
    // pair closer.
    EXPECT_EQ(names(map::ringOrder({p1, p2, p3}, {pair(p1, p3, L::beef)})), (Names{"P1", "P2", "P3"}))
        << "three pets keep household order";
    // Stored the other way round, and a crush over neutral (3) beats plain tension (2).
    EXPECT_EQ(names(map::ringOrder(four, {pair(p4, p1, L::neutral, true), pair(p1, p2, L::tension)})),
              (Names{"P1", "P4", "P2", "P3"}));

    struct Weight {
        L label;
        bool crush;
        int weight;
    };
    // A crush adds 3 whatever the label, as from 4 to 7 for a beef. The weight measures how strong
    // a tie is and not how friendly: a beef pulls harder than besties.
    const Weight weights[] = {{L::besties, false, 3}, {L::besties, true, 6}, {L::friends, false, 1}, {L::friends, true, 4},
                              {L::neutral, false, 0}, {L::neutral, true, 3}, {L::tension, false, 2}, {L::tension, true, 5},
                              {L::beef, false, 4},    {L::beef, true, 7}};
    for (const Weight& w : weights) EXPECT_EQ(map::weight(pair(p1, p2, w.label, w.crush)), w.weight);
}

TEST(RelationshipMap, PetsStandAtEqualAnglesOnTheOval) {
    struct Case {
        QSizeF size;
        QPointF centre;
        double rx;
        double ry;
    };
    // The centre lies 10 above the middle of the area. The two larger sizes fit width / 2 - 120
    // and height / 2 - 110, as 400 - 120 = 280 and 300 - 110 = 190. For 400 by 300 that would give
    // 80 and 40, but 160 and 140 are expected, so the radii have a lower bound.
    const Case cases[] = {{{800, 600}, {400, 290}, 280, 190}, {{400, 300}, {200, 140}, 160, 140}, {{1200, 640}, {600, 310}, 480, 210}};
    for (const Case& c : cases) {
        const map::Ring ring = map::ring(c.size, 4);
        EXPECT_EQ(ring.centre, c.centre);
        EXPECT_DOUBLE_EQ(ring.rx, c.rx);
        EXPECT_DOUBLE_EQ(ring.ry, c.ry);
        ASSERT_EQ(ring.points.size(), 4u);
        // Top, right, bottom, left: y grows downwards, so the top is the centre minus ry.
        const QPointF expected[] = {{c.centre.x(), c.centre.y() - c.ry}, {c.centre.x() + c.rx, c.centre.y()},
                                    {c.centre.x(), c.centre.y() + c.ry}, {c.centre.x() - c.rx, c.centre.y()}};
        for (int i = 0; i < 4; ++i) {
            // Points at angles carry tiny rounding errors, so they are compared with a tolerance.
            EXPECT_NEAR(ring.points[i].x(), expected[i].x(), 1e-9) << "clockwise from the top";
            EXPECT_NEAR(ring.points[i].y(), expected[i].y(), 1e-9);
        }
    }
    const map::Ring one = map::ring({800, 600}, 1);
    EXPECT_NEAR(one.points[0].y(), 290 - 190, 1e-9) << "one pet straight above the user";
    // No pets must give an empty ring, without dividing the circle by zero.
    EXPECT_TRUE(map::ring({800, 600}, 0).points.empty());
}

TEST(RelationshipMap, ABeefZigzagsInSegmentsOfItsLength) {
    struct Case {
        QPointF q;
        std::size_t points;
    };
    // The counts fit one segment for each full 14 units of length, with at least four, and one
    // more point than segments: 100 gives 7 segments and 8 points, 70 gives 5 and 6, 69 still 4
    // and 5. Two pets at the same spot get the minimum too.
    const Case cases[] = {{{34, 0}, 5}, {{100, 0}, 8}, {{0, 0}, 5}, {{70, 0}, 6}, {{69, 0}, 5}};
    for (const Case& c : cases) {
        const auto points = map::zigzag({0, 0}, c.q);
        ASSERT_EQ(points.size(), c.points) << c.q.x();
        // The ends carry no sideways offset, so the line meets both pets exactly.
        EXPECT_EQ(points.front(), QPointF(0, 0));
        EXPECT_EQ(points.back(), c.q);
    }
    const auto along = map::zigzag({0, 0}, {100, 0});
    EXPECT_NEAR(along[1].y(), -6, 1e-9) << "odd corners to one side";
    EXPECT_NEAR(along[2].y(), 6, 1e-9);
    // Seven equal segments over 100 units put the first corner at about 14.29.
    EXPECT_NEAR(along[1].x(), 100.0 / 7, 1e-9);
}

TEST(RelationshipMap, LinesAndChipsTellTheBond) {
    const auto a = petNamed("A", 1), b = petNamed("B", 2);
    struct Case {
        brain::PairLabel label;
        std::vector<std::string> strokes; // palette keys, back to front
        std::optional<std::string> chip;  // style|text
    };
    // What a crush does depends on the label. It adds a stroke to besties and tension, replaces
    // the one for friends, and leaves a beef's line alone. On the chip it turns tension and beef
    // into "it's complicated", while besties keep their own text. A neutral pair without a crush
    // draws nothing.
    const Case cases[] = {
        {pair(a, b, L::besties), {"besties"}, "besties|besties"},
        {pair(a, b, L::besties, true), {"besties", "crush"}, "besties|besties"},
        {pair(a, b, L::friends), {"friends"}, std::nullopt},
        {pair(a, b, L::friends, true), {"crush"}, "crush|crush"},
        {pair(a, b, L::neutral), {}, std::nullopt},
        {pair(a, b, L::tension), {"tension"}, std::nullopt},
        {pair(a, b, L::tension, false, "the sunny spot"), {"tension"}, "tension|the sunny spot"},
        {pair(a, b, L::tension, true), {"tension", "crush"}, "crush|it's complicated"},
        {pair(a, b, L::beef), {"beef"}, "beef|beef"},
        {pair(a, b, L::beef, false, "the sunny spot"), {"beef"}, "beef|beef: the sunny spot"},
        {pair(a, b, L::beef, true), {"beef"}, "crush|it's complicated"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> drawn;
        for (const auto& stroke : map::strokes(c.label)) drawn.push_back(stroke.colour);
        EXPECT_EQ(drawn, c.strokes) << core::enumId(c.label.label) << " crush " << c.label.crushAB;
        const auto chip = map::tag(c.label);
        // Style and text are joined with a bar so that one comparison covers both, and a pair
        // without a chip stays nullopt.
        EXPECT_EQ(chip ? std::optional(chip->style + "|" + chip->text) : std::nullopt, c.chip)
            << core::enumId(c.label.label) << " crush " << c.label.crushAB;
    }
    {
        const content::test::ShippedLanguage german("de");
        EXPECT_EQ(map::tag(pair(a, b, L::beef, false, "the stolen snacks"))->text, "Zoff: die geklauten Snacks")
            << "the label and its topic read as one";
    }
    EXPECT_TRUE(map::strokes(pair(a, b, L::beef)).front().zigzag);
    EXPECT_EQ(map::strokes(pair(a, b, L::tension)).front().dash, (std::vector<double>{7, 5}));
}

TEST(RelationshipMap, AChipMovesOffTheUserWhenTheMiddleCrowdsThem) {
    const QPointF centre(400, 290);
    // The plain midpoint, (400 + 680) / 2 and (100 + 290) / 2, is far enough from the user to be
    // used as it is.
    EXPECT_EQ(map::chipPoint({400, 100}, {680, 290}, centre), QPointF(540, 195));
    // Here the midpoint would be (400, 290), right on the user. A quarter of the 380 between the
    // pets is 95, which gives y 195.
    EXPECT_EQ(map::chipPoint({400, 100}, {400, 480}, centre), QPointF(400, 195)) << "opposite: a quarter from a";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
