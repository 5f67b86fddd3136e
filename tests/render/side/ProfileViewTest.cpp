/*
 * Draws pets from the side into a recorder that returns SVG elements as text, then checks where
 * body, head, legs and tail land by searching for path coordinates. A look goes through profile()
 * with a Stride, and having() or legBars() picks out the elements whose count, fill or transform
 * matters. The expected numbers rest on y growing downward and on a circle's path starting at its
 * rightmost point, centre x plus radius.
 */
#include "render/side/ProfileView.hpp"

#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/side/Gait.hpp"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

PetLook plain(Kind kind, std::vector<OutfitPiece> outfit = {}) {
    return {kind, std::string(Fur::defaults(kind)), std::move(outfit), std::nullopt, false};
}

// The palette is built from the look's own fur, so colours in the output equal those of a
// RigPalette made from the same defaults, which the leg colour test relies on.
std::vector<std::string> profile(const PetLook& look, const Stride& s, bool headFollowsBody = false, int frame = 0) {
    const RigPalette palette(look.kind, look.fur);
    return test::record([&](const Painter& p) {
        ProfileView::profilePet(look, Mood::neutral, runStyle(look.kind), s, frame, headFollowsBody, p, palette);
    });
}

// The elements that contain every one of `parts`.
std::vector<std::string> having(const std::vector<std::string>& elements, std::initializer_list<std::string_view> parts) {
    std::vector<std::string> found;
    for (const std::string& e : elements) {
        bool all = true;
        // Matching is by plain substring, so callers close a number with a space: "M41 " finds x
        // 41 but not 41.44.
        for (const std::string_view part : parts) all = all && e.find(part) != std::string::npos;
        if (all) found.push_back(e);
    }
    return found;
}

// A leg bar hangs from its root (x, y): its path starts half its width above the root and its
// rounded foot ends `length` below it.
std::vector<std::string> legBars(const std::vector<std::string>& elements, std::string_view x, std::string_view top,
                                 std::string_view footY) {
    // Both strings hold the same x because the bar hangs straight. A root at (74.56, 85.75) with
    // width 9 starts at "M74.56 81.25 ", and length 27.4 puts the foot at " 74.56 113.15 ".
    const std::string start = "d=\"M" + std::string(x) + " " + std::string(top) + " ";
    const std::string foot = " " + std::string(x) + " " + std::string(footY) + " ";
    return having(elements, {start, foot});
}

TEST(ProfileView, RestingCatStandsOnTheGroundLine) {
    const auto cat = profile(plain(Kind::cat), Stride::rest());
    // Near legs 27.4 long, 9 wide, hips at y 85.75; far legs 4 further toward the head.
    for (const std::string_view x : {"74.56", "37.44", "78.56", "41.44"}) {
        // The ASSERT below ends the test before bars[0] could be read from an empty vector.
        const auto bars = legBars(cat, x, "81.25", "113.15");
        ASSERT_EQ(bars.size(), 1u) << x;
        EXPECT_EQ(bars[0].find("transform"), std::string::npos);
    }
    // 9 wide: the right side of the near front bar's rounded top is at x 79.06.
    EXPECT_EQ(having(cat, {"d=\"M74.56 81.25 C", " 79.06 85.75 "}).size(), 1u);
    EXPECT_EQ(having(cat, {"d=\"M31 75.25 C"}).size(), 2u);                // tail root (27, 75.25), two strokes
    EXPECT_EQ(having(cat, {"d=\"M100.24 60.75 C", " 84.24 76.75 "}).size(), 1u); // head (84.24, 60.75), r 16
}

TEST(ProfileView, PitchTurnsTheBodyAndSinksOrTurnsTheHead) {
    Stride tilted = Stride::rest();
    tilted.pitch = 10;
    const auto upright = profile(plain(Kind::cat), tilted, false);
    const auto following = profile(plain(Kind::cat), tilted, true);
    // A head that does not follow the body keeps its x and sinks by 4, from y 60.75 to 64.75.
    EXPECT_EQ(having(upright, {"d=\"M100.24 64.75 C"}).size(), 1u);
    // A following head has its centre turned by 10 degrees about (56, 79): (84.24, 60.75) becomes
    // (86.98, 65.93), and the radius of 16 puts the path's start at x 102.98.
    EXPECT_EQ(having(following, {"d=\"M102.98 65.93 C"}).size(), 1u);
    for (const auto& drawn : {upright, following}) {
        // The body ellipse and the legs carry the turn about (56, 79); the head does not.
        const auto body = having(drawn, {"d=\"M88 79 C"});
        ASSERT_EQ(body.size(), 1u);
        // cos 10° is 0.98 and sin 10° is 0.17. The last two values are the shift that keeps (56,
        // 79) in place; for x that is 56 - 56 cos + 79 sin = 14.57.
        EXPECT_NE(body[0].find("transform=\"matrix(0.98 0.17 -0.17 0.98 14.57 -8.52)\""), std::string::npos)
            << body[0];
        EXPECT_EQ(having(drawn, {"d=\"M74.56 81.25 ", "transform=\"matrix(0.98 0.17"}).size(), 1u);
    }
}

