/*
 * Checks the pet drawing through three outputs: the list of elements recorded from a draw call,
 * the finished SVG text, and pixels of a rendered image. Most tests build a pet with look(),
 * record it with drawn() and compare two whole recordings, so they state which arguments must or
 * must not change the picture without fixing the shapes themselves. A reading is the reduced form
 * of those arguments: it is tested both for drawing the same picture and for being equal where the
 * picture is equal. The tests share no state and can run in any order.
 */
#include "render/pet/PetArtwork.hpp"

#include "render/fixtures/Canvas.hpp"
#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using core::Pose;

// Builds a pet in the default coat of its kind. The fourth field, the ride style, stays empty
// here; the one test that needs a rider fills in PetLook directly.
PetLook look(Kind kind, std::vector<OutfitPiece> outfit = {}, bool faceView = false) {
    return {kind, std::string(Fur::defaults(kind)), std::move(outfit), std::nullopt, faceView};
}

// The recording is a list of strings in drawing order, so == on two results compares shapes,
// colours and order at once. Mood comes last here to have a default, while PetArtwork::draw takes
// it before the frame. Silhouette and palette are left at the defaults of draw.
std::vector<std::string> drawn(const PetLook& pet, Pose pose, int frame, Mood mood = Mood::neutral) {
    return test::record([&](const Painter& p) { PetArtwork::draw(pet, pose, mood, frame, p); });
}

TEST(PetArtwork, CanvasMeasuresAndFrameCounts) {
    // The pet occupies 120 units of a 140-unit canvas, so a size of 60 needs 60 * 140 / 120 = 70
    // points.
    EXPECT_DOUBLE_EQ(PetArtwork::canvasPoints(60), 70);
    EXPECT_DOUBLE_EQ(PetArtwork::headTopHeight(Kind::penguin, 120), 95);
    // The height scales with the size: 70.4 at size 96 is 88 at size 120, where the penguin
    // reaches 95. The product is not exact in binary, hence the tolerance.
    EXPECT_NEAR(PetArtwork::headTopHeight(Kind::cat, 96), 70.4, 1e-12);
    EXPECT_DOUBLE_EQ(PetArtwork::footAnchorY, 20.0 / 140);
    const std::vector<std::pair<Pose, int>> counts{
        {Pose::sit, 2},     {Pose::walk, 6}, {Pose::grabbed, 4}, {Pose::peek, 1},   {Pose::carry, 1},
        {Pose::stretch, 1}, {Pose::run, 6},  {Pose::climb, 6},   {Pose::dance, 16}, {Pose::dizzy, 2}};
    for (const auto& [pose, count] : counts)
        EXPECT_EQ(PetArtwork::frameCount(pose), count) << core::enumId(pose);
}

TEST(PetArtwork, SvgWrapsTheCanvasWithItsHeaderAndFooter) {
    const PetLook cat = look(Kind::cat);
    const std::string plain = PetArtwork::svg(cat, Pose::sit, Mood::happy, 0);
    // The prefix runs on to the opening bracket of the first shape, so it also shows that nothing
    // stands between the group and the drawing. The shift by 10 is the margin around the 120-unit
    // art.
    EXPECT_TRUE(plain.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 140 140\" "
                                  "aria-hidden=\"true\"><g transform=\"translate(10 10)\"><"));
    EXPECT_TRUE(plain.ends_with("</g></svg>\n"));
    EXPECT_EQ(plain.find("<title>"), std::string::npos);

    // With flipping and a title, role and title replace aria-hidden. The title text is escaped,
    // but only the less-than sign and the ampersand change; the greater-than sign stays as it is.
    // Read from the right, the transform adds the margin and then mirrors within the canvas, so
    // art x = 0 lands at 140 - 10 = 130.
    const std::string titled = PetArtwork::svg(cat, Pose::sit, Mood::happy, 0, true, "<& B>");
    EXPECT_TRUE(
        titled.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 140 140\" role=\"img\">"
                           "<title>&lt;&amp; B></title>"
                           "<g transform=\"translate(140 0) scale(-1 1) translate(10 10)\"><"));
    // The same elements inside, whatever the wrapping.
    const auto inside = [](const std::string& svg) {
        return svg.substr(svg.find("\">", svg.find("<g")) + 2);
    };
    EXPECT_EQ(inside(plain), inside(titled));
}

