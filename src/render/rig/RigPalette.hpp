#pragma once

#include "core/Kind.hpp"
#include "render/paint/RGB.hpp"

#include <string_view>

namespace kobble::render {

// Every colour and per-kind number the rigs and the clothes draw one pet with; they read their
// colours from here and nowhere else. Built from the kind and the coat colour text for one drawing.
struct RigPalette {
    // `furHex` is read with RGB::fromHex, so unreadable text is a black coat. A silhouette paints
    // the whole pet in its coat colour (the holding hand keeps its own colours).
    RigPalette(core::Kind kind, std::string_view furHex, bool silhouette = false);

    RGB fur;       // the coat: body, head, ears, feet of most kinds
    RGB ink;       // outlines and dark details
    RGB belly;     // the cat's belly patch
    RGB light;     // light markings: other kinds' belly patches, muzzles, cheeks, tail tips
    RGB shade;     // darker parts: floppy ears, wings, tails, shell dome, some feet
    RGB mask;      // dark markings: raccoon mask, panda patches, fox inner ears, goat hooves
    RGB face;      // face patches of penguin, owl, parrot
    RGB ring;      // raccoon tail rings and feet
    RGB bill;      // bills, beaks, webbed feet
    RGB billLine;  // the line across the duck's bill
    RGB citrus;    // the capybara's fruit; the parrot's beak
    RGB leaf;      // the leaf on that fruit
    RGB toes;      // toe pads of hamster, mouse, hedgehog
    RGB eye;       // fill of open eyes
    RGB eyeStroke; // outline of open eyes
    RGB pupil;
    RGB shine;   // eye highlights
    RGB nose;    // nose of cat, hamster, bunny, mouse
    RGB earIn;   // inner ears
    RGB detail;  // whiskers and line mouths
    RGB mouth;   // open mouths
    RGB teeth;   // the angry mouth box
    RGB lid;     // closed-eye arcs
    RGB lid2;    // the straight lid line of the suspicious face
    RGB lidFill; // the half-lids of the suspicious face (the colour around the eyes)
    RGB brow;
    RGB anger; // the anger mark
    RGB tear;
    RGB heart;  // heart eyes
    RGB white;  // eye whites of the startled face
    RGB accent; // burst lines of the clapping pose
    RGB sweat;
    RGB zz;      // the sleep letters
    RGB hand;    // the hand that holds a grabbed pet
    RGB handInk; // its outline
    RGB horn;    // goat horns
    RGB hamsterMouth;
    RGB hamsterTooth;
    double eyeSw;     // outline width of open eyes (0: none)
    double prx;       // horizontal radius of the pupils
    double pry;       // vertical radius of the pupils
    double blushOp;   // opacity of the cheek blush
    double blushLove; // opacity of the cheek blush in the love mood
    double mouthDy;   // downward offset of the mouth
    bool hasMouth;    // whether the face rig draws a mouth
    RGB blush;        // colour of the cheek blush

    friend bool operator==(const RigPalette&, const RigPalette&) = default;
};

} // namespace kobble::render