TEST(ProfileView, BobLiftsTheBodyButKeepsTheLegLength) {
    Stride lifted = Stride::rest();
    // A negative bob goes up. Each expected y below is the resting one less 6, so the leg bar
    // still spans 31.9 from top to foot.
    lifted.bob = -6;
    const auto cat = profile(plain(Kind::cat), lifted);
    EXPECT_EQ(legBars(cat, "74.56", "75.25", "107.15").size(), 1u); // feet 6 above the ground line
    EXPECT_EQ(having(cat, {"d=\"M31 69.25 C"}).size(), 2u);
    EXPECT_EQ(having(cat, {"d=\"M100.24 54.75 C"}).size(), 1u);
}

// Both pairs hang from the same hip line, so the longer hind legs also reach lower: to y 117.68,
// against 112.8 in front.
TEST(ProfileView, HoppersHaveLongThickHindLegs) {
    const auto frog = profile(plain(Kind::frog), Stride::rest());
    // Frog hips at y 98.85, rest length 13.95: hind legs 18.83 long and 10 wide at x 41.
    EXPECT_EQ(legBars(frog, "41", "93.85", "117.68").size(), 1u);
    EXPECT_EQ(having(frog, {"d=\"M41 93.85 C", " 46 98.85 "}).size(), 1u);
    EXPECT_EQ(legBars(frog, "71", "94.85", "112.8").size(), 1u); // front: 8 wide, 13.95 long
}

TEST(ProfileView, LegColoursAndFootTipsFollowTheKind) {
    // Tip bands: filled with the mask colour and outlined 2.2.
    const auto tips = [](Kind kind) {
        const RigPalette c(kind, Fur::defaults(kind));
        // The mask colour alone would not do, as it also fills a panda's near legs; the outline
        // width narrows the match to the bands. A count of 4 is one band per leg.
        return having(profile(plain(kind), Stride::rest()), {test::fillOf(c.mask), "stroke-width=\"2.2\""}).size();
    };
    EXPECT_EQ(tips(Kind::cat), 0u);
    EXPECT_EQ(tips(Kind::raccoon), 4u);
    EXPECT_EQ(tips(Kind::fox), 4u);
    EXPECT_EQ(tips(Kind::goat), 4u);
    for (const Kind kind : {Kind::hedgehog, Kind::panda}) {
        const RigPalette c(kind, Fur::defaults(kind));
        const RGB nearLegs = kind == Kind::hedgehog ? c.light : c.mask;
        const auto drawn = profile(plain(kind), Stride::rest());
        const Profile f = Profile::of(kind);
        // Formatted by the recorder's own function, so the text is rounded the same way as in the
        // drawn path.
        const std::string nearX = SVGRecorder::number(f.cx + f.legX * f.rx);
        EXPECT_EQ(having(drawn, {"d=\"M" + nearX + " ", test::fillOf(nearLegs)}).size(), 1u) << core::enumId(kind);
    }
}

TEST(ProfileView, BirdsAndTurtlesTiltOnlyWithTheirRide) {
    Stride tilted = Stride::rest();
    tilted.pitch = 12;
    for (const Kind kind : {Kind::duck, Kind::turtle}) {
        const auto head = ProfileView::restingHead(kind);
        // This holds the resting head's coordinates, so finding it at pitch 12 shows that the path
        // itself has not moved. On a ride the turn arrives as a transform on that same path,
        // unlike the cat's head, which is drawn at a new centre.
        const std::string headStart =
            "d=\"M" + SVGRecorder::number(head.at.x + head.r) + " " + SVGRecorder::number(head.at.y) + " C";
        const auto walking = having(profile(plain(kind), tilted, false), {headStart});
        ASSERT_EQ(walking.size(), 1u) << core::enumId(kind);
        EXPECT_EQ(walking[0].find("transform"), std::string::npos);
        const auto riding = having(profile(plain(kind), tilted, true), {headStart});
        ASSERT_EQ(riding.size(), 1u);
        EXPECT_NE(riding[0].find("transform"), std::string::npos);
    }
}

TEST(ProfileView, RestingHeadsOfBirdsAndTurtle) {
    const std::vector<std::pair<Kind, Point>> heads{{Kind::duck, {74, 59.95}},   {Kind::penguin, {71.75, 50.25}},
                                                    {Kind::owl, {74, 54.15}},    {Kind::parrot, {72.5, 61.85}},
                                                    {Kind::turtle, {94, 92}},    {Kind::cat, {84.24, 60.75}},
                                                    {Kind::hedgehog, {81.32, 85.3}}};
    for (const auto& [kind, at] : heads) {
        const auto head = ProfileView::restingHead(kind);
        // The tolerance is there for floating-point rounding only.
        EXPECT_NEAR(head.at.x, at.x, 1e-9) << core::enumId(kind);
        EXPECT_NEAR(head.at.y, at.y, 1e-9) << core::enumId(kind);
        // The painters put the head where the anchor expects it.
        const auto drawn = profile(plain(kind), Stride::rest());
        // The cat's head at x 84.24 with radius 16 must start at 100.24. Exactly one element may
        // do so, which ties the painters to restingHead().
        EXPECT_EQ(test::countContaining(drawn, "d=\"M" + SVGRecorder::number(at.x + head.r) + " " +
                                                   SVGRecorder::number(at.y) + " C"),
                  1)
            << core::enumId(kind);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
