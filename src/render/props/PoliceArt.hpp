#pragma once

#include "content/household/PoliceCrew.hpp"
#include "render/belongings/PropPiece.hpp"
#include "render/look/HeadAnchors.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/RGB.hpp"

#include <string_view>
#include <vector>

namespace kobble::render {

class Painter;
struct RigPalette;

// The look of the household's police and court: its colours, the pieces a pet wears (the
// officer's cap, the judge's wig, the badge), the props of the stage (light bar, time-out stool,
// sign post) as prop pieces, and how each rank of a crew is dressed.
struct PoliceArt {
    PoliceArt() = delete;

    static constexpr RGB capColor = RGB::opaque(0x2F4A87);
    static constexpr RGB uniformColor = RGB::opaque(0x2F4A87);
    static constexpr RGB badgeColor = RGB::opaque(0xF6C445);
    static constexpr RGB sergeantColor = RGB::opaque(0x1C2B5A);
    static constexpr RGB pilotCapColor = RGB::opaque(0x3F6FD1);
    static constexpr RGB judgeRobeColor = RGB::opaque(0x2A2633);
    static constexpr RGB judgeWigColor = RGB::opaque(0xECE8F2);

    // Seconds each lamp phase of a flashing light bar lasts.
    static constexpr double lightBarSwap = 0.5;
    // The two lines painted on every police vehicle.
    static constexpr std::string_view letteringTop = "KOBBLE";
    static constexpr std::string_view letteringBottom = "POLICE";
    // The sign's text colour and the stool's seat top in prop units.
    static constexpr std::string_view signInk = "#E5484D";
    static constexpr double stoolSeatTop = 76;

    // On the head top, with a small gold badge on the crown.
    static void drawCap(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);
    // Curled, as wide as the head, its cap kept clear of the eyes.
    static void drawWig(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);
    // A shield on the chest, right of the centre line, 14 below the neck line.
    static void drawBadge(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);

    // Height in points of the top of an officer's cap above the feet of a front-view pet.
    static double capTop(core::Kind kind, double pointSize);

    // Base, the red lamp, the blue lamp (second and third pieces), then their glints.
    static std::vector<PropPiece> lightBarPieces();
    static std::vector<PropPiece> stoolPieces();
    // The post and the board; the text is the caller's.
    static std::vector<PropPiece> signPieces();

    static std::vector<OutfitPiece> crewOutfit(const content::PoliceOfficer& officer);
    // The officer's kind in its default coat, dressed for its rank.
    static PetLook crewLook(const content::PoliceOfficer& officer);
};

} // namespace kobble::render
