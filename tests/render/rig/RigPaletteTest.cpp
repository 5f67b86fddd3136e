/*
 * Pins down how a kind and a coat colour turn into the full set of drawing colours and face
 * measures. Most expected colours are derived from the coat with the same mixing function, and the
 * rest are fixed values shared as constants. The tests move from the effect of a light or dark
 * coat, through kinds whose eyes ignore the coat, to the table of values per kind, and end with
 * unreadable coats and silhouettes. Each palette is built on the spot, so the tests do not depend
 * on each other.
 */
#include "render/rig/RigPalette.hpp"

#include "render/rig/Fur.hpp"

#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

RGB hex(const char* text) {
    return RGB::fromHex(text);
}

// The fixed colours that several tests expect: ink for features on light ground, the others for
// features on dark ground.
const RGB ink = hex("#241f2b");
const RGB yellowEye = hex("#F2D14B");
const RGB paleEye = hex("#F5F2EA");
const RGB paleLine = hex("#e6e1ee");
const RGB paleDetail = hex("#c7c1d2");

TEST(RigPalette, LightCatAndDarkCatTakeOppositeEyeAndEarColours) {
    const RigPalette light(Kind::cat, "#F2994A");
    const RGB f = hex("#F2994A");
    // Mixing moves each channel the given share of the way towards the target. The red channel of
    // this coat is 242, so the belly gets 242 + 13 * 0.62, about 250.
    EXPECT_EQ(light.belly, f.mixed(255, 0.62));
    EXPECT_EQ(light.light, f.mixed(255, 0.6));
    EXPECT_EQ(light.shade, f.mixed(0, 0.3));
    EXPECT_EQ(light.earIn, hex("#FFB8C6"));
    EXPECT_EQ(light.eye, ink);
    EXPECT_EQ(light.lid, ink);
    EXPECT_EQ(light.brow, ink);
    EXPECT_EQ(light.detail, ink);

    const RigPalette dark(Kind::cat, "#1A1A1E");
    const RGB d = hex("#1A1A1E");
    // A dark coat is lightened far less: red 26 rises to about 63, where the share of a light coat
    // would lift it to 168.
    EXPECT_EQ(dark.belly, d.mixed(255, 0.16));
    EXPECT_EQ(dark.earIn, hex("#7a5866"));
    EXPECT_EQ(dark.eye, yellowEye);
    EXPECT_EQ(dark.lid, yellowEye);
    EXPECT_EQ(dark.lid2, paleLine);
    EXPECT_EQ(dark.brow, paleLine);
    EXPECT_EQ(dark.detail, paleDetail);
    EXPECT_EQ(dark.lidFill, d);
}

TEST(RigPalette, EyeAreaDecidesEyesWhateverTheCoat) {
    // Grey, white and black coats cover both sides of any brightness limit. If one of the kinds
    // below chose its eyes by the coat, at least one round would fail.
    for (const char* coat : {"#9AA0A8", "#FFFFFF", "#000000"}) {
        SCOPED_TRACE(coat);
        const RigPalette raccoon(Kind::raccoon, coat);
        // The raccoon's eyes lie on a fixed dark patch, so they are pale even on a white coat.
        EXPECT_EQ(raccoon.lidFill, hex("#3A3D42"));
        EXPECT_EQ(raccoon.eye, paleEye);
        EXPECT_EQ(raccoon.lid, paleEye);
        EXPECT_EQ(raccoon.eyeStroke, ink);
        EXPECT_EQ(raccoon.eyeSw, 1.4);
        EXPECT_EQ(raccoon.prx, 2.6);
        EXPECT_EQ(raccoon.pry, 3.2);
        EXPECT_EQ(raccoon.detail, ink);

        const RigPalette panda(Kind::panda, coat);
        // The panda's patch does follow the coat, but it is darkened so strongly that a white coat
        // still gives 255 * 0.18, about 46. The eyes can therefore stay pale for every coat tried.
        EXPECT_EQ(panda.mask, hex(coat).mixed(0, 0.82));
        EXPECT_EQ(panda.lidFill, panda.mask);
        EXPECT_EQ(panda.eye, paleEye);
        EXPECT_EQ(panda.lid, paleEye);

        const RigPalette hedgehog(Kind::hedgehog, coat);
        // Ink eyes even on a black coat, and no outline: the stroke colour is clear and its width
        // is zero.
        EXPECT_EQ(hedgehog.eye, ink);
        EXPECT_EQ(hedgehog.eyeStroke, RGB::clear);
        EXPECT_EQ(hedgehog.eyeSw, 0);

        const RigPalette capybara(Kind::capybara, coat);
        EXPECT_EQ(capybara.detail, paleDetail);
    }
    // This coat is dark, yet the eyes are ink, while the detail colour is the pale one. Eyes and
    // details are thus decided separately.
    const RigPalette penguin(Kind::penguin, "#2F3A4A");
    EXPECT_EQ(penguin.eye, ink);
    EXPECT_EQ(penguin.lid, ink);
    EXPECT_EQ(penguin.detail, paleDetail);
    EXPECT_EQ(penguin.prx, 1.7);
    EXPECT_EQ(penguin.pry, 4.3);
}

TEST(RigPalette, GoatLightensLessWhenItsCoatIsVeryLight) {
    for (const char* coat : {"#FFFFFF", "#ECE7DF"}) {
        EXPECT_EQ(RigPalette(Kind::goat, coat).light, hex(coat).mixed(255, 0.6)) << coat;
    }
    // A middle grey of 128 is lightened by 0.7 to about 217; the 0.6 used for very light coats
    // would give 204.
    EXPECT_EQ(RigPalette(Kind::goat, "#808080").light, hex("#808080").mixed(255, 0.7));
}