TEST(PetArtwork, FramesWrapIntoTheirCycleAlsoBelowZero) {
    const PetLook dog = look(Kind::dog, {}, true);
    // Walk has 6 frames: 7 wraps to 1 and -1 wraps to 5. The remainder operator alone would give
    // -1 for the second, so negative frames need their own correction. Frames 1 and 4 must differ,
    // or the equalities would also hold for a walk that stands still.
    EXPECT_EQ(drawn(dog, Pose::walk, 7), drawn(dog, Pose::walk, 1));
    EXPECT_EQ(drawn(dog, Pose::walk, -1), drawn(dog, Pose::walk, 5));
    EXPECT_NE(drawn(dog, Pose::walk, 1), drawn(dog, Pose::walk, 4));
    EXPECT_EQ(drawn(dog, Pose::grabbed, -1), drawn(dog, Pose::grabbed, 3));
    for (const Pose pose : core::allCases<Pose>()) {
        // The ends of the int range catch frame arithmetic that fails on extreme values, and each
        // pose is tried on both a dog that faces the viewer and a plain cat.
        for (const int frame : {INT_MIN, -7, INT_MAX}) {
            EXPECT_NO_THROW(drawn(dog, pose, frame));
            EXPECT_NO_THROW(drawn(look(Kind::cat), pose, frame));
        }
    }
}

TEST(PetArtwork, PoseFacesFollowThePoseNotTheMood) {
    const PetLook fox = look(Kind::fox);
    // Clap and stretch are happy, fight angry, whatever the mood; the walk shows only sad and angry.
    EXPECT_EQ(drawn(fox, Pose::clap, 0, Mood::sad), drawn(fox, Pose::clap, 0, Mood::happy));
    EXPECT_EQ(drawn(fox, Pose::fight, 1, Mood::love), drawn(fox, Pose::fight, 1, Mood::angry));
    const PetLook facing = look(Kind::fox, {}, true);
    EXPECT_EQ(drawn(facing, Pose::walk, 2, Mood::love), drawn(facing, Pose::walk, 2, Mood::neutral));
    // Sad has to change the walk; without this check the love and neutral comparison would also
    // pass if the walk ignored every mood.
    EXPECT_NE(drawn(facing, Pose::walk, 2, Mood::sad), drawn(facing, Pose::walk, 2, Mood::neutral));
}

// Every pose, mood and frame of a plain cat, a dressed dog, a dog facing the viewer and a rider:
// the reading draws exactly what the arguments it came from draw.
TEST(PetArtwork, AReadingDrawsWhatItsArgumentsDraw) {
    const std::vector<PetLook> looks{
        look(Kind::cat),
        look(Kind::dog, {{"bowtie", "#3D7BE5", "neck", std::nullopt}}),
        look(Kind::dog, {}, true),
        {Kind::cat, std::string(Fur::defaults(Kind::cat)), {}, RideStyle::bike, true}};
    for (const PetLook& pet : looks) {
        for (const Pose pose : core::allCases<Pose>()) {
            for (const Mood mood : core::allCases<Mood>()) {
                // One frame past the cycle, which wraps round.
                for (int frame = 0; frame <= PetArtwork::frameCount(pose); ++frame) {
                    for (const bool faceView : {false, true}) {
                        // The loop sets faceView itself, so each of the four looks is tried both
                        // ways whatever value it was listed with.
                        PetLook asked = pet;
                        asked.faceView = faceView;
                        const PetArtwork::Reading r = PetArtwork::reading(asked, pose, mood, frame);
                        // The pose is passed on unchanged, while look, frame and mood come from
                        // the reading. An ASSERT stops at the first difference, which keeps one
                        // broken pose from filling the log with the rest of the nested loops.
                        ASSERT_EQ(drawn(r.look, pose, r.frame, r.mood), drawn(asked, pose, frame, mood))
                            << core::enumId(pose) << " " << core::enumId(mood) << " frame " << frame << " "
                            << core::enumId(pet.kind) << (faceView ? " facing the viewer" : "");
                    }
                }
            }
        }
    }
}

