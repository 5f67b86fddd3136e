/*
 * Records the rig's drawing calls as SVG elements and checks their number, order and text. The
 * small helpers body(), eyes(), mouth(), walk(), clap() and grabbed() each run one rig call
 * through record(), and the tests then compare whole lists or look at elements by index. An index
 * is a position in the drawing order, so adding or moving a layer shifts the indexes the tests
 * rely on. The tests go from the body over the face to the animated cat poses, where frames must
 * repeat, wrap and move only the parts that belong to the motion.
 */
#include "render/rig/Rig.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using Elements = std::vector<std::string>;

// The painter and this function share the recorder, so its elements can still be read after the
// temporary painter is gone. The result holds one string per element, in drawing order.
Elements record(const std::function<void(const Painter&)>& draw) {
    auto recorder = std::make_shared<SVGRecorder>(true);
    draw(Painter(recorder));
    return recorder->elements;
}

RigPalette paletteOf(Kind kind) {
    return RigPalette(kind, Fur::defaults(kind));
}

Elements body(Kind kind, const RigPalette& palette) {
    return record([&](const Painter& p) { Rig::sitBody(kind, p, palette); });
}

// Counts elements and not occurrences: an element that contains the text twice still counts once.
int countWith(const Elements& elements, const std::string& text) {
    return static_cast<int>(std::count_if(elements.begin(), elements.end(), [&](const std::string& e) {
        return e.find(text) != std::string::npos;
    }));
}

TEST(RigBody, EachKindIssuesItsLayersWhateverThePalette) {
    struct Case {
        Kind kind;
        std::size_t layers;
    };
    const Case cases[] = {
        {Kind::cat, 13},      {Kind::dog, 11},     {Kind::frog, 14},    {Kind::duck, 10},
        {Kind::capybara, 12}, {Kind::raccoon, 17}, {Kind::hamster, 15}, {Kind::penguin, 10},
        {Kind::bunny, 13},    {Kind::fox, 13},     {Kind::panda, 11},   {Kind::owl, 11},
        {Kind::mouse, 13},    {Kind::parrot, 10},  {Kind::turtle, 10},  {Kind::goat, 13},
        {Kind::hedgehog, 8},  {Kind::otter, 13},
    };
    // Makes the table complete: a kind added to the enum fails here until its number of layers is
    // listed.
    ASSERT_EQ(std::size(cases), core::caseCount<Kind>());
    for (const Case& c : cases) {
        SCOPED_TRACE(core::enumId(c.kind));
        EXPECT_EQ(body(c.kind, paletteOf(c.kind)).size(), c.layers);
        // In a silhouette some colours are transparent. The count must stay the same, so the body
        // does not skip layers because of their colour.
        EXPECT_EQ(body(c.kind, RigPalette(c.kind, "#112233", true)).size(), c.layers);
        // Another kind's palette changes colours only, never the layers.
        EXPECT_EQ(body(c.kind, paletteOf(Kind::raccoon)).size(), c.layers);
    }
}