TEST(RigPalette, PerKindNumbersAndMarkings) {
    struct Case {
        Kind kind;
        double mouthDy;
        bool hasMouth;
    };
    // The loop below runs over this table and not over the enum, so a new kind needs its own row
    // here. The kinds without a mouth of their own all have an offset of 0.
    const Case cases[] = {
        {Kind::cat, 0, true},     {Kind::dog, 2, true},      {Kind::frog, 0, false},
        {Kind::duck, 0, false},   {Kind::capybara, 3, true}, {Kind::raccoon, 2, true},
        {Kind::hamster, 0, true}, {Kind::penguin, 0, false}, {Kind::bunny, 3, true},
        {Kind::fox, 2, true},     {Kind::panda, 3, true},    {Kind::owl, 0, false},
        {Kind::mouse, 4, true},   {Kind::parrot, 0, false},  {Kind::turtle, 0, false},
        {Kind::goat, 0, false},   {Kind::hedgehog, 6, true}, {Kind::otter, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::enumId(c.kind));
        const RigPalette palette(c.kind, Fur::defaults(c.kind));
        EXPECT_EQ(palette.mouthDy, c.mouthDy);
        EXPECT_EQ(palette.hasMouth, c.hasMouth);
        // The coat is kept as it was given; the other colours are derived beside it and do not
        // alter it.
        EXPECT_EQ(palette.fur, RGB::fromHex(Fur::defaults(c.kind)));
        EXPECT_EQ(palette.blushOp, 0.45);
        EXPECT_EQ(palette.blushLove, 0.85);
        EXPECT_EQ(palette.pupil, ink);
        EXPECT_EQ(palette.handInk, ink);
        // Only the cat has its own belly colour.
        if (c.kind != Kind::cat) {
            EXPECT_EQ(palette.belly, palette.light);
        }
    }
    // The share of darkening or lightening differs between kinds, so these lines check one chosen
    // colour for each of several kinds. The masks of fox and goat are fixed colours instead of
    // mixes.
    const RGB capyFur = hex("#A47551");
    EXPECT_EQ(RigPalette(Kind::capybara, "#A47551").shade, capyFur.mixed(0, 0.22));
    EXPECT_EQ(RigPalette(Kind::turtle, "#7FB069").shade, hex("#7FB069").mixed(0, 0.42));
    EXPECT_EQ(RigPalette(Kind::owl, "#9C6B43").face, hex("#9C6B43").mixed(255, 0.72));
    EXPECT_EQ(RigPalette(Kind::fox, "#E8782A").mask, hex("#3A2A26"));
    EXPECT_EQ(RigPalette(Kind::goat, "#ECE7DF").mask, hex("#4A4048"));
    EXPECT_EQ(RigPalette(Kind::bunny, "#E9DCCB").light, hex("#E9DCCB").mixed(255, 0.75));
    EXPECT_EQ(RigPalette(Kind::frog, "#7BC86C").light, hex("#7BC86C").mixed(255, 0.62));
}

TEST(RigPalette, UnreadableCoatIsABlackCoatWithLightEyes) {
    const RigPalette palette(Kind::dog, "not a colour");
    EXPECT_EQ(palette.fur, hex("#000000"));
    // Black counts as a dark coat, so the dog gets the same yellow eyes and lids as the dark cat.
    EXPECT_EQ(palette.eye, yellowEye);
    EXPECT_EQ(palette.lid, yellowEye);
    // The dog's whiskers are judged on a fixed light colour, not on its coat.
    EXPECT_EQ(palette.detail, ink);
}

TEST(RigPalette, SilhouettePaintsEverythingButTheHandInTheCoat) {
    for (const Kind kind : core::allCases<Kind>()) {
        SCOPED_TRACE(core::enumId(kind));
        const RigPalette normal(kind, Fur::defaults(kind));
        const RigPalette s(kind, Fur::defaults(kind), true);
        const RGB f = normal.fur;
        // Pointers allow one loop over many members. The list is written by hand, so a colour
        // added to the palette is tested only once it is named here or in the list below.
        for (const RGB* colour :
             {&s.fur,   &s.ink,   &s.belly,        &s.light,        &s.shade,  &s.mask,  &s.face,
              &s.ring,  &s.bill,  &s.billLine,     &s.citrus,       &s.leaf,   &s.toes,  &s.eye,
              &s.pupil, &s.shine, &s.nose,         &s.earIn,        &s.detail, &s.mouth, &s.teeth,
              &s.lid,   &s.lid2,  &s.lidFill,      &s.brow,         &s.heart,  &s.white, &s.accent,
              &s.zz,    &s.blush, &s.hamsterMouth, &s.hamsterTooth, &s.horn}) {
            EXPECT_EQ(*colour, f);
        }
        // These are fully transparent instead of coat-coloured, since tears or an outline in the
        // coat colour would still change the shape of the shadow.
        for (const RGB* gone : {&s.eyeStroke, &s.anger, &s.tear, &s.sweat})
            EXPECT_EQ(gone->a, 0);
        EXPECT_EQ(s.eyeSw, 0);
        EXPECT_EQ(s.blushOp, 0);
        EXPECT_EQ(s.blushLove, 0);
        // The hand holding the pet is not part of the silhouette and stays white with its normal
        // ink.
        EXPECT_EQ(s.hand, RGB::white);
        EXPECT_EQ(s.handInk, normal.handInk);
        // The measures are left alone: a silhouette changes colours and opacities, not geometry.
        EXPECT_EQ(s.prx, normal.prx);
        EXPECT_EQ(s.pry, normal.pry);
        EXPECT_EQ(s.mouthDy, normal.mouthDy);
        EXPECT_EQ(s.hasMouth, normal.hasMouth);
    }
}

} // namespace
} // namespace kobble::render