TEST(PetArtwork, AReadingKeepsWhatTheDrawingShows) {
    const PetLook dog = look(Kind::dog, {}, true);
    const auto read = [&](Pose pose, Mood mood, int frame) {
        return PetArtwork::reading(dog, pose, mood, frame);
    };
    // Frame 8 wraps to 2 and happy becomes neutral, because the walk looks the same for both.
    // Equal pictures thus give equal readings.
    EXPECT_EQ(read(Pose::walk, Mood::happy, 8), read(Pose::walk, Mood::neutral, 2));
    EXPECT_EQ(read(Pose::walk, Mood::sad, 2).mood, Mood::sad);
    EXPECT_TRUE(read(Pose::walk, Mood::sad, 2).look.faceView);
    // Sitting looks the same with either setting of faceView, so the reading clears it; the walk
    // above keeps it.
    EXPECT_FALSE(read(Pose::sit, Mood::sad, 0).look.faceView);
    // The two sitting frames collapse into one reading, but the mood still counts. Sleep is the
    // reverse: the mood is dropped and the frame is kept.
    EXPECT_EQ(read(Pose::sit, Mood::love, 1), read(Pose::sit, Mood::love, 0));
    EXPECT_NE(read(Pose::sit, Mood::love, 0), read(Pose::sit, Mood::sad, 0));
    EXPECT_EQ(read(Pose::sleep, Mood::love, 1), read(Pose::sleep, Mood::sad, 1));
    EXPECT_NE(read(Pose::sleep, Mood::sad, 1), read(Pose::sleep, Mood::sad, 0));
}

TEST(PetArtwork, AGivenPaletteWinsOverTheSilhouetteSwitch) {
    const PetLook owl = look(Kind::owl);
    // The palette has its own coat colour and is not a silhouette, so a draw call that let the
    // switch win would record other colours.
    const RigPalette palette(Kind::owl, "#336699");
    const auto with = [&](bool silhouette) {
        return test::record([&](const Painter& p) {
            PetArtwork::draw(owl, Pose::fly, Mood::happy, 1, p, silhouette, &palette);
        });
    };
    EXPECT_EQ(with(true), with(false));
    EXPECT_NE(
        test::record([&](const Painter& p) { PetArtwork::draw(owl, Pose::fly, Mood::happy, 1, p, true); }),
        with(false));
}

TEST(PetArtwork, ImageSidesAreBoundedAndFlippingMirrors) {
    test::ensureGuiApplication();
    const PetLook cat = look(Kind::cat, {{"balloon", "#E5484D", "hand", std::nullopt}});
    // A size of zero, a size that is not a number and sizes far too large give an empty result
    // instead of an image.
    EXPECT_FALSE(PetArtwork::image(cat, Pose::sit, Mood::neutral, 0, 0, 2));
    EXPECT_FALSE(PetArtwork::image(cat, Pose::sit, Mood::neutral, 0, NAN, 2));
    EXPECT_FALSE(PetArtwork::image(cat, Pose::sit, Mood::neutral, 0, 1e6, 2));
    EXPECT_FALSE(PetArtwork::boxImage("Mia", cat, 0, 1e9, 1));
    const auto image = PetArtwork::image(cat, Pose::sit, Mood::neutral, 0, 96, 1.5);
    ASSERT_TRUE(image);
    // A size of 96 needs a canvas of 96 * 140 / 120 = 112 points, and 112 * 1.5 is 168 pixels.
    EXPECT_EQ(image->width(), 168);
    // The balloon floats on the right at (100, 46); mirrored it floats on the left.
    const auto flipped = PetArtwork::image(cat, Pose::sit, Mood::neutral, 0, 96, 1.5, true);
    // Mirroring maps art x to 120 - x, so 100 becomes 20. The old place must then be fully
    // transparent, which rules out a balloon drawn on both sides.
    EXPECT_EQ(test::at(*image, 100, 46), QColor("#E5484D"));
    EXPECT_EQ(test::at(*flipped, 20, 46), QColor("#E5484D"));
    EXPECT_EQ(test::at(*flipped, 100, 46).alpha(), 0);
}

TEST(PetArtwork, PlainCatsUseTheCatRigAndDressedCatsTheGenericPoses) {
    const PetLook plain = look(Kind::cat);
    const PetLook dressed = look(Kind::cat, {{"crown", "#F6C445", "head", std::nullopt}});
    // The generic grabbed pose hangs the sitting body 8 lower; the cat rig draws its own figure.
    EXPECT_EQ(test::countContaining(drawn(plain, Pose::grabbed, 0), "matrix(1 0 0 1 0 8)"), 0);
    EXPECT_GT(test::countContaining(drawn(dressed, Pose::grabbed, 0), "matrix(1 0 0 1 0 8)"), 10);
    // Every cat claps with the cat rig; dressed, the crown is added on top.
    const auto clap = drawn(plain, Pose::clap, 0);
    const auto dressedClap = drawn(dressed, Pose::clap, 0);
    // The length is asserted first because std::equal below reads as many elements from the
    // dressed list as the plain one has.
    ASSERT_GT(dressedClap.size(), clap.size());
    EXPECT_TRUE(std::equal(clap.begin(), clap.end(), dressedClap.begin()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
