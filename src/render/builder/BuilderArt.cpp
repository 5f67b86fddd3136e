/*
 * Draws a dressed pet with marker colours in place of its palette, and gathers the measurements
 * that place designs on a kind. Each palette slot has one index that links its name, its field and
 * its marker: svg writes the marker through the field, and a tool can find it again through the
 * name.
 */
#include "render/builder/BuilderArt.hpp"

#include "core/codec/Json.hpp"
#include "render/look/HeadAnchors.hpp"
#include "render/outfits/Clothes.hpp"
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/pet/SvgDocument.hpp"
#include "render/rig/RigPalette.hpp"

#include <cstdio>
#include <memory>

KOBBLE_CODEC_DEFINE(kobble::render::BuilderArt::DesignGeometry);

namespace kobble::render {
namespace {

// The palette field of each slot, in the order of BuilderArt::colourSlots.
constexpr std::array<RGB RigPalette::*, 38> slotFields{
    &RigPalette::fur,          &RigPalette::ink,      &RigPalette::belly,     &RigPalette::light,
    &RigPalette::shade,        &RigPalette::mask,     &RigPalette::face,      &RigPalette::ring,
    &RigPalette::bill,         &RigPalette::billLine, &RigPalette::citrus,    &RigPalette::leaf,
    &RigPalette::toes,         &RigPalette::eye,      &RigPalette::eyeStroke, &RigPalette::pupil,
    &RigPalette::shine,        &RigPalette::nose,     &RigPalette::earIn,     &RigPalette::detail,
    &RigPalette::mouth,        &RigPalette::teeth,    &RigPalette::lid,       &RigPalette::lid2,
    &RigPalette::lidFill,      &RigPalette::brow,     &RigPalette::anger,     &RigPalette::tear,
    &RigPalette::heart,        &RigPalette::white,    &RigPalette::accent,    &RigPalette::sweat,
    &RigPalette::zz,           &RigPalette::hand,     &RigPalette::handInk,   &RigPalette::hamsterMouth,
    &RigPalette::hamsterTooth, &RigPalette::blush,
};

} // namespace

// Must keep the order of slotFields: a swapped pair would still compile and link a name to another
// slot's colour. Index 15 is pupil in both, so its marker is #86522F.
const std::array<std::string_view, 38> BuilderArt::colourSlots{
    "fur",     "ink",      "belly",   "light",        "shade",        "mask",  "face",      "ring",
    "bill",    "billLine", "citrus",  "leaf",         "toes",         "eye",   "eyeStroke", "pupil",
    "shine",   "nose",     "earIn",   "detail",       "mouth",        "teeth", "lid",       "lid2",
    "lidFill", "brow",     "anger",   "tear",         "heart",        "white", "accent",    "sweat",
    "zz",      "hand",     "handInk", "hamsterMouth", "hamsterTooth", "blush",
};

std::string BuilderArt::placeholder(int index) {
    // Euclidean division keeps both bytes in range for any index.
    const long long i = index;
    // The remainder is shifted to 0 to 199 because % keeps the sign of a negative index: -1 gives
    // step 199, block -1 and so #8651E7, while 200 gives step 0, block 1 and #865320.
    const long long step = (i % 200 + 200) % 200;
    const long long block = (i - step) / 200;
    const long long middle = ((82 + block) % 256 + 256) % 256;
    // The hash sign, six digits and the closing null fill the eight bytes exactly, which holds
    // because each value fits in one byte.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", 134u, static_cast<unsigned>(middle),
                  static_cast<unsigned>(32 + step));
    return text;
}

BuilderArt::DesignGeometry BuilderArt::designGeometry(core::Kind kind) {
    const Clothes::Fit fit = Clothes::fit(kind);
    const HeadAnchors a = HeadAnchors::of(kind);
    // Filled by position, and the last five are plain numbers, so a swapped pair would go
    // unnoticed by the compiler.
    return {fit.include, fit.exclude, fit.outline, fit.neckline, a.headTop, a.eyes, a.neck, a.headWidth};
}

std::string BuilderArt::svg(core::Kind kind, core::Pose pose, core::Mood mood, int frame,
                            const std::vector<OutfitPiece>& outfit) {
    const std::string fur = placeholder(0);
    RigPalette palette(kind, fur);
    // Overwrites the colours the constructor set from the kind and fur. The look's fur is marker 0
    // as well, so it agrees with the first slot.
    for (std::size_t i = 0; i < slotFields.size(); ++i) {
        palette.*slotFields[i] = RGB::fromHex(placeholder(static_cast<int>(i)));
    }
    const PetLook look{kind, fur, outfit, std::nullopt, false};
    const auto recorder = std::make_shared<SVGRecorder>(false);
    PetArtwork::draw(look, pose, mood, frame, Painter(recorder), false, &palette);
    return svgDocument(*recorder, false, std::nullopt);
}

} // namespace kobble::render
