/*
 * Turns a kind and a coat colour text into the full set of colours and numbers for drawing one
 * pet. lookOf supplies what depends on the kind, and the constructor derives the rest from that,
 * from the coat and from two darkness tests. Fields are plain copies, so ink has to be set before
 * the fields that take its value, and a later change to ink does not reach them. The silhouette
 * step overwrites finished fields and therefore has to come last.
 */
#include "render/rig/RigPalette.hpp"

namespace kobble::render {

namespace {

using core::Kind;

RGB hex(std::string_view text) {
    return RGB::fromHex(text);
}

bool isDark(const RGB& colour) {
    // The limit itself counts as light: only a luminance below 0.32 is dark.
    return colour.luminance() < 0.32;
}

// What differs between kinds; everything else is fixed or derived from the coat.
struct KindLook {
    RGB light;
    double shadeBy; // the shade is the coat darkened by this fraction
    RGB mask;
    RGB face;
    RGB eyeArea;    // the colour around the eyes: decides eye and lid colours
    RGB detailBase; // the colour whiskers and line mouths are drawn on
    double mouthDy;
    bool hasMouth;
};

// The returned values are matched to the KindLook fields by position. Several neighbours are all
// RGB, so two swapped colours would still compile; keep the order light, shadeBy, mask, face,
// eyeArea, detailBase, mouthDy, hasMouth.
KindLook lookOf(Kind kind, const RGB& f) {
    const RGB grey = hex("#3A3D42");
    const RGB paleFace = hex("#F5F7FA");
    const RGB lighter = f.mixed(255, 0.6);
    switch (kind) {
    case Kind::cat:
        return {lighter, 0.3, grey, paleFace, f, f, 0, true};
    case Kind::dog:
        // A fixed light detail base keeps the dog's whiskers and line mouth in ink, even on a dark
        // coat.
        return {lighter, 0.3, grey, paleFace, f, hex("#EEEEEE"), 2, true};
    case Kind::frog:
        return {f.mixed(255, 0.62), 0.3, grey, paleFace, f, f, 0, false};
    case Kind::duck:
        return {lighter, 0.3, grey, paleFace, f, f, 0, false};
    case Kind::capybara:
        return {lighter, 0.22, grey, paleFace, f, hex("#6B4A31"), 3, true};
    case Kind::raccoon:
        // The eyes sit on the grey mask, so eye and lid colours do not depend on the raccoon's
        // coat.
        return {hex("#EEF0F2"), 0.3, grey, paleFace, grey, hex("#EEEEEE"), 2, true};
    case Kind::hamster:
        return {hex("#FFF1DC"), 0.3, grey, paleFace, f, f, 0, true};
    case Kind::penguin:
        // The eye area is the pale face patch, which gives the penguin ink eyes whatever its coat.
        return {paleFace, 0.3, grey, paleFace, paleFace, f, 0, false};
    case Kind::bunny:
        return {f.mixed(255, 0.75), 0.3, grey, paleFace, f, f, 3, true};
    case Kind::fox:
        return {hex("#FFF6EC"), 0.3, hex("#3A2A26"), paleFace, f, f, 2, true};
    // The patches are the coat mixed 82 % towards black, so even a white coat's 255 falls to about
    // 46 and the eye area counts as dark. The braces give the local its own scope; without them
    // the later case labels would jump past its initialisation.
    case Kind::panda: {
        const RGB mask = f.mixed(0, 0.82);
        return {lighter, 0.3, mask, paleFace, mask, f, 3, true};
    }
    case Kind::owl:
        return {lighter, 0.3, grey, f.mixed(255, 0.72), f, f, 0, false};
    case Kind::mouse:
        return {lighter, 0.3, grey, paleFace, f, f, 4, true};
    case Kind::parrot:
        return {lighter, 0.3, grey, paleFace, f, f, 0, false};
    case Kind::turtle:
        return {lighter, 0.42, grey, paleFace, f, f, 0, false};
    case Kind::goat:
        // Coats with a luminance above 0.8 take the weaker 0.6 mix towards white; at 0.8 or below
        // the mix is 0.7.
        return {
            f.luminance() > 0.8 ? lighter : f.mixed(255, 0.7), 0.3, hex("#4A4048"), paleFace, f, f, 0, false};
    case Kind::hedgehog:
        return {hex("#F3E3C8"), 0.3, grey, paleFace, hex("#F3E3C8"), f, 6, true};
    case Kind::otter:
        return {f.mixed(255, 0.7), 0.3, grey, paleFace, f, f, 3, true};
    }
    // Reached when no case matches; gives the same look as the cat.
    return {lighter, 0.3, grey, paleFace, f, f, 0, true};
}

} // namespace

RigPalette::RigPalette(Kind kind, std::string_view furHex, bool silhouette) {
    const RGB f = hex(furHex);
    const KindLook look = lookOf(kind, f);
    const bool catDark = kind == Kind::cat && isDark(f);
    const bool darkEyes = isDark(look.eyeArea);
    const bool ringedEyes = kind == Kind::raccoon || kind == Kind::panda;

    fur = f;
    ink = hex("#241f2b");
    // A dark cat's belly stays close to its coat: from a black coat, 0.16 gives a channel of about
    // 41, where 0.62 would give about 158.
    belly = kind == Kind::cat ? f.mixed(255, catDark ? 0.16 : 0.62) : look.light;
    light = look.light;
    shade = f.mixed(0, look.shadeBy);
    mask = look.mask;
    face = look.face;
    ring = hex("#5C6168");
    bill = hex("#FF9F1C");
    billLine = hex("#B86A00");
    citrus = hex("#FF9F1C");
    leaf = hex("#6CC24A");
    toes = hex("#F5B7A8");
    // Ringed eyes are pale with an ink outline and rounder pupils. Other eyes have no outline and
    // turn yellow when the area around them is dark, since ink would hardly show there.
    if (ringedEyes) {
        eye = hex("#F5F2EA");
        eyeStroke = ink;
        eyeSw = 1.4;
        prx = 2.6;
        pry = 3.2;
    } else {
        eye = darkEyes ? hex("#F2D14B") : ink;
        eyeStroke = RGB::clear;
        eyeSw = 0;
        prx = 1.7;
        pry = 4.3;
    }
    pupil = ink;
    shine = RGB::white;
    nose = hex("#FF8FAB");
    earIn = catDark ? hex("#7a5866") : hex("#FFB8C6");
    detail = isDark(look.detailBase) ? hex("#c7c1d2") : ink;
    mouth = hex("#7A2E3A");
    teeth = RGB::white;
    if (darkEyes) {
        lid = ringedEyes ? hex("#F5F2EA") : hex("#F2D14B");
        lid2 = hex("#e6e1ee");
        brow = hex("#e6e1ee");
    } else {
        lid = ink;
        lid2 = ink;
        brow = ink;
    }
    // The half-lids take the colour around the eyes, so they blend into the face.
    lidFill = look.eyeArea;
    anger = hex("#E5484D");
    tear = hex("#7EC8F5");
    heart = hex("#FF4D6D");
    white = RGB::white;
    accent = hex("#FF7A3D");
    sweat = hex("#7EC8F5");
    zz = hex("#6b6478");
    hand = RGB::white;
    handInk = ink;
    horn = hex("#D9C8A9");
    hamsterMouth = hex("#3a3340");
    hamsterTooth = hex("#e9e4dc");
    blushOp = 0.45;
    blushLove = 0.85;
    mouthDy = look.mouthDy;
    hasMouth = look.hasMouth;
    blush = hex("#FF8FAB");

    // Fields missing from this list keep their normal colour, as hand and handInk do. A new colour
    // field has to be added here, or it will show up inside the silhouette.
    if (silhouette) {
        for (RGB* field :
             {&ink,      &belly,  &light,  &shade, &mask,  &face,         &ring,         &bill,
              &billLine, &citrus, &leaf,   &toes,  &eye,   &pupil,        &shine,        &nose,
              &earIn,    &detail, &mouth,  &teeth, &lid,   &lid2,         &lidFill,      &brow,
              &heart,    &white,  &accent, &zz,    &blush, &hamsterMouth, &hamsterTooth, &horn}) {
            *field = f;
        }
        // These marks vanish instead of taking the coat colour. The grabbed cat's sweat drop, for
        // one, lies just outside the head and would otherwise add a blob to the outline.
        eyeStroke = RGB::clear;
        anger = RGB::clear;
        tear = RGB::clear;
        sweat = RGB::clear;
        eyeSw = 0;
        blushOp = 0;
        blushLove = 0;
    }
}

} // namespace kobble::render