TEST(RigBody, RecordsTheCatExactly) {
    const Elements cat = body(Kind::cat, paletteOf(Kind::cat));
    // Stops the test before the indexes below could run past the end of a shorter list.
    ASSERT_EQ(cat.size(), 13u);
    EXPECT_EQ(cat[0],
              R"x(<path d="M84 104 C104 104 112 86 101 70" fill="none" stroke="#241F2B" stroke-width="12" )x"
              R"x(stroke-linecap="round"/>)x");
    // The tail is the same curve stroked twice, 12 wide in ink and then 6.5 wide in the coat
    // colour. What remains visible of the ink is an outline of (12 - 6.5) / 2 = 2.75 on each side;
    // in the reverse order the ink would cover the fur.
    EXPECT_EQ(cat[1],
              R"x(<path d="M84 104 C104 104 112 86 101 70" fill="none" stroke="#F2994A" stroke-width="6.5" )x"
              R"x(stroke-linecap="round"/>)x");
    EXPECT_EQ(cat[2], R"x(<path d="M33 108 C29 86 40 68 60 68 C80 68 91 86 87 108 Z" fill="#F2994A" )x"
                      R"x(stroke="#241F2B" stroke-width="3" stroke-linejoin="round"/>)x");
    // The belly patch is the cat's own light colour, a fill-only ellipse.
    EXPECT_THAT(cat[3], AllOf(StartsWith(R"x(<path d="M74 93 C)x"), HasSubstr(R"x(fill="#FAD8BA")x"),
                              Not(HasSubstr("stroke"))));
    EXPECT_EQ(cat[8], R"x(<path d="M38.5 33 L40 19 L50 27 Z" fill="#FFB8C6"/>)x");
    // All four whiskers are one path with separate moves, so they count as a single layer. The
    // right pair mirrors the left about x = 60.
    EXPECT_EQ(cat[12], R"x(<path d="M38 54 L25 51 M38 58 L25 60 M82 54 L95 51 M82 58 L95 60" fill="none" )x"
                       R"x(stroke="#241F2B" stroke-width="1.6" stroke-linecap="round"/>)x");
}

TEST(RigBody, OnlyTheCatReadsTheBellyColour) {
    for (const Kind kind : core::allCases<Kind>()) {
        SCOPED_TRACE(core::enumId(kind));
        RigPalette changed = paletteOf(kind);
        // A colour that differs from the usual belly colour, so that every layer reading this
        // member changes its text.
        changed.belly = RGB::fromHex("#123456");
        const Elements before = body(kind, paletteOf(kind));
        const Elements after = body(kind, changed);
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Layer 3 is the cat's belly patch. Every other layer, and every layer of the other
            // kinds, must be unaffected by the change.
            if (kind == Kind::cat && i == 3) {
                EXPECT_THAT(after[i], HasSubstr(R"x(fill="#123456")x"));
            } else {
                EXPECT_EQ(before[i], after[i]) << i;
            }
        }
    }
}

TEST(RigBody, SpecialLayers) {
    // The raccoon's tail is stroked three times; the last pass lays dashed rings over the fur.
    const Elements raccoon = body(Kind::raccoon, paletteOf(Kind::raccoon));
    // Dashes of 6 with gaps of 6 leave the fur visible between the rings. This pass has to come
    // last, or the solid strokes would hide it.
    EXPECT_EQ(raccoon[2], R"x(<path d="M84 104 C104 102 112 86 104 66" fill="none" stroke="#5C6168" )x"
                          R"x(stroke-width="7.5" stroke-dasharray="6 6"/>)x");
    EXPECT_THAT(raccoon[0], HasSubstr(R"x(stroke-width="13" stroke-linecap="round")x"));

    // The capybara's belly is the only translucent layer of any kind.
    for (const Kind kind : core::allCases<Kind>()) {
        // Expects exactly one such element for the capybara and none for any other kind.
        EXPECT_EQ(countWith(body(kind, paletteOf(kind)), "opacity=\"0.55\""), kind == Kind::capybara ? 1 : 0)
            << core::enumId(kind);
    }
    EXPECT_THAT(body(Kind::capybara, paletteOf(Kind::capybara))[1], EndsWith(R"x(opacity="0.55"/>)x"));

    // The dog's floppy ears come after its head.
    const Elements dog = body(Kind::dog, paletteOf(Kind::dog));
    // Layer 6 is the head and layers 9 and 10 are the ears, so the ears hang over it. They mirror
    // each other about x = 60: 33 pairs with 87 and 18 with 102.
    EXPECT_THAT(dog[6], StartsWith(R"x(<path d="M91 47 C)x"));
    EXPECT_THAT(dog[9], StartsWith(R"x(<path d="M33 30 C21 32 18 56 27 66)x"));
    EXPECT_THAT(dog[10], StartsWith(R"x(<path d="M87 30 C99 32 102 56 93 66)x"));

    // The bunny's ears lean outwards, each about its own centre.
    const Elements bunny = body(Kind::bunny, paletteOf(Kind::bunny));
    // The numbers are a turn of 10 degrees, with cosine 0.985 and sine 0.174 written to two
    // decimals. The offsets keep the point (46, 17) in place for this ear and (74, 17) for the
    // other one.
    EXPECT_THAT(bunny[5], EndsWith(R"x( transform="matrix(0.98 -0.17 0.17 0.98 -2.25 8.25)"/>)x"));
    EXPECT_THAT(bunny[6], EndsWith(R"x( transform="matrix(0.98 0.17 -0.17 0.98 4.08 -12.59)"/>)x"));

    // The owl's chevrons are the one stroke-only layer with round joins.
    int roundJoinedLines = 0;
    for (const Kind kind : core::allCases<Kind>()) {
        for (const std::string& e : body(kind, paletteOf(kind))) {
            // Filled shapes also carry round joins, so both conditions are needed to single out
            // pure line work.
            if (e.find("fill=\"none\"") != std::string::npos &&
                e.find("stroke-linejoin") != std::string::npos)
                ++roundJoinedLines;
        }
    }
    EXPECT_EQ(roundJoinedLines, 1);
    EXPECT_EQ(body(Kind::owl, paletteOf(Kind::owl))[6],
              R"x(<path d="M52 82 L55 85 L58 82 M62 82 L65 85 L68 82 M57 92 L60 95 L63 92" fill="none" )x"
              R"x(stroke="#6D4B2F" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>)x");

    // The frog's and the turtle's mouths belong to the body.
    EXPECT_THAT(body(Kind::frog, paletteOf(Kind::frog)).back(),
                StartsWith(R"x(<path d="M40 61 Q60 71 80 61")x"));
    EXPECT_THAT(body(Kind::turtle, paletteOf(Kind::turtle)).back(),
                StartsWith(R"x(<path d="M50 61 Q60 66 70 61")x"));
}

TEST(RigBody, HedgehogQuillsRunOverTheBackAndCloseAlongTheGround) {
    const Elements hedgehog = body(Kind::hedgehog, paletteOf(Kind::hedgehog));
    const std::string& quills = hedgehog.front();
    // The outline begins at the lower left and ends at the mirrored point on the right: 13.67 +
    // 106.33 = 120. Its top lies on the centre line at (60, 30).
    EXPECT_THAT(quills, StartsWith(R"x(<path d="M13.67 93.61 L21.96 82.36 )x"));
    EXPECT_THAT(quills, HasSubstr(" L60 30 "));
    EXPECT_THAT(quills, HasSubstr(R"x( L106.33 93.61 L94 108 L26 108 Z" fill="#8B6B4E" stroke="#241F2B" )x"
                                  R"x(stroke-width="2.5" stroke-linejoin="round"/>)x"));
    // Two of the 28 line commands run along the ground, so 26 follow the starting point over the
    // back. Counting the letter in the whole element works because the attributes and colours
    // contain no capital L.
    EXPECT_EQ(std::count(quills.begin(), quills.end(), 'L'), 28);
    // Rebuilt on every call, the same text every time.
    EXPECT_EQ(body(Kind::hedgehog, paletteOf(Kind::hedgehog)), hedgehog);
}

Elements eyes(Mood mood, const RigPalette& palette) {
    return record([&](const Painter& p) { Rig::eyes(mood, p, palette); });
}

Elements mouth(Mood mood, const RigPalette& palette) {
    return record([&](const Painter& p) { Rig::mouth(mood, p, palette); });
}

TEST(RigFace, EachMoodDrawsItsShapes) {
    struct Case {
        Mood mood;
        std::size_t eyeShapes;
        std::size_t mouthShapes;
    };
    // The neutral 8 are cheeks, eyes, pupils and shines, two of each. Sus has no cheeks and no
    // shines, and the closed or heart-shaped eyes of happy and love need just one shape per eye
    // beside the cheeks.
    const Case cases[] = {
        {Mood::neutral, 8, 1}, {Mood::happy, 4, 1}, {Mood::angry, 10, 2},
        {Mood::sad, 10, 1},    {Mood::love, 4, 1},  {Mood::sus, 6, 1},
    };
    const RigPalette cat = paletteOf(Kind::cat);
    // The colours serve as labels to find cheeks and shines among the shapes. That works because
    // the cat's other eye shapes do not use them.
    const std::string blush = R"x(fill="#FF8FAB")x";
    const std::string shine = R"x(fill="#FFFFFF")x";
    for (const Case& c : cases) {
        SCOPED_TRACE(core::enumId(c.mood));
        const Elements e = eyes(c.mood, cat);
        EXPECT_EQ(e.size(), c.eyeShapes);
        EXPECT_EQ(mouth(c.mood, cat).size(), c.mouthShapes);
        EXPECT_EQ(countWith(e, blush), c.mood == Mood::sus ? 0 : 2);
        const bool shines = c.mood == Mood::neutral || c.mood == Mood::angry || c.mood == Mood::sad;
        EXPECT_EQ(countWith(e, shine), shines ? 2 : 0);
    }
    // Love draws its cheeks with a separate, stronger opacity from the palette, while the neutral
    // face uses the normal one.
    EXPECT_THAT(eyes(Mood::love, cat), Contains(HasSubstr(R"x(opacity="0.85")x")).Times(2));
    EXPECT_THAT(eyes(Mood::neutral, cat), Contains(HasSubstr(R"x(opacity="0.45")x")).Times(2));
}

TEST(RigFace, PaletteShapesTheEyes) {
    // Raccoon eyes have an outline; the cat's have none.
    const Elements raccoon = eyes(Mood::neutral, paletteOf(Kind::raccoon));
    // Index 2 is the first eye, after the two cheeks. The outline comes from the stroke colour and
    // width in the raccoon's palette.
    EXPECT_THAT(raccoon[2], AllOf(HasSubstr(R"x(fill="#F5F2EA")x"), HasSubstr(R"x(stroke-width="1.4")x")));
    EXPECT_THAT(eyes(Mood::neutral, paletteOf(Kind::cat))[2], Not(HasSubstr("stroke")));

    // Tall pupils from the palette, except in the angry glare.
    const Elements cat = eyes(Mood::neutral, paletteOf(Kind::cat));
    // The ellipse starts at its right end, so with the centre at (49, 47) and radii of 1.7 and 4.3
    // it begins at 49 + 1.7 = 50.7 and reaches down to 47 + 4.3 = 51.3.
    EXPECT_THAT(cat[4], StartsWith(R"x(<path d="M50.7 47 C)x"));
    EXPECT_THAT(cat[4], HasSubstr(" 49 51.3 "));
    RigPalette roundPupils = paletteOf(Kind::cat);
    roundPupils.prx = 3;
    roundPupils.pry = 3;
    // The angry eyes have their own pupil size and must not react to the change, while the sus
    // eyes must.
    EXPECT_EQ(eyes(Mood::angry, roundPupils), eyes(Mood::angry, paletteOf(Kind::cat)));
    EXPECT_NE(eyes(Mood::sus, roundPupils), eyes(Mood::sus, paletteOf(Kind::cat)));

    // Cheeks vanish at blush opacity 0, except the love cheeks.
    RigPalette noBlush = paletteOf(Kind::cat);
    noBlush.blushOp = 0;
    // The neutral face loses its two cheeks, 8 - 2 = 6. They are left out altogether and not drawn
    // with zero opacity.
    EXPECT_EQ(eyes(Mood::neutral, noBlush).size(), 6u);
    EXPECT_EQ(eyes(Mood::love, noBlush).size(), 4u);
    // The closed eyes follow the normal blush opacity as well, so only the two lids remain.
    EXPECT_EQ(record([&](const Painter& p) { Rig::closedEyes(p, noBlush); }).size(), 2u);
}

TEST(RigFace, MouthsMoveDownAndSomeKindsHaveNone) {
    RigPalette low = paletteOf(Kind::bunny);
    // The transforms expected below are written for an offset of 3, so the test stops here if the
    // bunny's value changes.
    ASSERT_EQ(low.mouthDy, 3);
    for (const Mood mood : core::allCases<Mood>()) {
        SCOPED_TRACE(core::enumId(mood));
        for (const std::string& e : mouth(mood, low)) {
            EXPECT_THAT(e, EndsWith(R"x( transform="matrix(1 0 0 1 0 3)"/>)x"));
        }
        // Without the offset, the same shapes carry no transform.
        for (const std::string& e : mouth(mood, paletteOf(Kind::cat)))
            EXPECT_THAT(e, Not(HasSubstr("transform")));
        // The owl's palette says it has no mouth, and then no mood draws one.
        EXPECT_TRUE(mouth(mood, paletteOf(Kind::owl)).empty());
    }
    EXPECT_EQ(
        mouth(Mood::angry, paletteOf(Kind::cat))[1],
        R"x(<path d="M57.7 59 L57.7 64 M62.3 59 L62.3 64" fill="none" stroke="#241F2B" stroke-width="1.2"/>)x");

    // Four eye shapes and an open mouth. The mouth keeps its place although this palette has an
    // offset of 3, so the startled face does not use mouthDy.
    const Elements startled = record([&](const Painter& p) { Rig::startledEyes(p, low); });
    ASSERT_EQ(startled.size(), 5u);
    EXPECT_THAT(startled[4], AllOf(StartsWith(R"x(<path d="M63 62.5 C)x"), HasSubstr(R"x(fill="#7A2E3A")x"),
                                   Not(HasSubstr("transform"))));
    // A kind without a mouth keeps the four eye shapes and loses the fifth element.
    EXPECT_EQ(record([&](const Painter& p) { Rig::startledEyes(p, paletteOf(Kind::owl)); }).size(), 4u);
}

TEST(RigPoses, PeekIsTheSameForEveryFaceSetting) {
    const RigPalette cat = paletteOf(Kind::cat);
    const Elements peek = record([&](const Painter& p) { Rig::catPeek(p, cat); });
    EXPECT_EQ(peek.size(), 19u);
    // Changes each face setting to a value the cat does not have. An unchanged recording then
    // proves that the peeking cat reads none of them and draws its own fixed face.
    RigPalette odd = cat;
    odd.eyeSw = 2;
    odd.eyeStroke = RGB::fromHex("#FF0000");
    odd.prx = 4;
    odd.pry = 1;
    odd.hasMouth = false;
    odd.mouthDy = 5;
    EXPECT_EQ(record([&](const Painter& p) { Rig::catPeek(p, odd); }), peek);
    EXPECT_EQ(peek[14], R"x(<path d="M54 82 Q57 85.5 60 82 Q63 85.5 66 82" fill="none" stroke="#241F2B" )x"
                        R"x(stroke-width="2" stroke-linecap="round"/>)x");
}

// The walk's elements, with the bob translation left out where it rounds to nothing: at frame 3 the
// phase misses zero by a rounding error, which moves nothing.
Elements walk(int frame, int frames = 6) {
    Elements elements =
        record([&](const Painter& p) { Rig::catWalk(p, paletteOf(Kind::cat), frame, frames); });
    // The tiny shift prints as 0, but the attribute itself is still written. Without removing it,
    // frame 3 would differ from frame 0 in text although both show the same picture.
    const std::string unmoved = R"x( transform="matrix(1 0 0 1 0 0)")x";
    for (std::string& e : elements) {
        if (const auto at = e.find(unmoved); at != std::string::npos) e.erase(at, unmoved.size());
    }
    return elements;
}

TEST(RigPoses, WalkCyclesThroughThreePoses) {
    EXPECT_EQ(walk(0).size(), 20u);
    // The equal pairs are those of a sine taken in steps of 60 degrees: it is zero at frames 0 and
    // 3, equally high at 1 and 2 and equally low at 4 and 5. Six frames therefore show three
    // poses.
    EXPECT_EQ(walk(0), walk(3));
    EXPECT_EQ(walk(1), walk(2));
    EXPECT_EQ(walk(4), walk(5));
    EXPECT_NE(walk(0), walk(1));
    EXPECT_NE(walk(1), walk(4));
    EXPECT_EQ(walk(6), walk(0));
    // Frames wrap in both directions, so the frame before the first is the last one.
    EXPECT_EQ(walk(-1), walk(5));
    // A cycle of zero frames cannot be used as a divisor; it gives the resting pose whatever the
    // frame.
    EXPECT_EQ(walk(7, 0), walk(0));

    const Elements still = walk(0);
    EXPECT_THAT(still[0], StartsWith(R"x(<path d="M32 70 C16 66 12 48 21 38")x"));
    EXPECT_THAT(still[6], Not(HasSubstr("transform")));
    // Legs turn about their hips; the raised body carries the bob, the legs never do.
    const Elements raised = walk(1);
    EXPECT_THAT(raised[0], AllOf(StartsWith(R"x(<path d="M32 70 C16 66 14.6 48 23.6 38")x"),
                                 EndsWith(R"x( transform="matrix(1 0 0 1 0 -1.3)"/>)x")));
    // Elements 2 to 5 are the four legs. If they carried the bob, the feet would leave the ground
    // together with the body.
    for (int leg = 2; leg < 6; ++leg)
        EXPECT_THAT(raised[leg], Not(HasSubstr("matrix(1 0 0 1 0 -1.3)")));
    for (int part = 6; part < 20; ++part) {
        EXPECT_THAT(raised[part], EndsWith(R"x( transform="matrix(1 0 0 1 0 -1.3)"/>)x")) << part;
    }
    // This leg is turned by 12 degrees about a point near (44.5, 80): cosine 0.978 and sine 0.208
    // round to the numbers shown. Even in the resting pose the legs are therefore not straight.
    EXPECT_THAT(still[2], EndsWith(R"x( transform="matrix(0.98 0.21 -0.21 0.98 17.61 -7.5)"/>)x"));
}

Elements clap(int frame) {
    return record([&](const Painter& p) { Rig::catClap(p, paletteOf(Kind::cat), frame); });
}

TEST(RigPoses, ClapClosesOnEvenFrames) {
    // The closed clap has one element more than the open one: the last, in its own orange, checked
    // at the end of this test.
    EXPECT_EQ(clap(0).size(), 25u);
    EXPECT_EQ(clap(1).size(), 24u);
    EXPECT_EQ(clap(0), clap(2));
    // In C++ the remainder of -1 by 2 is -1 and not 1, so a negative odd frame has to be
    // recognised as odd and not merely compared with 1.
    EXPECT_EQ(clap(-1), clap(1));
    EXPECT_THAT(clap(0)[18], StartsWith(R"x(<path d="M40 92 L53 83")x"));
    // When open, the arms end at x = 50 and 70, an equal distance from the centre line at 60.
    // Closing moves the left one inwards to 53.
    EXPECT_THAT(clap(1)[18], StartsWith(R"x(<path d="M40 92 L50 83")x"));
    EXPECT_THAT(clap(1)[19], StartsWith(R"x(<path d="M80 92 L70 83")x"));
    EXPECT_THAT(clap(0)[20], HasSubstr(R"x(stroke="#F2994A" stroke-width="5.5")x"));
    EXPECT_THAT(clap(0)[24], HasSubstr(R"x(stroke="#FF7A3D")x"));
}

Elements grabbed(int frame) {
    return record([&](const Painter& p) { Rig::catGrabbed(p, paletteOf(Kind::cat), frame); });
}

TEST(RigPoses, GrabbedCatSwingsUnderAStillHand) {
    EXPECT_EQ(grabbed(0).size(), 21u);
    // The cycle has four frames: the cat hangs straight at 0 and 2 and swings one way at 1 and the
    // other way at 3.
    EXPECT_EQ(grabbed(0), grabbed(2));
    EXPECT_EQ(grabbed(0), grabbed(4));
    EXPECT_EQ(grabbed(-1), grabbed(3));
    EXPECT_THAT(grabbed(0)[0], Not(HasSubstr("transform")));
    const Elements right = grabbed(1);
    // The last element is the hand, which is checked separately below, so the loop stops one
    // short. Writing i + 1 on the left avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < right.size(); ++i) {
        // A turn of 3 degrees about (60, 10), close to where the hand holds the cat. The cosine of
        // 0.9986 prints as 1, so only the sine of 0.05 and the offsets show the turn.
        EXPECT_THAT(right[i], EndsWith(R"x( transform="matrix(1 0.05 -0.05 1 0.61 -3.13)"/>)x")) << i;
    }
    EXPECT_THAT(grabbed(3)[0], EndsWith(R"x( transform="matrix(1 -0.05 0.05 1 -0.44 3.15)"/>)x"));
    for (int frame = 0; frame < 4; ++frame) {
        // The hand is drawn last, over the cat, and has to be free of the swing in each of the
        // four frames.
        EXPECT_THAT(grabbed(frame).back(),
                    AllOf(StartsWith(R"x(<path d="M50 10 L50 4 C)x"),
                          HasSubstr(R"x(fill="#FFFFFF" stroke="#241F2B" stroke-width="2")x"),
                          Not(HasSubstr("transform"))));
    }
    // The hand can also be drawn alone for other kinds; its last argument moves it straight down,
    // here by 6.
    const Elements lowered = record([&](const Painter& p) { Rig::hand(p, paletteOf(Kind::dog), 6); });
    ASSERT_EQ(lowered.size(), 1u);
    EXPECT_THAT(lowered[0], EndsWith(R"x( transform="matrix(1 0 0 1 0 6)"/>)x"));
}

TEST(RigPoses, SleepingCatBreathesUnderRisingLetters) {
    const RigPalette cat = paletteOf(Kind::cat);
    const auto sleep = [&](int frame) {
        return record([&](const Painter& p) { Rig::catSleep(p, cat, frame); });
    };
    const Elements out = sleep(0);
    // The first 13 elements are the cat and the last three are the letters.
    ASSERT_EQ(out.size(), 16u);
    for (const std::string& e : out)
        EXPECT_THAT(e, Not(HasSubstr("transform")));
    const Elements in = sleep(1);
    // Breathing in stretches the cat upwards by 2 percent. The line y = 106 stays in place, since
    // 106 * 1.02 - 2.12 = 106, so the cat does not lift off the ground.
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_THAT(in[i], EndsWith(R"x( transform="matrix(1 0 0 1.02 0 -2.12)"/>)x")) << i;
    }
    EXPECT_EQ(in[13], R"x(<text x="74" y="48.5" font-size="12" font-weight="700" )x"
                      R"x(font-family="system-ui, -apple-system, sans-serif" fill="#6B6478">z</text>)x");
    // The letters rise by changing their y and not by a transform, which keeps the stretch of the
    // body from distorting them.
    EXPECT_THAT(in[15], AllOf(HasSubstr(R"x(x="96" y="22.5" font-size="20")x"), Not(HasSubstr("transform"))));

    const auto letters = [&](const RigPalette& palette, int frame) {
        return record([&](const Painter& p) { Rig::zzz(p, palette, frame); });
    };
    // The rise is 1.5 per frame and starts again after three frames. The middle letter rests at
    // 38, so it stands at 36.5 in frame 1 and at 35 in frame 2.
    const double rises[] = {0, 1.5, 3, 0};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_THAT(letters(cat, frame)[1],
                    HasSubstr("y=\"" + SVGRecorder::number(38 - rises[frame]) + "\""));
    }
    RigPalette silent = cat;
    // A clear letter colour leaves the letters out entirely, so the list is empty and holds no
    // invisible text.
    silent.zz = RGB::clear;
    EXPECT_TRUE(letters(silent, 0).empty());
    // Breathing follows the frame's parity; the letters follow it modulo 3.
    const Elements again = sleep(2);
    // At frame 2 the cat is back at rest while the letters stand at their highest, so only the 13
    // cat elements can be compared with frame 0.
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 13, again.begin()));
}

} // namespace
} // namespace kobble::render
